// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/Flow.h"

#include <string>
#include <utility>

#include "drill/Invariant.h"

namespace drill {

namespace {

void FillDigits(DrillState& s) {
    for (int k = 1; k <= kDigitSlots; ++k) s.Digits[k] = kDigitFiller;
}

// The bookkeeping every presentation shares: buffer, count, reseed, draw.
std::optional<ProblemView> Present(DrillState& s, DrawSource& draws, Occasion occasion) {
    // The buttons only offer a presentation at positions 1..11; the tables end there.
    if (s.ProblemNo < 1 || s.ProblemNo > kTableSlots) return std::nullopt;
    FillDigits(s);
    s.Attempts[s.ProblemNo] += 1;
    draws.Reseed();
    return DrawProblem(s, draws, occasion);
}

// The start and the repeat always present a problem: the start at position 1
// of the test asked for, the repeat at the position on screen, since its
// button is shown only there. Anything else is a fault in the program, which
// must not go on as an empty problem that no answer can match.
ProblemView Presented(std::optional<ProblemView> problem, const char* invariant) {
    if (!problem) BrokenInvariant(invariant);
    return std::move(*problem);
}

// The status line (Label5): the problem's number, and how many more problems the test has
// presented by repeats. Lithuanian puts no blank after "Nr.".
i18n::Message RepeatStatusLine(const DrillState& s) {
    //: The status line after a repeat: the problem's number (1-10), then the number of repeats.
    return {i18n::kDrill,
            RADIKSA_TEXT("drill", "Uždavinio Nr.%1.  Pakartojimai %2."),
            {std::to_string(s.ProblemNo), std::to_string(s.RepeatCount)}};
}

i18n::Message NextStatusLine(const DrillState& s) {
    const std::string next = std::to_string(s.ProblemNo + 1);
    //: The status line of the next problem: its number (1-10).
    if (s.RepeatCount == 0) return {i18n::kDrill, RADIKSA_TEXT("drill", "Uždavinio Nr.%1."), {next}};
    //: The status line of the next problem: its number (1-10), then the number of repeats so far.
    return {i18n::kDrill,
            RADIKSA_TEXT("drill", "Uždavinio Nr.%1.   Pakartojimai %2."),
            {next, std::to_string(s.RepeatCount)}};
}

}  // namespace

ProblemView BeginTest(DrillState& s, DrawSource& draws, int kind) {
    s.CorrectCount = 0;
    s.TestKind = kind;
    s.RepeatCount = 0;
    s.ProblemNo = 1;
    for (int p = 1; p <= kPositions; ++p) {
        s.Attempts[p] = 0;
        s.ExpectedAnswers[p].clear();
        s.ShownNumbers[p].clear();
    }
    return Presented(Present(s, draws, Occasion::Start), "a start presents position 1 of test 1, 2 or 3");
}

RepeatOutcome RepeatProblem(DrillState& s, DrawSource& draws) {
    s.RepeatCount += 1;
    RepeatOutcome out;
    out.statusLine = RepeatStatusLine(s);
    out.problem =
        Presented(Present(s, draws, Occasion::Repeat), "a repeat is offered only while a problem is on screen");
    return out;
}

NextOutcome NextProblem(DrillState& s, DrawSource& draws) {
    NextOutcome out;
    out.statusLine = NextStatusLine(s);
    s.ProblemNo += 1;
    out.problem = Present(s, draws, Occasion::Next);
    if (s.ProblemNo > kPositions) out.results = ShowResults(s);
    return out;
}

CheckOutcome CheckAnswer(DrillState& s, const std::string& typed) {
    const int p = s.ProblemNo;
    CheckOutcome out;
    if (p < 1 || p > kPositions) return out;  // only offered while a problem is on screen
    s.GivenAnswers[p] = typed;
    out.correct = s.ExpectedAnswers[p] == s.GivenAnswers[p];
    // Test 1 shows the last conversion's text, which is its expected answer;
    // tests 2 and 3 show the stored expected answer.
    out.correctAnswer = s.TestKind == kIntoBaseTest ? s.AnswerText : s.ExpectedAnswers[p];
    return out;
}

void AdvanceTick(DrillState& s) {
    s.Tick += 1;
    if (s.Tick > 200) s.Tick = 1;
}

}  // namespace drill
