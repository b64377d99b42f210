// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The report's tables (class/Table.h) in Qt's hands: a cell in the run's language, a table
// widget filled and sorted by value, and the same table as CSV text or a printed page's table.

#include <QString>
#include <string>

#include "class/ReportPage.h"
#include "class/Table.h"

class QTableWidget;

namespace classwindow {

// A cell as the window shows it: a text translated, a number in the run's locale.
QString CellText(const classview::Cell& cell);

// Fills `widget` with the table, headings translated; numbers sort by their values. The
// columns are sized to their contents.
void FillTable(QTableWidget& widget, const classview::Table& table);

// What a table widget shows, headings first, as CSV for a spreadsheet (records/Csv.h).
std::string TableCsv(const QTableWidget& widget);

// What a table widget shows, as a table of the printed page.
classview::PageTable PageTableOf(const QTableWidget& widget, const QString& title);

}  // namespace classwindow
