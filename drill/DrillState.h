// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Everything the drill remembers between two events of the window: one record,
// zeroed at start-up and alive for the whole run. The tables are indexed from 1
// (slot 0 is never used) so that the code reads like the rules it follows.

#include <array>
#include <cstdint>
#include <string>

namespace drill {

inline constexpr int kPositions = 10;         // problems in a test
inline constexpr int kTableSlots = 11;        // positions 1..10, plus the slot the last "next" counts
inline constexpr int kDigitSlots = 20;        // the conversion's digit buffer
inline constexpr int32_t kDigitFiller = 100;  // no digit can take this value

template <typename T, int N>
using OneBased = std::array<T, N + 1>;

struct DrillState {
    int32_t ProblemNo = 0;
    int32_t CurrentNumber = 0;
    int32_t FirstOperand = 0;
    int32_t ResultValue = 0;
    int32_t CorrectCount = 0;
    int32_t TotalAttempts = 0;
    int32_t RepeatCount = 0;
    int32_t TestKind = 0;
    int32_t Tick = 0;
    std::string AnswerText;
    OneBased<int32_t, kDigitSlots> Digits{};
    OneBased<std::string, kTableSlots> ExpectedAnswers{};
    OneBased<int32_t, kTableSlots> TypedDigits{};
    OneBased<int32_t, kTableSlots> Attempts{};
    OneBased<std::string, kTableSlots> ShownNumbers{};
    OneBased<std::string, kTableSlots> SecondOperands{};
    OneBased<std::string, kTableSlots> GivenAnswers{};
};

// The tests, as TestKind numbers them; 0 before the first test of the run.
enum TestKindNumber : int32_t {
    kNoTest = 0,
    kIntoBaseTest = 1,          // a decimal number into base 2, 4, 8, 9 or 16
    kFromBaseTest = 2,          // a number of those bases into decimal
    kBinaryArithmeticTest = 3,  // binary addition, then multiplication
};

}  // namespace drill
