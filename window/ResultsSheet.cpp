// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/ResultsSheet.h"

#include <QFont>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace window {

// Turns a results sheet into clipboard data, a painted page or a PDF file. The records module
// supplies the sheet as text or HTML, and Qt does the rest. SaveSheetPdf() calls PaintSheet() with
// a PDF writer, so a PDF is laid out by the same code as a printout.
QMimeData* SheetMimeData(const records::Sheet& sheet) {
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(records::SheetAsTabSeparated(sheet)));
    data->setHtml(QString::fromStdString(records::SheetAsHtmlTable(sheet)));
    return data;
}

void PaintSheet(const records::Sheet& sheet, QPagedPaintDevice& device) {
    QTextDocument page;
    // A face with the Lithuanian letters, as in the window.
    page.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 11));
    page.setHtml(QString::fromStdString(records::SheetAsHtmlPage(sheet)));
    page.print(&device);
}

std::optional<QString> SaveSheetPdf(const records::Sheet& sheet, const QString& fileName) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    {
        // The writer completes the PDF as it is destroyed, so this scope must close before
        // commit().
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setTitle(QString::fromStdString(sheet.program + " – " + sheet.test));
        pdf.setCreator(QString::fromStdString(sheet.program));
        PaintSheet(sheet, pdf);
    }
    // Write errors met along the way also surface here, and the old file then stays.
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace window
