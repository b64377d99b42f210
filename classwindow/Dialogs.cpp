// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classwindow/Dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "window/FileDialogs.h"

namespace classwindow {

// Puts the teacher's questions to Qt's ready-made dialogs, whose calls return only once the dialog
// is closed. Cancelling gives an empty list here and std::nullopt in the methods that return an
// optional, so a caller can tell it from an answer left blank. Printing is handed to the
// window::ModalFileDialogs object that the constructor makes and pupils_ owns.
QStringList ModalDialogs::JournalFiles(QWidget* parent) {
    return QFileDialog::getOpenFileNames(parent, QObject::tr("Atidaryti žurnalus"), QString(),
                                         QObject::tr("CSV žurnalai (*.csv);;Visi failai (*)"));
}

std::optional<QString> ModalDialogs::SaveFileName(QWidget* parent, const QString& suggested, const QString& filter) {
    const QString name = QFileDialog::getSaveFileName(parent, QString(), suggested, filter);
    // This dialog has no ok flag: an empty name is its only sign of cancelling.
    if (name.isEmpty()) return std::nullopt;
    return name;
}

ModalDialogs::ModalDialogs() : pupils_(std::make_unique<window::ModalFileDialogs>()) {}
// Defaulted here because the header only declares window::FileDialogs, and unique_ptr needs the
// whole type to delete it.
ModalDialogs::~ModalDialogs() = default;

std::optional<QString> ModalDialogs::Print(QWidget* parent, const QString& suggested,
                                           const std::function<void(QPagedPaintDevice&)>& paint) {
    return pupils_->Print(parent, suggested, paint);
}

std::optional<QString> ModalDialogs::Line(QWidget* parent, const QString& title, const QString& label) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, QString(), &ok);
    // The flag decides, not the text: OK on an empty line returns an empty string, Cancel returns
    // nothing.
    if (!ok) return std::nullopt;
    return text;
}

std::optional<QString> ModalDialogs::Text(QWidget* parent, const QString& title, const QString& label) {
    bool ok = false;
    const QString text = QInputDialog::getMultiLineText(parent, title, label, QString(), &ok);
    if (!ok) return std::nullopt;
    return text;
}

void ModalDialogs::Tell(QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, QObject::tr("Radiksa: klasės rezultatai"), text);
}

std::optional<QString> ModalDialogs::Password(QWidget* parent, const QString& prompt) {
    bool ok = false;
    const QString password = QInputDialog::getText(parent, QObject::tr("Radiksa: klasės rezultatai"), prompt,
                                                   QLineEdit::Password, QString(), &ok);
    if (!ok) return std::nullopt;
    return password;
}

}  // namespace classwindow
