// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Printing lives in a module of its own (PrintingModule.cpp), with Qt Print Support, the
// printer and the system's print dialog: the program loads it with QLibrary only when the
// pupil first asks to print, so that no start pays for a dialog most runs never open. This is
// what the program and the module share.

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace window {

// A document to print: the print dialog's title, the name a print queue shows, the file that
// printing to a file suggests, and what lays the pages out on the printer once the dialog is
// accepted.
struct PrintJob {
    QString dialogTitle;
    QString documentName;
    QString suggestedFile;
    std::function<void(QPagedPaintDevice&)> paint;
};

// The module's one function, by its name kPrintFunction: the system's print dialog for an A4
// printer, modal on `parent`; true if it was accepted and the job painted.
using PrintFunction = bool (*)(QWidget* parent, const PrintJob& job);
inline constexpr char kPrintFunction[] = "radiksa_print";

// Where the installed program finds the module: beside the program as it is installed, in the
// folder of its private libraries (as the build tree has it too).
QString PrintingModulePath();

}  // namespace window
