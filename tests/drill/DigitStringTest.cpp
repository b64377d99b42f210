// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/DigitString.h"

#include <gtest/gtest.h>

#include <climits>

using drill::DrillState;
using drill::ToDigitString;

namespace {

// Checks the conversion of a positive integer to text in a given base, together with the digit
// buffer and the source variable it changes on the way. Each test starts from a buffer filled with
// kDigitFiller, so a slot the conversion did not write can be told from one holding a real 0. Slot
// 1 holds the lowest digit, so the buffer runs opposite to the text. Slots above the new number
// keep what they held, which is why successive conversions on one state are tested too.
DrillState FilledState() {
    DrillState s;
    s.Digits.fill(drill::kDigitFiller);
    return s;
}

struct Conversion {
    int32_t value;
    int base;
    const char* text;
};

class DigitStringTable : public ::testing::TestWithParam<Conversion> {};

TEST_P(DigitStringTable, WritesTextDigitsAndConsumesSource) {
    const Conversion c = GetParam();
    DrillState s = FilledState();
    // Old text is planted so that a conversion which appends to AnswerText instead of replacing it
    // fails.
    s.AnswerText = "stale";
    int32_t source = c.value;
    ToDigitString(s, source, c.base);

    EXPECT_EQ(s.AnswerText, c.text);
    EXPECT_EQ(source, 0);
    const int n = static_cast<int>(s.AnswerText.size());
    for (int k = 1; k <= n; ++k) {
        // Slot k belongs to the k-th character from the right: 315 in base 4 is "10323", so slot 1
        // holds 3, slot 2 holds 2 and slot 5 holds 1.
        const char ch = s.AnswerText[n - k];
        // '9' sorts before 'A', so one comparison separates digits from letters; 'F' becomes 5 +
        // 10 = 15.
        const int digit = ch <= '9' ? ch - '0' : ch - 'A' + 10;
        EXPECT_EQ(s.Digits[k], digit) << "slot " << k;
    }
    for (int k = n + 1; k <= drill::kDigitSlots; ++k) EXPECT_EQ(s.Digits[k], drill::kDigitFiller) << "slot " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Values, DigitStringTable,
    ::testing::Values(Conversion{1, 2, "1"}, Conversion{1, 4, "1"}, Conversion{1, 8, "1"}, Conversion{1, 9, "1"},
                      Conversion{1, 16, "1"}, Conversion{2, 2, "10"}, Conversion{4, 4, "10"}, Conversion{8, 8, "10"},
                      Conversion{9, 9, "10"}, Conversion{16, 16, "10"}, Conversion{3, 4, "3"}, Conversion{7, 8, "7"},
                      Conversion{8, 9, "8"}, Conversion{15, 16, "F"}, Conversion{1039, 2, "10000001111"},
                      Conversion{315, 4, "10323"}, Conversion{415, 8, "637"}, Conversion{815, 9, "1105"},
                      Conversion{255, 16, "FF"}, Conversion{426, 16, "1AA"}, Conversion{1015, 16, "3F7"},
                      Conversion{1048575, 2, "11111111111111111111"}, Conversion{INT32_MAX, 16, "7FFFFFFF"},
                      Conversion{INT32_MAX, 9, "5478773671"}));

TEST(DigitString, ZeroAndNegativeGiveEmptyTextAndKeepSourceAndBuffer) {
    for (int32_t value : {0, -7, INT32_MIN}) {
        DrillState s = FilledState();
        s.AnswerText = "stale";
        int32_t source = value;
        ToDigitString(s, source, 2);
        EXPECT_EQ(s.AnswerText, "");
        EXPECT_EQ(source, value);
        for (int k = 1; k <= drill::kDigitSlots; ++k) EXPECT_EQ(s.Digits[k], drill::kDigitFiller);
    }
}

// 13 is 1101 and fills slots 1 to 4; 2 is 10 and rewrites slots 1 and 2 alone, so the ones in
// slots 3 and 4 are still those of 13.
TEST(DigitString, ShorterConversionLeavesLongerDigitsAbove) {
    DrillState s = FilledState();
    int32_t thirteen = 13, two = 2;
    ToDigitString(s, thirteen, 2);
    ToDigitString(s, two, 2);
    EXPECT_EQ(s.AnswerText, "10");
    EXPECT_EQ(s.Digits[1], 0);
    EXPECT_EQ(s.Digits[2], 1);
    EXPECT_EQ(s.Digits[3], 1);
    EXPECT_EQ(s.Digits[4], 1);
    EXPECT_EQ(s.Digits[5], drill::kDigitFiller);
}

// Binary values of 2^20 and more need more digits than the buffer holds: the
// text is complete and nothing beyond Digits[20] is touched (the field after
// the buffer in the record stays intact).
TEST(DigitString, LongBinaryValueKeepsFullTextWithinBuffer) {
    DrillState s = FilledState();
    s.ExpectedAnswers[0] = "guard";
    s.ExpectedAnswers[1] = "guard";
    int32_t source = INT32_MAX;
    ToDigitString(s, source, 2);
    EXPECT_EQ(s.AnswerText, std::string(31, '1'));
    for (int k = 1; k <= drill::kDigitSlots; ++k) EXPECT_EQ(s.Digits[k], 1);
    EXPECT_EQ(s.ExpectedAnswers[1], "guard");

    int32_t power = 1 << 20;
    ToDigitString(s, power, 2);
    // 2^20 has 21 binary digits. The text shows the leading 1, but the buffer has no slot for it,
    // so all its slots turn to 0, replacing the ones of the conversion before.
    EXPECT_EQ(s.AnswerText, "1" + std::string(20, '0'));
    for (int k = 1; k <= drill::kDigitSlots; ++k) EXPECT_EQ(s.Digits[k], 0);
}

}  // namespace
