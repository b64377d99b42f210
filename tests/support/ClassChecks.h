// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The report of a class made by the drill (ClassOfPupils.h), checked against what the maker
// made, whichever way the tests came: a journal or the school's database.

#include <gtest/gtest.h>

#include <algorithm>

#include "class/Report.h"
#include "support/ClassOfPupils.h"

namespace testing_support {

// Counts, means, last grades, abandoned tests, each mistake kind class-wide and per pupil, the
// needs-help marks and the grades' distribution.
inline void ExpectReportOf(const MadeClass& made, const std::vector<classview::TestRow>& tests) {
    const auto mistakes = classview::CountMistakes(tests);
    for (int k = 0; k < classview::kMistakeKinds; ++k) {
        EXPECT_EQ(mistakes.classWide[k].count, made.mistakes[k]) << classview::MistakeKindTexts()[k].name;
        EXPECT_GT(made.mistakes[k], 0) << "the class makes every kind: " << classview::MistakeKindTexts()[k].name;
    }
    for (const auto& [login, counts] : made.mistakesOf) EXPECT_EQ(mistakes.perPupil.at(login), counts) << login;

    const auto pupils = classview::Summaries(tests);
    std::set<std::string> logins;
    for (const auto& t : made.tests) logins.insert(t.login);
    ASSERT_EQ(pupils.size(), logins.size());
    for (const auto& pupil : pupils) {
        std::array<int, 3> finished{}, sum{}, last{};
        for (const auto& t : made.tests)
            if (t.login == pupil.login && t.record.completed) {
                ++finished[t.record.test - 1];
                sum[t.record.test - 1] += *t.record.grade;
                last[t.record.test - 1] = *t.record.grade;
            }
        EXPECT_EQ(pupil.finished, finished) << pupil.login;
        bool low = false;
        for (int k = 0; k < 3; ++k) {
            if (!finished[k]) continue;
            EXPECT_DOUBLE_EQ(*pupil.meanGrade[k], double(sum[k]) / finished[k]) << pupil.login;
            EXPECT_EQ(pupil.lastGrade[k], last[k]);
            low = low || last[k] <= 4;
        }
        const int abandoned = made.abandonedOf.count(pupil.login) ? made.abandonedOf.at(pupil.login) : 0;
        EXPECT_EQ(pupil.abandoned, abandoned);
        EXPECT_EQ(pupil.needsHelp, low || abandoned >= 2) << pupil.login;
    }
    // The class has both: pupils who need help and pupils who do not.
    EXPECT_TRUE(std::any_of(pupils.begin(), pupils.end(), [](auto& p) { return p.needsHelp; }));
    EXPECT_TRUE(std::any_of(pupils.begin(), pupils.end(), [](auto& p) { return !p.needsHelp; }));

    int finishedTests = 0;
    for (const auto& t : made.tests) finishedTests += t.record.completed;
    int counted = 0;
    for (const auto& kind : classview::GradeDistribution(tests))
        for (int n : kind) counted += n;
    EXPECT_EQ(counted, finishedTests);
}

}  // namespace testing_support
