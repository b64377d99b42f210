// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/Bases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The schedule as the pupil meets it, and no base outside positions 1..10.
TEST(Bases, EachPositionWorksInItsBase) {
    const int expected[] = {0, 0, 2, 2, 2, 2, 2, 4, 8, 9, 16, 16, 0};  // positions -1..11
    for (int position = -1; position <= 11; ++position) {
        EXPECT_EQ(drill::BaseOfPosition(position), expected[position + 1]) << "position " << position;
        const drill::BaseWords* words = drill::WordsAtPosition(position);
        EXPECT_EQ(words != nullptr, expected[position + 1] != 0) << "position " << position;
    }
}

// A row's words all speak of its own base: its box names the base's digits (or, for base
// 16, the letters), and its table starts with the base's zeroth power.
TEST(Bases, EveryRowSpeaksOfItsOwnBase) {
    for (int position = 1; position <= 10; ++position) {
        const drill::BaseWords& words = *drill::WordsAtPosition(position);
        const std::string base = std::to_string(words.base);
        SCOPED_TRACE("base " + base);
        EXPECT_EQ(words.powersTable.substr(0, base.size() + 1), base + " ");
        if (words.base == 16) {
            EXPECT_NE(words.digitBox.find("A, B, C, D, E, F"), std::string::npos);
        } else {
            EXPECT_TRUE(words.digitBox.ends_with("už " + base + "!"));
        }
    }
}

}  // namespace
