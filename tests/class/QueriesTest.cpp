// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/Queries.h"

#include <gtest/gtest.h>

namespace {

// What is asked stays apart from the statement: a login with a quote or a brace is a
// parameter's text, never the statement's.
TEST(Queries, TheFilterGoesInParametersAlone) {
    classview::Filter filter;
    filter.period = {1797000000, 1797086400};
    filter.test = 2;
    filter.mode = "Kontrolinis";
    filter.logins = std::set<std::string>{"o'neil", "a\"b", "x},{y"};
    const auto query = classview::TestsQuery(filter);
    for (const char* data : {"o'neil", "Kontrolinis", "1797000000", "x},{y"})
        EXPECT_EQ(query.sql.find(data), std::string::npos) << query.sql;
    ASSERT_EQ(query.parameters.size(), 5u);
    EXPECT_EQ(*query.parameters[0], "1797000000");
    EXPECT_EQ(*query.parameters[1], "1797086400");
    EXPECT_EQ(*query.parameters[2], "2");
    EXPECT_EQ(*query.parameters[3], "Kontrolinis");
    EXPECT_EQ(*query.parameters[4], R"({"a\"b","o'neil","x},{y"})");
    EXPECT_NE(query.sql.find("FROM radiksa.test_results t"), std::string::npos);
    // The problems are those of the same tests, by the same filter.
    const auto problems = classview::ProblemsQuery(filter);
    EXPECT_EQ(problems.parameters, query.parameters);
    EXPECT_NE(problems.sql.find("FROM radiksa.problem_results p"), std::string::npos);
}

// Nothing reads every row: without a class or a period, this month's tests are asked for.
TEST(Queries, AnUnboundedFilterIsBoundedToAMonth) {
    const auto query = classview::TestsQuery({});
    ASSERT_EQ(query.parameters.size(), 2u);
    EXPECT_NE(query.sql.find("finished_at >="), std::string::npos);
    EXPECT_NE(query.sql.find("finished_at <"), std::string::npos);
}

TEST(Queries, ServerTimes) {
    // 2026-12-16 08:30:05 UTC, as the server writes it in different zones and precisions.
    for (const char* text : {"2026-12-16 10:30:05+02", "2026-12-16 08:30:05+00", "2026-12-16 10:30:05.5+02:00",
                             "2026-12-16 03:00:05-05:30"})
        EXPECT_EQ(classview::ParseServerTime(text), std::optional<std::time_t>(1797409805)) << text;
    for (const char* text : {"", "2026-12-16", "2026-12-16 10:30:05", "2026-12-16T10:30:05+02"})
        EXPECT_EQ(classview::ParseServerTime(text), std::nullopt) << text;
}

TEST(Queries, RowsIntoTests) {
    using Row = classview::AnswerRow;
    const std::vector<Row> tests{
        {"id-1", "ona", "Ona Onaitytė", "1", "Mokomės", "2026-12-16 10:25:00+02", "2026-12-16 10:30:05.123+02", "t",
         "9", "lab-07"},
        {"id-2", "jonas", std::nullopt, "3", "Kontrolinis", std::nullopt, "2026-12-16 08:30:05+00", "f", std::nullopt,
         "lab-08"},
        {"id-3", "x", "", "not a number", "", "", "", "", "", ""},
    };
    const std::vector<Row> problems{
        {"id-1", "1", "5", "101", "t", "101", "t", "1"},
        {"id-1", "2", "6", "110", "t", "011", "f", "2"},
        {"id-2", "1", "1 + 1", "10", "f", std::nullopt, "f", "1"},
        {"id-9", "1", "1", "1", "t", "1", "t", "1"},
    };
    int unreadable = 0;
    const auto read = classview::TestsOfRows(tests, problems, &unreadable);
    EXPECT_EQ(unreadable, 2);  // the test that is no test, and a problem of no test read
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].fullName, "Ona Onaitytė");
    EXPECT_EQ(read[0].finishedAt, 1797409805);
    EXPECT_EQ(read[0].startedAt, 1797409500);
    EXPECT_TRUE(read[0].completed);
    EXPECT_EQ(read[0].grade, 9);
    ASSERT_EQ(read[0].problems.size(), 2u);
    EXPECT_EQ(read[0].problems[1].givenAnswer, "011");
    EXPECT_EQ(read[0].problems[1].attempts, 2);
    EXPECT_FALSE(read[1].completed);
    EXPECT_EQ(read[1].grade, std::nullopt);
    EXPECT_EQ(read[1].finishedAt, 1797409805);
    EXPECT_EQ(read[1].startedAt, read[1].finishedAt);
    EXPECT_FALSE(read[1].problems[0].checked);
}

}  // namespace
