// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/ReportPage.h"

#include "records/Sheet.h"

namespace classview {

// Builds the page in one pass, in the order the caller filled `lines` and `tables`; an empty list
// adds nothing, so a page with neither is its heading alone.
std::string ReportPageHtml(const ReportPage& page) {
    using records::EscapeHtml;
    std::string html = "<html><head><meta charset=\"utf-8\"><title>" + EscapeHtml(page.title) +
                       "</title></head><body><h1>" + EscapeHtml(page.title) + "</h1>";
    for (const std::string& line : page.lines) html += "<p>" + EscapeHtml(line) + "</p>";
    for (const PageTable& table : page.tables) {
        html += "<h2>" + EscapeHtml(table.title) + "</h2>";
        html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>";
        for (const std::string& heading : table.headings) html += "<th>" + EscapeHtml(heading) + "</th>";
        html += "</tr>";
        for (const auto& row : table.rows) {
            html += "<tr>";
            // A row writes as many cells as it holds, whatever the number of headings, so an empty
            // value must still be passed to keep its column: {"Ona", "", "4"} puts 4 under the
            // third heading.
            for (const std::string& cell : row) html += "<td>" + EscapeHtml(cell) + "</td>";
            html += "</tr>";
        }
        html += "</table>";
    }
    return html + "</body></html>";
}

}  // namespace classview
