// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's modal boxes go through this seam so that tests can record them
// instead of blocking on them.

#include <QString>

class QWidget;

namespace window {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A message with an OK button; returns when the pupil closes it.
    virtual void Inform(QWidget* parent, const QString& text) = 0;
    // The conversion error box, with the error icon.
    virtual void Error(QWidget* parent, const QString& text) = 0;
    // A warning about the teacher's records (a journal or PDF that could not be written),
    // with the warning icon. The drill itself never needs one.
    virtual void Warn(QWidget* parent, const QString& text) = 0;
};

// The real, modal boxes.
class ModalMessageBoxes final : public MessageBoxes {
public:
    void Inform(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    void Warn(QWidget* parent, const QString& text) override;
};

}  // namespace window
