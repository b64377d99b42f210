// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/Table.h"

#include <cmath>
#include <cstdio>

namespace classview {

namespace {
// A template that shows its one argument as it is, in every language.
constexpr const char* kAsItIs = "%1";
}  // namespace

Cell DataCell(std::string data) { return {{"", kAsItIs, {std::move(data)}}, std::nullopt, 0}; }

Cell NumberCell(std::optional<double> number, int decimals) {
    if (!number) return DataCell("");
    return {{}, number, decimals};
}

Cell TextCell(const char* context, const char* text) { return {{context, text, {}}, std::nullopt, 0}; }

std::string LithuanianText(const Cell& cell) {
    if (!cell.number) return cell.text.Lithuanian();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", cell.decimals, *cell.number);
    std::string text = buffer;
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

}  // namespace classview
