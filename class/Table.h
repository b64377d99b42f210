// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the teacher's window shows in a table, and what a chart beside it draws: headings and
// rows of cells, each a text to translate, a piece of data, or a number the window writes in
// its language's form. The export to CSV and the printed report take the same table.

#include <optional>
#include <string>
#include <vector>

#include "i18n/Message.h"

namespace classview {

struct Cell {
    i18n::Message text;            // shown unless `number` is set
    std::optional<double> number;  // a number, sorted by its value
    int decimals = 0;              // places after the decimal point that `number` is shown with
};

// Data shown as it is: a login, a name, a time, an answer.
Cell DataCell(std::string data);
// A whole number, or one with `decimals` places; none gives an empty cell that sorts first.
Cell NumberCell(std::optional<double> number, int decimals = 0);
// A marked text of the context classview::kContext (or another module's context).
Cell TextCell(const char* context, const char* text);

struct Table {
    std::vector<i18n::Message> headings;
    std::vector<std::vector<Cell>> rows;
};

// A cell in Lithuanian, numbers with a decimal comma: for the tests and the report's page.
std::string LithuanianText(const Cell& cell);

}  // namespace classview
