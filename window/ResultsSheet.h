// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A finished test's results sheet (records/Sheet.h) in Qt's hands: on the clipboard as
// a table, and laid out on an A4 page for a printer or a PDF file.

#include <QString>
#include <optional>

#include "records/Sheet.h"

class QMimeData;
class QPagedPaintDevice;

namespace window {

// The clipboard's content: tab-separated text, which a spreadsheet pastes as rows and
// columns, and an HTML table.
QMimeData* SheetMimeData(const records::Sheet& sheet);

// Lays the sheet out on one page of `device`, a printer or a PDF writer.
void PaintSheet(const records::Sheet& sheet, QPagedPaintDevice& device);

// Writes the sheet as a one-page A4 PDF, replacing the file only once it is complete; the
// reason when it cannot.
std::optional<QString> SaveSheetPdf(const records::Sheet& sheet, const QString& fileName);

}  // namespace window
