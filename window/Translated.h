// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The plain modules' texts in the run's language: each is looked up under the context it was
// marked with (i18n/Marked.h), and a sentence's template is translated before it is filled in.
// With no translation installed (Lithuanian, the source language) a text stays as it is.

#include <QCoreApplication>
#include <QString>
#include <string>

#include "drill/Results.h"
#include "i18n/Marked.h"
#include "i18n/Message.h"

namespace window {

inline QString Translated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}
inline QString Translated(const char* context, const std::string& source) {
    return Translated(context, source.c_str());
}

// Filled in one pass (i18n::Fill), so that a %1 inside an argument (a path, a pupil's answer)
// stays as it is.
inline QString Translated(const i18n::Message& message) {
    return QString::fromStdString(
        i18n::Fill(QCoreApplication::translate(message.context, message.text).toStdString(), message.arguments));
}

// A cell of the results as the run's language shows it: the headings and, in tests 1 and 2,
// the words of column 5 translated, an answer's sentence with its verdict, the numbers as they
// are.
inline QString ShownResultsCell(const drill::ResultsView& results, int column, int row) {
    const std::string& cell = results.cells[row][column];
    if (row == 0) return Translated(i18n::kDrill, cell);
    if (column == results.answerColumn) return Translated(results.answers[row]);
    // Test 3's sign between its operands.
    if (column == 2 && results.answerColumn != 2) return Translated(i18n::kDrill, cell);
    if (column == drill::kGridColumns - 1 && results.answerColumn == 2) return Translated(i18n::kDrill, cell);
    return QString::fromStdString(cell);
}

}  // namespace window
