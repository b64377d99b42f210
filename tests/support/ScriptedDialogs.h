// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The file and print dialogs answered by the test: the PDF file name it chose (or a cancel),
// and whether the print dialog is accepted, in which case the document is printed into a PDF
// file, or printing cannot be had at all.

#include <QPageSize>
#include <QPdfWriter>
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
    std::optional<QString> Print(QWidget*, const QString& suggested,
                                 const std::function<void(QPagedPaintDevice&)>& paint) override {
        if (unavailable) return unavailable;
        ++printDialogs;
        printSuggestions.push_back(suggested);
        if (printToFile) {
            QPdfWriter printer(*printToFile);
            printer.setPageSize(QPageSize(QPageSize::A4));
            paint(printer);
        }
        return std::nullopt;
    }

    std::optional<QString> pdfFileName;     // nothing: the save dialog is cancelled
    std::optional<QString> printToFile;     // nothing: the print dialog is cancelled
    std::optional<QString> unavailable;     // why printing cannot be had; nothing: it can
    std::vector<QString> suggestions;       // the save dialog's
    std::vector<QString> printSuggestions;  // the print dialog's, for printing to a file
    int printDialogs = 0;
};
