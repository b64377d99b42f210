// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The printing module, which the program loads when the pupil first asks to print
// (window/Printing.h): the only code of the program that links Qt Print Support.

#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "window/Printing.h"

extern "C" __attribute__((visibility("default"))) bool radiksa_print(QWidget* parent, const window::PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(job.documentName);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(job.dialogTitle);
    // Printing to a file suggests the file "Išsaugoti PDF…" does, not one named after the
    // document in the home folder. Qt's own dialog keeps the name in its "filename" field; a
    // dialog of the platform has none and suggests what it suggests.
    if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) file->setText(job.suggestedFile);
    if (dialog.exec() != QDialog::Accepted) return false;
    job.paint(printer);
    return true;
}

// The program looks the function up by this name and calls it through this type.
static_assert(std::is_same_v<decltype(&radiksa_print), window::PrintFunction>);
