// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/Results.h"

#include <string>

#include "drill/Bases.h"
#include "drill/Generators.h"
#include "i18n/Marked.h"

namespace drill {

namespace {

using Headings = std::array<const char*, kGridColumns>;
// clang-format off
constexpr Headings kTest1Headings{"", RADIKSA_TEXT("drill", "Dešimtainis sk."), RADIKSA_TEXT("drill", "Jūsų ats."),
                                  RADIKSA_TEXT("drill", "Teisingas ats."), RADIKSA_TEXT("drill", "Iš kelinto karto"),
                                  RADIKSA_TEXT("drill", "Į ką versta")};
// A heading's place in the list is its grid column. Entry 0 only keeps that numbering, since
// ShowResults copies from column 1 on.
constexpr Headings kTest2Headings{"", RADIKSA_TEXT("drill", "Ne dešimtainis sk."),
                                  RADIKSA_TEXT("drill", "Jūsų ats. - dešimtainis sk. "), RADIKSA_TEXT("drill", "Teisingas ats."),
                                  RADIKSA_TEXT("drill", "Iš kelinto karto"), RADIKSA_TEXT("drill", "Iš ko versta")};
// The operator and the second operand take two columns here, so this test shows neither the
// attempts nor the base, and the pupil's answer moves to column 4.
constexpr Headings kTest3Headings{"", RADIKSA_TEXT("drill", "Pirmas sk."), RADIKSA_TEXT("drill", "Veiksmas. "),
                                  RADIKSA_TEXT("drill", "Antras sk."), RADIKSA_TEXT("drill", "Jūsų atsakymas "),
                                  RADIKSA_TEXT("drill", "Teisingas ats.")};
// clang-format on

// Penalty thresholds on the number of problems presented: each one passed
// takes off its points, on top of the ones before it.
struct PenaltyStep {
    // Exclusive: exactly 13 presentations cost nothing, 14 cost the first point.
    int32_t above;
    int32_t points;
};
// Ten problems without a repeat make 10 presentations, so three repeats are free. 17 presentations
// pass two steps and cost 1 + 2 = 3 points; 20 pass all three and cost 6.
constexpr std::array<PenaltyStep, 3> kPenalty{{{13, 1}, {16, 2}, {19, 3}}};

}  // namespace

int ShownGrade(int32_t grade) {
    if (grade < 1) return 1;  // the lowest grade, also for a count below 0
    if (grade == 1) return 2;
    return grade;
}

i18n::Message GradeLine(int32_t grade) {
    //: The grade line under the results: the grade, 1-10.
    return {i18n::kDrill, RADIKSA_TEXT("drill", "Pažymys  %1"), {std::to_string(ShownGrade(grade))}};
}

// Adds to CorrectCount instead of setting it, so it relies on the 0 from BeginTest and must run
// once per test; a second run would count the right answers again.
ResultsView ShowResults(DrillState& s) {
    ResultsView view;
    auto& cells = view.cells;
    const int kind = s.TestKind;
    const Headings& headings = kind == kBinaryArithmeticTest ? kTest3Headings
                               : kind == kFromBaseTest       ? kTest2Headings
                                                             : kTest1Headings;
    for (int c = 1; c < kGridColumns; ++c) cells[0][c] = headings[c];
    // Must name the same column that receives the answer in the row loop below.
    view.answerColumn = kind == kBinaryArithmeticTest ? 4 : 2;

    //: A pupil's answer in the results, judged right.
    const char* const right = RADIKSA_TEXT("drill", "%1 gerai");
    //: A pupil's answer in the results, judged wrong.
    const char* const wrong = RADIKSA_TEXT("drill", "%1 klaida");
    // Row 0 holds the headings, so the grid row and the problem's position are the same number.
    for (int r = 1; r <= kPositions; ++r) {
        auto& row = cells[r];
        row[0] = std::to_string(r) + ".";
        // Compared as exact text, as in CheckAnswer: "0101" does not match "101".
        const bool correct = s.GivenAnswers[r] == s.ExpectedAnswers[r];
        if (correct) s.CorrectCount += 1;
        view.answers[r] = {i18n::kDrill, correct ? right : wrong, {s.GivenAnswers[r]}};
        const std::string answer = view.answers[r].Lithuanian();
        row[1] = s.ShownNumbers[r];
        if (kind == kBinaryArithmeticTest) {
            row[2] = OperatorText(r);
            row[3] = s.SecondOperands[r];
            row[4] = answer;
            row[5] = s.ExpectedAnswers[r];
        } else {
            row[2] = answer;
            row[3] = s.ExpectedAnswers[r];
            // Counts presentations, the first one included, so a problem never repeated shows 1.
            row[4] = std::to_string(s.Attempts[r]);
            const BaseWords& words = *WordsAtPosition(r);
            row[5] = kind == kFromBaseTest ? words.convertedFrom : words.convertedTo;
        }
    }

    s.TotalAttempts = 0;
    // Stops at position 10: the "next" that ends the test also counts an attempt in slot 11, which
    // must not add to the penalty.
    for (int p = 1; p <= kPositions; ++p) s.TotalAttempts += s.Attempts[p];
    // With 8 right answers and 17 presentations, 8 - 1 - 2 leaves 5. The count can fall below 0;
    // it is stored that way and only ShownGrade raises it to 1.
    for (const PenaltyStep& step : kPenalty)
        if (s.TotalAttempts > step.above) s.CorrectCount -= step.points;

    view.gradeLine = GradeLine(s.CorrectCount);
    return view;
}

}  // namespace drill
