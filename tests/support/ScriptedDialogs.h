// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The file and print dialogs answered by the test: the PDF file name it chose (or a cancel),
// and whether the print dialog is accepted, in which case the printer writes a PDF file.

#include <QPrinter>
#include <QString>
#include <optional>
#include <vector>

#include "window/FileDialogs.h"

class ScriptedDialogs : public window::FileDialogs {
public:
    std::optional<QString> PdfFileName(QWidget*, const QString& suggested) override {
        suggestions.push_back(suggested);
        return pdfFileName;
    }
    bool ChoosePrinter(QWidget*, QPrinter& printer, const QString& suggested) override {
        ++printDialogs;
        printSuggestions.push_back(suggested);
        if (!printToFile) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*printToFile);
        return true;
    }

    std::optional<QString> pdfFileName;     // nothing: the save dialog is cancelled
    std::optional<QString> printToFile;     // nothing: the print dialog is cancelled
    std::vector<QString> suggestions;       // the save dialog's
    std::vector<QString> printSuggestions;  // the print dialog's, for printing to a file
    int printDialogs = 0;
};
