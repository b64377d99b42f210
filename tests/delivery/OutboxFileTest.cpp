// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The outbox's files of every earlier format, as their programs wrote them (fixtures/), read by
// this one: a test that waited while the package was upgraded is sent, never set aside.

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <sstream>

#include "delivery/OutboxFile.h"

namespace {

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(RADIKSA_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::time_t Utc(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return timegm(&tm);
}

// One file of each format, and the test it holds.
struct EarlierFormat {
    const char* file;
};

class EarlierFormats : public ::testing::TestWithParam<EarlierFormat> {};

TEST_P(EarlierFormats, AreReadWhole) {
    const std::string text = Fixture(GetParam().file);
    ASSERT_FALSE(text.empty()) << GetParam().file;
    delivery::FileProblem problem;
    const std::optional<delivery::OutboxEntry> entry = delivery::ParseOutboxText(text, problem);
    ASSERT_TRUE(entry) << problem.why.Lithuanian();
    EXPECT_EQ(entry->id, "5f0c2d4e-8a1b-4c3d-9e2f-0a1b2c3d4e5f");
    EXPECT_EQ(entry->who.host, "lab-07");
    EXPECT_EQ(entry->who.login, "ona");
    EXPECT_EQ(entry->who.fullName, "Ona Onaitytė");
    const drill::TestRecord& t = entry->test;
    EXPECT_EQ(t.test, 3);
    EXPECT_EQ(t.mode, drill::Mode::kLearning);
    EXPECT_EQ(t.startedAt, Utc(2026, 12, 11, 15, 0, 0));
    EXPECT_EQ(t.endedAt, Utc(2026, 12, 11, 15, 7, 0));
    EXPECT_FALSE(t.completed);
    EXPECT_EQ(t.reachedPosition, 3);
    EXPECT_EQ(t.rightAnswers, 1);
    EXPECT_FALSE(t.grade);
    ASSERT_EQ(t.problems.size(), 3u);
    EXPECT_EQ(t.problems[1].position, 2);
    EXPECT_EQ(t.problems[1].problem, "101 + 11");
    EXPECT_EQ(t.problems[1].expectedAnswer, "1000");
    EXPECT_TRUE(t.problems[1].checked);
    EXPECT_EQ(t.problems[1].givenAnswer, "a\tb\\c");
    EXPECT_FALSE(t.problems[1].right);
    EXPECT_EQ(t.problems[1].attempts, 1);
    EXPECT_FALSE(t.problems[2].checked);
    EXPECT_EQ(t.problems[2].givenAnswer, "");
    EXPECT_EQ(t.problems[2].attempts, 2);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, EarlierFormats, ::testing::Values(EarlierFormat{"outbox-1.test"}),
                         [](const ::testing::TestParamInfo<EarlierFormat>& info) {
                             return "Version" + std::string(info.param.file).substr(7, 1);
                         });

}  // namespace
