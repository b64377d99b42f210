// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A class's tests as the teacher's program reads them, from journals or from the school's
// database: one record per test with its problems, whatever the source. The report is made from
// these alone.

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace classview {

// The context of the teacher's program's marked texts (i18n/Marked.h).
inline constexpr const char* kContext = "class";

struct ProblemRow {
    int position = 0;            // 1..10
    std::string problem;         // as presented: "29", "101", or "101 + 11" in test 3
    std::string expectedAnswer;  // the correct answer
    bool checked = false;        // whether an answer was checked
    std::string givenAnswer;     // the checked answer; "" when not checked
    bool right = false;          // checked and exactly the expected answer
    int attempts = 0;            // how many times the position was presented
};

struct TestRow {
    std::string id;        // the test's id in the database, or "file:line" of its first journal row
    std::string login;     // the pupil's login
    std::string fullName;  // "" when the source does not know it (a journal)
    int test = 0;          // 1, 2 or 3
    std::string mode;      // "Mokomės" or "Kontrolinis", as the records keep it
    std::time_t startedAt = 0;
    std::time_t finishedAt = 0;        // when it ended, finished or abandoned
    bool completed = false;            // finished, with a grade
    std::optional<int> grade;          // 1..10; none when abandoned
    std::vector<ProblemRow> problems;  // in the order of their positions
};

// A pupil's name as the report shows it: the full name, or the login when there is none.
inline const std::string& ShownName(const TestRow& test) { return test.fullName.empty() ? test.login : test.fullName; }

}  // namespace classview
