// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/Classes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "class/Filter.h"

namespace {

TEST(Classes, TheFileKeepsEveryClassAndLogin) {
    const classview::Classes classes{{"5a", {"ona", "jonas"}}, {"6b, \"rytinė\"", {"petras"}}};
    char folder[] = "/tmp/radiksa-classes-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    // The folder sub does not exist yet, so saving has to create it. The second class name holds a
    // comma and quotes, which must survive the CSV round trip.
    const std::string path = std::string(folder) + "/sub/classes.csv";
    EXPECT_EQ(classview::SaveClasses(path, classes), "");
    EXPECT_EQ(classview::LoadClasses(path), classes);
    // rmdir removes only empty folders, hence file, then sub, then the outer folder. The last load
    // below thus meets a missing path and must give no classes.
    unlink(path.c_str());
    rmdir((std::string(folder) + "/sub").c_str());
    rmdir(folder);
    EXPECT_TRUE(classview::LoadClasses(path).empty());
}

TEST(Classes, PastedListsAndSystemGroups) {
    // Commas, semicolons, line ends, tabs and spaces all separate logins; the repeated "ona"
    // counts once.
    EXPECT_EQ(classview::PastedLogins("ona, jonas;petras\r\n\tona  "),
              (std::set<std::string>{"jonas", "ona", "petras"}));
    EXPECT_EQ(classview::GroupMembers("5a:x:1001:ona,jonas\n"), (std::set<std::string>{"jonas", "ona"}));
    EXPECT_TRUE(classview::GroupMembers("5a:x:1001:").empty());
    EXPECT_TRUE(classview::GroupMembers("garbage").empty());
}

TEST(Filter, PeriodKindModeAndClass) {
    // The period bounds are local midnights, so the zone is fixed before any is computed.
    setenv("TZ", "Europe/Vilnius", 1);
    tzset();
    // Wednesday 2026-12-16 10:30 in Vilnius (UTC+2).
    const std::time_t now = 1797409800;
    const auto week = classview::BoundsOf(classview::Period::kThisWeek, now, 0, 0, 0);
    // Two days, ten hours and 1800 seconds back from Wednesday 10:30.
    EXPECT_EQ(*week.from, now - (2 * 24 + 10) * 3600 - 1800);  // Monday 00:00
    EXPECT_EQ(*week.until - *week.from, 7 * 24 * 3600);
    const auto today = classview::BoundsOf(classview::Period::kToday, now, 0, 0, 0);
    EXPECT_EQ(*today.from, now - 10 * 3600 - 1800);
    const auto month = classview::BoundsOf(classview::Period::kThisMonth, now, 0, 0, 0);
    // From the 16th, 15 days back is the 1st; 16 days on is 1 January, where the month ends.
    EXPECT_EQ(*month.from, *today.from - 15 * 24 * 3600);
    EXPECT_EQ(*month.until, *today.from + 16 * 24 * 3600);
    const auto lesson = classview::BoundsOf(classview::Period::kLesson, now, now - 600, 0, 0);
    EXPECT_EQ(*lesson.from, now - 600);
    EXPECT_FALSE(lesson.until);

    classview::TestRow t;
    t.login = "ona", t.test = 2, t.mode = "Kontrolinis", t.finishedAt = now - 300;
    // Test 0, an empty mode and no logins restrict nothing, so only the lesson's start counts
    // here.
    classview::Filter filter{lesson, 0, "", std::nullopt};
    EXPECT_TRUE(classview::Passes(filter, t));
    filter.test = 1;
    EXPECT_FALSE(classview::Passes(filter, t));
    filter.test = 2, filter.mode = "Mokomės";
    EXPECT_FALSE(classview::Passes(filter, t));
    // The mode matches again, so the login alone rejects the row.
    filter.mode = "Kontrolinis", filter.logins = std::set<std::string>{"jonas"};
    EXPECT_FALSE(classview::Passes(filter, t));
    filter.logins->insert("ona");
    EXPECT_TRUE(classview::Passes(filter, t));
    // 900 seconds ago is 300 before the lesson began.
    t.finishedAt = now - 900;
    EXPECT_FALSE(classview::Passes(filter, t));
}

}  // namespace
