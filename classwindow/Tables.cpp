// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classwindow/Tables.h"

#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>
#include <string_view>

#include "records/Csv.h"
#include "window/Translated.h"

namespace classwindow {

namespace {

// An item that sorts by the number it holds rather than by its text; an empty cell first.
class NumberItem : public QTableWidgetItem {
public:
    NumberItem(const QString& text, double value) : QTableWidgetItem(text), value_(value) {
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    bool operator<(const QTableWidgetItem& other) const override {
        // Two numbers compare by value, so 9 comes before 10, though the text \"10\" would come
        // before \"9\".
        if (const auto* number = dynamic_cast<const NumberItem*>(&other)) return value_ < number->value_;
        return true;
    }

private:
    double value_;
};

// A text a spreadsheet would take for a formula (=, +, -, @ first) is written with an apostrophe
// before it, so that a pupil's answer or a login opened in a spreadsheet is text and never runs.
std::string AsSpreadsheetText(const QTableWidgetItem* item) {
    // FillTable sets no item where a row is shorter than the headings; such a cell becomes an
    // empty field.
    if (!item) return {};
    std::string text = item->text().toStdString();
    // Number cells are exempt, so a negative number stays a number, while a typed answer -3 is
    // written as '-3. A tab or a carriage return at the start counts as well.
    if (!dynamic_cast<const NumberItem*>(item) && !text.empty() &&
        std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos)
        text.insert(text.begin(), '\'');
    return text;
}

}  // namespace

QString CellText(const classview::Cell& cell) {
    // A number wins over any text in the cell. Its decimals are fixed: 2.5 with two decimals reads
    // 2,50 in a Lithuanian locale.
    if (cell.number) return QLocale().toString(*cell.number, 'f', cell.decimals);
    return window::Translated(cell.text);
}

void FillTable(QTableWidget& widget, const classview::Table& table) {
    // With sorting on, setItem could move a row as soon as its sorted column is set, and the row's
    // other cells would land elsewhere. Sorting is still off on return.
    widget.setSortingEnabled(false);
    // Old items have to go, because a cell without new data is not set below and would keep
    // showing the previous table.
    widget.clearContents();
    widget.setColumnCount(static_cast<int>(table.headings.size()));
    widget.setRowCount(static_cast<int>(table.rows.size()));
    QStringList headings;
    for (const auto& heading : table.headings) headings << window::Translated(heading);
    widget.setHorizontalHeaderLabels(headings);
    for (int r = 0; r < widget.rowCount(); ++r) {
        const auto& row = table.rows[r];
        // Rows may differ in length from the headings: with five headings, a row of three leaves
        // two cells without an item, and a sixth cell is not shown.
        for (int c = 0; c < widget.columnCount() && c < static_cast<int>(row.size()); ++c) {
            const classview::Cell& cell = row[c];
            QTableWidgetItem* item =
                cell.number ? new NumberItem(CellText(cell), *cell.number) : new QTableWidgetItem(CellText(cell));
            // Leaving out Qt::ItemIsEditable makes the cell read-only.
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            // The widget owns the item from here on and deletes it.
            widget.setItem(r, c, item);
        }
    }
    widget.resizeColumnsToContents();
}

// Reads the widget rather than the report's table, so the rows come in the order they are sorted
// in now and the numbers as they are displayed.
std::string TableCsv(const QTableWidget& widget) {
    std::vector<std::string> fields;
    for (int c = 0; c < widget.columnCount(); ++c) {
        const QTableWidgetItem* heading = widget.horizontalHeaderItem(c);
        fields.push_back(heading ? heading->text().toStdString() : std::string());
    }
    std::string csv = records::CsvRecord(fields);
    for (int r = 0; r < widget.rowCount(); ++r) {
        fields.clear();
        for (int c = 0; c < widget.columnCount(); ++c) fields.push_back(AsSpreadsheetText(widget.item(r, c)));
        csv += records::CsvRecord(fields);
    }
    return csv;
}

// Takes the texts as they stand, without the apostrophe of TableCsv: an answer -3 is printed as
// -3. Rows keep the widget's current order.
classview::PageTable PageTableOf(const QTableWidget& widget, const QString& title) {
    classview::PageTable table;
    table.title = title.toStdString();
    for (int c = 0; c < widget.columnCount(); ++c) {
        const QTableWidgetItem* heading = widget.horizontalHeaderItem(c);
        table.headings.push_back(heading ? heading->text().toStdString() : std::string());
    }
    for (int r = 0; r < widget.rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < widget.columnCount(); ++c) {
            const QTableWidgetItem* item = widget.item(r, c);
            // An empty string stands in for a missing item, so every row is as long as the
            // headings.
            row.push_back(item ? item->text().toStdString() : std::string());
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace classwindow
