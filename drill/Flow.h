// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The drill's side of the button flows: the counters, resets, status line and
// presentations. The window does the showing and hiding around these calls.

#include <optional>
#include <string>

#include "drill/DrawSource.h"
#include "drill/DrillState.h"
#include "drill/Generators.h"
#include "drill/Results.h"

namespace drill {

// Start a test of kind 1, 2 or 3 at position 1.
ProblemView BeginTest(DrillState& state, DrawSource& draws, int kind);

struct RepeatOutcome {
    std::string statusLine;
    ProblemView problem;
};
// "&Kartoti": one more problem at the same position.
RepeatOutcome RepeatProblem(DrillState& state, DrawSource& draws);

struct NextOutcome {
    std::string statusLine;              // written before the position advances
    std::optional<ProblemView> problem;  // positions 2..10
    std::optional<ResultsView> results;  // after the tenth problem
};
// "&Spręsiu kitą" / "Toliau": the following position, or the results.
NextOutcome NextProblem(DrillState& state, DrawSource& draws);

struct CheckOutcome {
    bool correct = false;
    std::string correctAnswer;  // what Edit2 shows after a wrong answer
};
// "&Tikrinti": store the typed text and judge it as exact text.
CheckOutcome CheckAnswer(DrillState& state, const std::string& typed);

// The one-second tick: 1, 2, ..., 200, 1, ...
void AdvanceTick(DrillState& state);

inline constexpr const char* kCorrectVerdict = "Teisingai";
inline constexpr const char* kWrongVerdict = "Klaida!";
inline constexpr const char* kNextCaptionAfterCorrect = "Toliau";

}  // namespace drill
