// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A finished test's results as the teacher keeps them: copied to the clipboard (tab-separated
// text and an HTML table) or printed to a PDF (an HTML page the window lays out).

#include <string>
#include <string_view>

#include "drill/Results.h"
#include "drill/TestRecord.h"
#include "i18n/Marked.h"
#include "i18n/Message.h"
#include "records/DateTime.h"

namespace records {

inline constexpr const char* kProgramName = "Radiksa";

using GridCells = decltype(drill::ResultsView::cells);

struct Sheet {
    std::string program = kProgramName;
    std::string test;             // the test's name: "1 testas"
    std::string testDescription;  // "(vertimas iš dešimtainės į kitas sistemas)"
    std::string mode;             // "Mokomės" or "Kontrolinis"
    std::string dateTime;         // when the test ended, as it is printed: "2026-12-16 10:30"
    std::string pupil;
    GridCells cells{};      // exactly the results grid: row 0 headings, column 0 "1." … "10."
    std::string gradeLine;  // "Pažymys  9"
    // The page's own lines, templates with the test, the mode, the date and the pupil as %1, and
    // the page's language. They are Lithuanian; a window in another language puts in their
    // translations, and the shown texts of the fields above.
    std::string language = "lt";
    std::string testLine = RADIKSA_TEXT("records", "Testas: %1");
    std::string modeLine = RADIKSA_TEXT("records", "Režimas: %1");
    std::string dateLine = RADIKSA_TEXT("records", "Data: %1");
    std::string pupilLine = RADIKSA_TEXT("records", "Mokinys: %1");
};

// The sheet of a finished test: its name, mode and end from the record, the grid and the grade
// line exactly as the window showed them.
Sheet MakeSheet(const drill::TestRecord& test, const drill::ResultsView& shown, std::string pupil);

// The clipboard's text/plain: the heading row and the ten rows, cells separated
// by TAB, then the grade line; every line ends in "\n". TAB, CR and LF inside a
// cell become blanks, and a cell that starts with '"' is quoted the way
// spreadsheets read pasted text, so a pupil's answer cannot shift the table.
std::string SheetAsTabSeparated(const Sheet& sheet);

// The clipboard's text/html: the grid as a <table> (row 0 as <th>), then the
// grade line in a <p>. Every text is escaped.
std::string SheetAsHtmlTable(const Sheet& sheet);

// The printable A4 page: a small self-contained HTML document within what
// QTextDocument lays out (tables with border/cellpadding, h1, p, b).
std::string SheetAsHtmlPage(const Sheet& sheet);

// &, <, >, " and ' as entities.
std::string EscapeHtml(std::string_view text);

// The name a saved sheet is offered under: "radiksa-1-testas-2026-12-16-10-30.pdf" in
// Lithuanian; a translation names the test in its own words.
i18n::Message PdfFileName(int testKind, const LocalTime& ended);

}  // namespace records
