// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The results of a finished test: the grid of the ten problems and the grade.

#include <array>
#include <string>

#include "drill/DrillState.h"
#include "i18n/Message.h"

namespace drill {

inline constexpr int kGridColumns = 6;
inline constexpr int kGridRows = 11;

struct ResultsView {
    // cells[row][column]; row 0 holds the headings, column 0 the row labels.
    // The top-left cell is never written and stays empty.
    std::array<std::array<std::string, kGridColumns>, kGridRows> cells;
    i18n::Message gradeLine;  // Label5
    // The cells' texts for a translation: the headings (row 0) and, in tests 1 and 2, the words
    // of column 5 are marked texts (i18n/Marked.h); each answer with its verdict, in column
    // answerColumn, is a sentence of its own.
    std::array<i18n::Message, kGridRows> answers{};  // rows 1..10
    int answerColumn = 0;
};

// Judges the stored answers once more, counts them, applies the penalty for
// repetitions and leaves the grade value in CorrectCount and the sum of the
// attempts in TotalAttempts.
ResultsView ShowResults(DrillState& state);

// The number the grade line shows for a corrected count: 1 below 1, 2 for 1.
int ShownGrade(int32_t grade);

// The grade line for a corrected count g: "Pažymys  g", with 1 giving 2 and
// anything below 1 giving 1.
i18n::Message GradeLine(int32_t grade);

}  // namespace drill
