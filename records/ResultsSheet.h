// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A finished test's results as the teacher keeps them: copied to the clipboard
// (tab-separated text and an HTML table) or printed to a PDF (an HTML page the
// window lays out). Also who the pupil is, from the account the program runs in.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "drill/Results.h"

namespace records {

inline constexpr const char* kProgramName = "Radiksa";

using GridCells = decltype(drill::ResultsView::cells);

struct Sheet {
    std::string program = kProgramName;
    std::string test;         // the test button's caption without its accelerator: "1 testas"
    std::string testTooltip;  // the test button's tooltip, trimmed: "(vertimas iš dešimtainės į kitas sistemas)"
    std::string mode;         // "Mokomės" or "Kontrolinis"
    std::string dateTime;     // as it is to be printed
    std::string pupil;
    GridCells cells{};      // exactly the results grid: row 0 headings, column 0 "1." … "10."
    std::string gradeLine;  // "Pažymys  9"
};

// A sheet from the window's texts and the results it showed: drops the caption's
// accelerator mark and the tooltip's surrounding blanks.
Sheet MakeSheet(std::string_view caption, std::string_view tooltip, std::string_view mode, std::string dateTime,
                std::string pupil, const drill::ResultsView& results);

// "&1 testas" -> "1 testas"; "&&" stands for a literal "&".
std::string CaptionWithoutAccelerator(std::string_view caption);

// Without leading and trailing blanks (spaces and tabs).
std::string TrimBlanks(std::string_view text);

// "2026-12-16 10:30".
std::string SheetDateText(const std::tm& local);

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

// "radiksa-1-testas-2026-12-16-10-30.pdf".
std::string PdfFileName(int testKind, const std::tm& local);

// --- Who the pupil is ---------------------------------------------------------------------------

// What the password database says about the account the program runs in.
struct AccountEntry {
    std::string name;   // pw_name
    std::string gecos;  // pw_gecos
};

// The account of the effective user, if the password database knows it.
std::optional<AccountEntry> OwnAccount();

// The full name in a GECOS field: its first comma-separated field, trimmed
// ("" when there is none).
std::string FullNameFromGecos(std::string_view gecos);

// The login name: the account's name, else $USER, else $LOGNAME (either may be
// null), else "".
std::string LoginNameFrom(const std::optional<AccountEntry>& account, const char* user, const char* logname);

// The full name from the account when it has one, else the login name.
std::string PupilNameFrom(const std::optional<AccountEntry>& account, std::string_view login);

// The same for the running program.
std::string LoginName();
std::string PupilName();

}  // namespace records
