// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/Mistakes.h"

#include <gtest/gtest.h>

#include <set>

using classview::ClassifyMistake;
using classview::MistakeKind;

namespace {

struct MistakeCase {
    int test, position;
    const char *problem, *expected, *given;
    MistakeKind kind;
};

// Positions: 1-5 base 2, 6 base 4, 7 base 8, 8 base 9, 9-10 base 16 in tests 1 and 2; test 3
// adds at 1-5 and multiplies at 6-10.
const MistakeCase kCases[] = {
    {1, 1, "13", "1101", "1011", MistakeKind::kReversedDigits},
    {1, 10, "31", "1F", "F1", MistakeKind::kReversedDigits},
    {2, 6, "123", "27", "72", MistakeKind::kReversedDigits},
    {1, 9, "687", "2AF", "2af", MistakeKind::kLowercaseLetter},
    {1, 9, "687", "2AF", "2aF", MistakeKind::kLowercaseLetter},
    {1, 9, "687", "2AF", "2ag", MistakeKind::kDigitNotInBase},  // a lowercase letter that is wrong too
    {1, 1, "5", "101", "121", MistakeKind::kDigitNotInBase},    // not called one digit wrong
    {1, 7, "63", "77", "78", MistakeKind::kDigitNotInBase},
    {1, 8, "80", "88", "89", MistakeKind::kDigitNotInBase},
    {2, 1, "101", "5", "5.", MistakeKind::kDigitNotInBase},
    {2, 1, "101", "5", "101", MistakeKind::kCopiedUnchanged},
    {2, 9, "1F", "31", "1F", MistakeKind::kCopiedUnchanged},  // not a reversed or lettered answer
    {1, 1, "5", "101", "0101", MistakeKind::kLeadingDigit},
    {1, 1, "5", "101", "00101", MistakeKind::kLeadingDigit},
    {1, 1, "13", "1101", "11101", MistakeKind::kLeadingDigit},
    {1, 1, "13", "1101", "101", MistakeKind::kLeadingDigit},
    {1, 1, "13", "1101", "1001", MistakeKind::kOneDigitWrong},
    {2, 7, "17", "15", "16", MistakeKind::kOneDigitWrong},
    {3, 1, "101 + 11", "1000", "110", MistakeKind::kSumWithoutCarries},
    {3, 5, "1111 + 1", "10000", "1110", MistakeKind::kSumWithoutCarries},
    {3, 6, "101 X 11", "1111", "1000", MistakeKind::kAddedNotMultiplied},
    {3, 6, "101 X 11", "1111", "1110", MistakeKind::kOneDigitWrong},
    {3, 1, "101 + 11", "1000", "1002", MistakeKind::kDigitNotInBase},
    // The same answers where their kind cannot be: XOR at a multiplication, a sum at an addition,
    // a copy outside test 2.
    {3, 6, "101 X 11", "1111", "110", MistakeKind::kOther},
    {3, 1, "101 + 11", "1000", "1001", MistakeKind::kOneDigitWrong},
    // Where no carry is made the exclusive or is the sum, and 10 X 10 is 10 + 10: a leading zero
    // there is a leading zero.
    {3, 1, "10 + 100", "110", "0110", MistakeKind::kLeadingDigit},
    {3, 6, "10 X 10", "100", "0100", MistakeKind::kLeadingDigit},
    {1, 1, "101", "1100101", "101", MistakeKind::kOther},
    {1, 1, "13", "1101", "111", MistakeKind::kOther},
    {1, 1, "13", "1101", "", MistakeKind::kOther},
};

class Kinds : public ::testing::TestWithParam<MistakeCase> {};

TEST_P(Kinds, EachWrongAnswerGetsItsKind) {
    const MistakeCase c = GetParam();
    EXPECT_EQ(ClassifyMistake(c.test, c.position, c.problem, c.expected, c.given), c.kind)
        << "test " << c.test << " position " << c.position << ": " << c.problem << " expected " << c.expected
        << " given '" << c.given << "'";
}

INSTANTIATE_TEST_SUITE_P(Table, Kinds, ::testing::ValuesIn(kCases));

TEST(KindTexts, EveryKindHasOneRowWithAName) {
    std::set<MistakeKind> kinds;
    std::set<std::string> names;
    for (const auto& text : classview::MistakeKindTexts()) {
        kinds.insert(text.kind);
        names.insert(text.name);
        EXPECT_NE(std::string(text.definition), "");
        EXPECT_EQ(&classview::TextOf(text.kind), &text);
    }
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(classview::kMistakeKinds));
    EXPECT_EQ(names.size(), static_cast<std::size_t>(classview::kMistakeKinds));
    // The table's last row catches every answer the others leave.
    EXPECT_EQ(classview::MistakeKindTexts().back().kind, MistakeKind::kOther);
}

}  // namespace
