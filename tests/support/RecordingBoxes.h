// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's message boxes, recorded instead of shown: their kind and text, and what the
// hint labels Label6 and Label8 showed at the moment each box opened. Warnings about the
// teacher's records are kept apart.

#include <QString>
#include <ostream>
#include <vector>

#include "window/MessageBoxes.h"

struct RecordedBox {
    bool error;
    QString text;
    bool operator==(const RecordedBox&) const = default;
};
void PrintTo(const RecordedBox& box, std::ostream* out);

struct HintLabels {
    QString label6, label8;
    bool operator==(const HintLabels&) const = default;
};
void PrintTo(const HintLabels& labels, std::ostream* out);

class RecordingBoxes : public window::MessageBoxes {
public:
    void Inform(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    void Warn(QWidget* parent, const QString& text) override;

    void Clear() {
        boxes.clear();
        labelsAtBox.clear();
        warnings.clear();
    }

    std::vector<RecordedBox> boxes;
    std::vector<HintLabels> labelsAtBox;  // one per box, when the main window opened it
    std::vector<QString> warnings;        // about the teacher's records, kept apart from the drill's boxes

private:
    void Record(QWidget* parent, bool error, const QString& text);
};
