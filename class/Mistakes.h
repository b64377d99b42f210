// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a pupil went wrong: every wrong answer gets one kind, decided from the problem, the
// expected answer and the given answer alone. The kinds are one table (Mistakes.cpp), tried in
// its order; the first that fits is the answer's kind, "other" when none does.

#include <array>
#include <string>
#include <string_view>

namespace classview {

enum class MistakeKind {
    kLowercaseLetter,     // base 16 written in lowercase letters
    kReversedDigits,      // the digits in reverse order
    kCopiedUnchanged,     // test 2: the number copied as it was given
    kSumWithoutCarries,   // test 3, addition: the bitwise exclusive or of the operands
    kAddedNotMultiplied,  // test 3, multiplication: the operands' sum
    kDigitNotInBase,      // a character that is no digit of the answer's base
    kLeadingDigit,        // a leading digit or zero too many or too few
    kOneDigitWrong,       // the same length, exactly one digit different
    kOther,
};
inline constexpr int kMistakeKinds = 9;

// A kind's name and its definition, as the window and the manual give them: marked texts of
// the context classview::kContext.
struct MistakeKindText {
    MistakeKind kind;
    const char* name;
    const char* definition;
};
const std::array<MistakeKindText, kMistakeKinds>& MistakeKindTexts();
const MistakeKindText& TextOf(MistakeKind kind);

// The base the answer at a position is written in: the position's base in test 1, 10 in
// test 2, 2 in test 3.
int AnswerBase(int test, int position);

// The kind of a wrong answer (given != expected) at a position of a test; `problem` as it
// was presented ("101 + 11" in test 3).
MistakeKind ClassifyMistake(int test, int position, std::string_view problem, std::string_view expected,
                            std::string_view given);

}  // namespace classview
