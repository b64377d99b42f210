// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own draws, which every other test replaces with its own.
#include "drill/ClockDrawSource.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Every range a generator asks for, each drawn often enough that a value one past either end,
// or an end that never comes, would show: 40 draws per possible value.
TEST(ClockDrawSource, DrawsEveryValueOfEachRangeAndNothingOutside) {
    drill::ClockDrawSource draws;
    for (int n : {1, 2, 3, 5, 7, 10, 20, 40, 100, 324, 400}) {
        std::vector<int> seen(n, 0);
        for (int i = 0; i < 40 * n; ++i) {
            if (i % 7 == 0) draws.Reseed();  // the flows reseed before every problem
            const int value = draws.Random(n);
            ASSERT_GE(value, 0) << "Random(" << n << ")";
            ASSERT_LT(value, n) << "Random(" << n << ")";
            ++seen[value];
        }
        for (int value = 0; value < n; ++value) EXPECT_GT(seen[value], 0) << value << " of Random(" << n << ")";
    }
}

// Test 3 reseeds twice within one press, well inside one tick of the clock: the draws that
// follow must still differ.
TEST(ClockDrawSource, ReseedsInQuickSuccessionGiveDifferentDraws) {
    drill::ClockDrawSource draws;
    std::set<std::vector<int>> streams;
    for (int reseed = 0; reseed < 20; ++reseed) {
        draws.Reseed();
        std::vector<int> stream;
        for (int i = 0; i < 6; ++i) stream.push_back(draws.Random(1000));
        streams.insert(stream);
    }
    EXPECT_EQ(streams.size(), 20u);
}

}  // namespace
