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
#include "i18n/Marked.h"
#include "i18n/Message.h"

namespace drill {

// Start a test of kind 1, 2 or 3 at position 1.
ProblemView BeginTest(DrillState& state, DrawSource& draws, int kind);

struct RepeatOutcome {
    i18n::Message statusLine;
    ProblemView problem;
};
// "&Kartoti": one more problem at the same position.
RepeatOutcome RepeatProblem(DrillState& state, DrawSource& draws);

struct NextOutcome {
    i18n::Message statusLine;            // written before the position advances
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

// The verdicts (Label3) and BitBtn7's caption after a correct answer.
inline constexpr const char* kCorrectVerdict = RADIKSA_TEXT("drill", "Teisingai");
inline constexpr const char* kWrongVerdict = RADIKSA_TEXT("drill", "Klaida!");
//: The caption of the button that goes on to the next problem, after a correct answer.
inline constexpr const char* kNextCaptionAfterCorrect = RADIKSA_TEXT("drill", "Toliau");

}  // namespace drill
