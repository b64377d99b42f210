// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/Queries.h"

#include <charconv>
#include <map>

namespace classview {

namespace {

// Naming the columns fixes their order in the answer. TestsOfRows reads fields by index, so the
// column lists and those indexes must change together.
std::string Columns(const auto& columns, std::string_view prefix = {}) {
    std::string list;
    for (std::string_view column : columns) {
        if (!list.empty()) list += ", ";
        list += std::string(prefix) + std::string(column);
    }
    return list;
}

// The moment as the server reads it: seconds since the epoch.
std::string Epoch(std::time_t when) { return std::to_string(static_cast<long long>(when)); }

// A PostgreSQL array literal of texts: {"a","b"} with quotes and backslashes escaped.
std::string TextArray(const std::set<std::string>& texts) {
    std::string array = "{";
    for (const std::string& text : texts) {
        // The opening brace is already one character, hence 1 and not 0. No texts at all give
        // "{}".
        if (array.size() > 1) array += ',';
        array += '"';
        for (char c : text) {
            // A login a"b becomes "a\"b". The quotes around every element also keep a comma inside
            // a login, or a login spelled NULL, from being read as array syntax.
            if (c == '"' || c == '\\') array += '\\';
            array += c;
        }
        array += '"';
    }
    return array + "}";
}

// The filter as a WHERE clause over a view (alias `alias`, its columns `columns`), its
// parameters appended.
std::string Where(const Filter& given, const FilterColumns& columns, std::string_view alias,
                  std::vector<std::optional<std::string>>& parameters) {
    // A copy, since the period may be filled in below and the caller's filter must stay as it is.
    Filter filter = given;
    // With neither a bound nor a class the query would run over every test, so it is held to this
    // month. That includes Period::kAll without a class. The zeros are times that kThisMonth does
    // not use.
    if (!Bounded(filter)) filter.period = BoundsOf(Period::kThisMonth, std::time(nullptr), 0, 0, 0);
    const auto column = [&](std::string_view name) { return std::string(alias) + "." + std::string(name); };
    // Always true, so each condition can be added with the same " AND " in front, and no condition
    // at all is still valid SQL.
    std::string where = "true";
    const auto parameter = [&](std::string value) {
        // The number is the size after adding, so the first value is $1. Values travel only as
        // parameters; the SQL text itself gets just column names and these numbers.
        parameters.push_back(std::move(value));
        return "$" + std::to_string(parameters.size());
    };
    // The same half-open period as in Passes: a test finished exactly at `from` is in, one
    // finished at `until` is out.
    if (filter.period.from)
        where += " AND " + column(columns.finished) + " >= to_timestamp(" + parameter(Epoch(*filter.period.from)) +
                 "::double precision)";
    if (filter.period.until)
        where += " AND " + column(columns.finished) + " < to_timestamp(" + parameter(Epoch(*filter.period.until)) +
                 "::double precision)";
    if (filter.test != 0)
        where += " AND " + column(columns.test) + " = " + parameter(std::to_string(filter.test)) + "::smallint";
    if (!filter.mode.empty()) where += " AND " + column(columns.mode) + " = " + parameter(filter.mode);
    // A class without members is still a filter: = ANY over an empty array matches no row, so
    // nobody is shown rather than everybody.
    if (filter.logins)
        where += " AND " + column(columns.login) + " = ANY (" + parameter(TextArray(*filter.logins)) + "::text[])";
    return where;
}

std::optional<int> Integer(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be the number: "5x" is refused, and so are an empty text and a value too
    // big for int.
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

// PostgreSQL writes a boolean as "t" or "f"; null counts as false.
bool True(const std::optional<std::string>& text) { return text && (*text == "t" || *text == "true"); }

}  // namespace

// A test kind or a mode alone does not count, so Where still adds the month to such a filter.
bool Bounded(const Filter& filter) { return filter.logins || filter.period.from || filter.period.until; }

Query TestsQuery(const Filter& filter) {
    Query query;
    const std::string where = Where(filter, kTestFilterColumns, "t", query.parameters);
    // The id settles the order of tests that finished at the same moment, so repeated queries list
    // them alike.
    query.sql = "SELECT " + Columns(kTestColumns, "t.") + " FROM radiksa.test_results t WHERE " + where +
                " ORDER BY t.finished_at, t.test_id";
    return query;
}

Query ProblemsQuery(const Filter& filter) {
    Query query;
    // The problems of the same tests, by the same filter over the problems' view, which has the
    // tests' columns: served by the tests' indexes, then the problems' by test_id.
    const std::string where = Where(filter, kProblemFilterColumns, "p", query.parameters);
    // TestsOfRows appends problems as they come, so ordering by position here is what puts each
    // test's problems in order.
    query.sql = "SELECT " + Columns(kProblemColumns, "p.") + " FROM radiksa.problem_results p WHERE " + where +
                " ORDER BY p.test_id, p.position";
    return query;
}

Query TestQuery(const std::string& testId) {
    return {"SELECT " + Columns(kTestColumns, "t.") + " FROM radiksa.test_results t WHERE t.test_id = $1::uuid",
            {testId}};
}

Query TestProblemsQuery(const std::string& testId) {
    return {"SELECT " + Columns(kProblemColumns, "p.") +
                " FROM radiksa.problem_results p WHERE p.test_id = $1::uuid ORDER BY p.position",
            {testId}};
}

// Turns the server's text into seconds since the epoch by its own offset, whatever this computer's
// time zone: "2026-03-01 10:00:00+02" is 08:00:00 UTC. That text is 22 characters, the shortest
// form accepted.
std::optional<std::time_t> ParseServerTime(std::string_view text) {
    // YYYY-MM-DD HH:MM:SS[.ffffff]+HH[:MM]
    if (text.size() < 22 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t length) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + length, value);
        if (error != std::errc() || end != text.data() + at + length) return std::nullopt;
        return value;
    };
    std::size_t at = 19;
    // The fraction is passed over, so times are cut to the whole second.
    if (text[at] == '.')
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9';) ++at;
    if (at >= text.size() || (text[at] != '+' && text[at] != '-')) return std::nullopt;
    const int sign = text[at] == '-' ? -1 : 1;
    const auto hours = number(at + 1, 2);
    // An offset without minutes, as "+02", counts as 0 minutes; "+05:30" gives 30.
    const auto minutes = text.size() >= at + 6 && text[at + 3] == ':' ? number(at + 4, 2) : std::optional<int>(0);
    const auto y = number(0, 4), mo = number(5, 2), d = number(8, 2), h = number(11, 2), mi = number(14, 2),
               s = number(17, 2);
    if (!y || !mo || !d || !h || !mi || !s || !hours || !minutes) return std::nullopt;
    std::tm utc{};
    utc.tm_year = *y - 1900, utc.tm_mon = *mo - 1, utc.tm_mday = *d;
    utc.tm_hour = *h, utc.tm_min = *mi, utc.tm_sec = *s;
    // timegm takes the fields as UTC where mktime would take them as local. A zone ahead of UTC
    // has the later clock, so its offset is subtracted; the sign covers the minutes too, and
    // -03:30 adds three and a half hours.
    return timegm(&utc) - sign * (*hours * 3600L + *minutes * 60L);
}

std::vector<TestRow> TestsOfRows(const std::vector<AnswerRow>& tests, const std::vector<AnswerRow>& problems,
                                 int* unreadable) {
    int bad = 0;
    std::vector<TestRow> read;
    // From a test's id to its index in `read`. An index stays good when the vector grows and moves
    // its elements; a pointer would not.
    std::map<std::string, std::size_t> at;
    for (const AnswerRow& row : tests) {
        // The id, login, test kind and finishing time must be there. Name, mode, start and grade
        // may be null.
        if (row.size() != kTestColumns.size() || !row[0] || !row[1] || !row[3] || !row[6]) {
            ++bad;
            continue;
        }
        TestRow test;
        test.id = *row[0];
        test.login = *row[1];
        test.fullName = row[2].value_or("");
        const auto kind = Integer(row[3]);
        const auto started = row[5] ? ParseServerTime(*row[5]) : std::nullopt;
        const auto finished = ParseServerTime(*row[6]);
        if (!kind || !finished) {
            ++bad;
            continue;
        }
        test.test = *kind;
        test.mode = row[4].value_or("");
        // A missing or unreadable start is taken as the finishing time, so the test lasts zero
        // seconds instead of being lost.
        test.startedAt = started.value_or(*finished);
        test.finishedAt = *finished;
        test.completed = True(row[7]);
        test.grade = Integer(row[8]);
        at[test.id] = read.size();
        read.push_back(std::move(test));
    }
    for (const AnswerRow& row : problems) {
        if (row.size() != kProblemColumns.size() || !row[0]) {
            ++bad;
            continue;
        }
        const auto test = at.find(*row[0]);
        const auto position = Integer(row[1]);
        const auto attempts = Integer(row[7]);
        // A problem also needs a test that was read above, so when a test's row is refused, each
        // of its problems adds to the count as well.
        if (test == at.end() || !position || !attempts) {
            ++bad;
            continue;
        }
        ProblemRow problem;
        problem.position = *position;
        problem.problem = row[2].value_or("");
        problem.expectedAnswer = row[3].value_or("");
        problem.checked = True(row[4]);
        problem.givenAnswer = row[5].value_or("");
        problem.right = True(row[6]);
        problem.attempts = *attempts;
        read[test->second].problems.push_back(std::move(problem));
    }
    // Set, not added to; callers that do not want the count pass null.
    if (unreadable) *unreadable = bad;
    return read;
}

// The join gives one row per member, so a class without members does not appear in the answer.
Query ClassesQuery() {
    return {
        "SELECT c.name, m.login FROM radiksa.classes c JOIN radiksa.class_members m ON m.class = c.name "
        "ORDER BY c.name, m.login",
        {}};
}

Classes ClassesOfRows(const std::vector<AnswerRow>& rows) {
    Classes classes;
    for (const AnswerRow& row : rows)
        if (row.size() == 2 && row[0] && row[1]) classes[*row[0]].insert(*row[1]);
    return classes;
}

// The queries must run in this order on one connection. The transaction lets others see either the
// old members or the new ones, never the emptied class in between, and after a failed statement
// PostgreSQL turns the COMMIT into a rollback. An existing class keeps its row, and an empty set
// of logins leaves it without members.
std::vector<Query> SaveClassQueries(const std::string& name, const std::set<std::string>& logins) {
    return {
        {"BEGIN", {}},
        {"INSERT INTO radiksa.classes (name) VALUES ($1) ON CONFLICT (name) DO NOTHING", {name}},
        {"DELETE FROM radiksa.class_members WHERE class = $1", {name}},
        {"INSERT INTO radiksa.class_members (class, login) SELECT $1, unnest($2::text[])", {name, TextArray(logins)}},
        {"COMMIT", {}}};
}

}  // namespace classview
