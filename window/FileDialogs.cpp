// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/FileDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace window {

// Runs Qt's modal save and print dialogs and turns each answer into a plain return value.
std::optional<QString> ModalFileDialogs::PdfFileName(QWidget* parent, const QString& suggested) {
    const QString chosen =
        QFileDialog::getSaveFileName(parent, QCoreApplication::translate("window::ModalFileDialogs", "Išsaugoti PDF"),
                                     suggested, QStringLiteral("PDF (*.pdf)"));
    // Qt answers a cancel with a null string, so a returned name is not empty.
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
}

bool ModalFileDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer) {
    // Works on the caller's own printer, which holds the accepted settings on return.
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("window::ModalFileDialogs", "Spausdinti rezultatus"));
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace window
