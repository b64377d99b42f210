// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The problem generators of the three tests. Each draws the problem at
// state.ProblemNo for an occasion, stores it in the state and returns what the
// working panel shows. Positions outside 1..10 present nothing.

#include <optional>
#include <string>

#include "drill/DrawSource.h"
#include "drill/DrillState.h"
#include "i18n/Message.h"

namespace drill {

enum class Occasion { Start, Repeat, Next };

struct ProblemView {
    std::string prompt;   // Label1
    std::string problem;  // Label2
    // Test 3 moves Label2 to this left position; otherwise it stays where it is.
    std::optional<int> problemLeft;
    // Test 3: the expression as a sentence of its two operands, whose sign a translation may
    // write otherwise; `problem` is its Lithuanian form.
    std::optional<i18n::Message> expression{};
};

// The left position test 3 gives Label2 for its two-operand expression.
inline constexpr int kExpressionLeft = 50;

std::optional<ProblemView> DrawTest1Problem(DrillState& state, DrawSource& draws, Occasion occasion);
std::optional<ProblemView> DrawTest2Problem(DrillState& state, DrawSource& draws, Occasion occasion);
std::optional<ProblemView> DrawTest3Problem(DrillState& state, DrawSource& draws, Occasion occasion);

// Test 3 adds at positions 1-5 and multiplies at positions 6-10.
inline constexpr int kLastAdditionPosition = 5;
constexpr bool IsAdditionPosition(int position) { return position <= kLastAdditionPosition; }

// " + " at the addition positions, " X " at the multiplication positions: the records' form,
// marked for the window to translate.
const char* OperatorText(int position);

// The generator of state.TestKind.
std::optional<ProblemView> DrawProblem(DrillState& state, DrawSource& draws, Occasion occasion);

}  // namespace drill
