// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class report on A4 paper: the class, the period and the date, then the overview, the hard
// problems and the mistakes, each a table. An HTML page within what QTextDocument lays out, as
// the pupil's results sheet is (records/Sheet.h); the texts come in the run's language.

#include <string>
#include <vector>

namespace classview {

struct PageTable {
    std::string title;
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
};

struct ReportPage {
    std::string title;               // "Radiksa: klasės rezultatai"
    std::vector<std::string> lines;  // the class, the period, the date, the rule
    std::vector<PageTable> tables;
};

// Every text escaped.
std::string ReportPageHtml(const ReportPage& page);

}  // namespace classview
