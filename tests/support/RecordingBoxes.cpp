// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/RecordingBoxes.h"

#include <QLabel>

#include "window/Unit1.h"

// GoogleTest finds this overload by argument-dependent lookup and prints failed comparisons with
// it: an error box with the text Klaida reads error "Klaida".
void PrintTo(const RecordedBox& box, std::ostream* out) {
    *out << (box.error ? "error " : "box ") << '"' << box.text.toStdString() << '"';
}

void PrintTo(const HintLabels& labels, std::ostream* out) {
    *out << "Label6 \"" << labels.label6.toStdString() << "\", Label8 \"" << labels.label8.toStdString() << '"';
}

void RecordingBoxes::Inform(QWidget* parent, const QString& text) { Record(parent, false, text); }

void RecordingBoxes::Error(QWidget* parent, const QString& text) { Record(parent, true, text); }

void RecordingBoxes::Warn(QWidget*, const QString& text) { warnings.push_back(text); }

void RecordingBoxes::Record(QWidget* parent, bool error, const QString& text) {
    boxes.push_back({error, text});
    // The cast gives null for a null parent or another kind of widget, so labelsAtBox can be
    // shorter than boxes; their indexes match only while the main window opens each box.
    if (const auto* form = qobject_cast<const TForm1*>(parent))
        labelsAtBox.push_back({form->Label6->text(), form->Label8->text()});
}
