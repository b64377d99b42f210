// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/FileDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace window {

std::unique_ptr<QFileDialog> MakePdfFileDialog(QWidget* parent, const QString& suggested) {
    auto dialog =
        std::make_unique<QFileDialog>(parent, QCoreApplication::translate("window::ModalFileDialogs", "Išsaugoti PDF"),
                                      QString(), QStringLiteral("PDF (*.pdf)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->selectFile(suggested);
    return dialog;
}

std::optional<QString> ModalFileDialogs::PdfFileName(QWidget* parent, const QString& suggested) {
    const std::unique_ptr<QFileDialog> dialog = MakePdfFileDialog(parent, suggested);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog->selectedFiles().constFirst();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
}

std::unique_ptr<QPrintDialog> MakePrintDialog(QWidget* parent, QPrinter& printer, const QString& suggested) {
    auto dialog = std::make_unique<QPrintDialog>(&printer, parent);
    dialog->setWindowTitle(QCoreApplication::translate("window::ModalFileDialogs", "Spausdinti rezultatus"));
    // Printing to a file suggests the file "Išsaugoti PDF…" does, not one named after the
    // document in the home folder. Qt's own dialog keeps the name in its "filename" field; a
    // dialog of the platform has none and suggests what it suggests.
    if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) file->setText(suggested);
    return dialog;
}

bool ModalFileDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer, const QString& suggested) {
    return MakePrintDialog(parent, printer, suggested)->exec() == QDialog::Accepted;
}

}  // namespace window
