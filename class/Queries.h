// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the teacher's program asks the school's database, and how it reads the answers back into
// tests. It reads the views radiksa.test_results and radiksa.problem_results alone, and only
// what it shows: the tests of the period, kind, mode and logins asked for, and their problems,
// each statement bounded by the same filter and served by the tables' indexes. The views'
// columns are named here and nowhere else. Parameters go apart from the statement's text.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "class/Classes.h"
#include "class/Filter.h"
#include "class/TestRows.h"

namespace classview {

// A statement and its parameters ($1, $2, …; none: NULL), all as text.
struct Query {
    std::string sql;
    std::vector<std::optional<std::string>> parameters;
};

// A row of an answer, a text per column, none for NULL.
using AnswerRow = std::vector<std::optional<std::string>>;

// The columns read of radiksa.test_results, in the order the queries ask for them.
inline constexpr std::array<std::string_view, 10> kTestColumns{
    "test_id", "login", "full_name", "test", "mode", "started_at", "finished_at", "completed", "grade", "host"};
// The columns read of radiksa.problem_results.
inline constexpr std::array<std::string_view, 8> kProblemColumns{
    "test_id", "position", "problem", "expected_answer", "checked", "given_answer", "right", "attempts"};

// The columns a filter reads in each view: when the test ended, its kind, its mode, the login.
struct FilterColumns {
    std::string_view finished, test, mode, login;
};
inline constexpr FilterColumns kTestFilterColumns{"finished_at", "test", "mode", "login"};
inline constexpr FilterColumns kProblemFilterColumns{"\"time\"", "test", "mode", "login"};

// The channel the schema NOTIFYs on each new test, its id the payload.
inline constexpr std::string_view kNewTestChannel = "radiksa_new_test";

// A filter over the database must bound what it reads: a class's logins or a period. With
// neither, the period is this month's (the window says so).
bool Bounded(const Filter& filter);

// The tests the filter lets through, oldest first; and their problems.
Query TestsQuery(const Filter& filter);
Query ProblemsQuery(const Filter& filter);
// One test and its problems, by its id: a test the server announced.
Query TestQuery(const std::string& testId);
Query TestProblemsQuery(const std::string& testId);

// The tests of the rows of TestsQuery and ProblemsQuery together. A row that cannot be read is
// left out and counted in `unreadable`.
std::vector<TestRow> TestsOfRows(const std::vector<AnswerRow>& tests, const std::vector<AnswerRow>& problems,
                                 int* unreadable = nullptr);

// The classes kept in the database (radiksa.classes, radiksa.class_members), and the
// statements that keep one: the class's members replaced in one transaction.
Query ClassesQuery();
Classes ClassesOfRows(const std::vector<AnswerRow>& rows);
std::vector<Query> SaveClassQueries(const std::string& name, const std::set<std::string>& logins);

// "2026-12-16 10:30:05+02" and the like, as PostgreSQL writes a timestamptz, to its moment.
std::optional<std::time_t> ParseServerTime(std::string_view text);

}  // namespace classview
