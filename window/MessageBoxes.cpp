// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/MessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace window {

namespace {
const QString kCaption = QStringLiteral("Radiksa");

void Show(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, kCaption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // The button reads "OK" as the program has always shown it, also with Qt's own texts
    // translated into Lithuanian.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}
}  // namespace

void ModalMessageBoxes::Inform(QWidget* parent, const QString& text) { Show(parent, QMessageBox::NoIcon, text); }

void ModalMessageBoxes::Error(QWidget* parent, const QString& text) { Show(parent, QMessageBox::Critical, text); }

void ModalMessageBoxes::Warn(QWidget* parent, const QString& text) { Show(parent, QMessageBox::Warning, text); }

}  // namespace window
