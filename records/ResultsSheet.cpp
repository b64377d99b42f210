// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/ResultsSheet.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace records {

namespace {

// Gathers the results of a test into a Sheet and renders it as tab-separated text, an HTML
// fragment or a whole HTML page. MakeSheet tidies the caption and the tooltip; the renderers only
// read the sheet and do their own escaping, AppendTabCell for the tabbed text and EscapeHtml for
// HTML, so the sheet must hold plain, unescaped text. The functions at the end find the pupil's
// login and full name in the password database, with the environment as the fallback for the
// login.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// One cell of the tab-separated text.
void AppendTabCell(std::string& out, std::string_view cell) {
    // Excel and LibreOffice read a pasted field that starts with a quote as a
    // quoted field, which may run over tabs and lines; quoting it keeps it whole.
    const bool quoted = !cell.empty() && cell.front() == '"';
    if (quoted) out += '"';
    // A tab or line break would split the cell, so each becomes one space. Quotes are doubled only
    // in a quoted cell: "a"b comes out as """a""b", while 5" stays as it is.
    for (const char c : cell) {
        if (c == '\t' || c == '\r' || c == '\n')
            out += ' ';
        else if (c == '"' && quoted)
            out += "\"\"";
        else
            out += c;
    }
    if (quoted) out += '"';
}

// 0..99 as two digits.
std::string TwoDigits(int n) { return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)}; }

// Both HTML forms share this grid. Row 0 becomes the heading cells, and each cell is escaped, so a
// "<" in an answer shows as text.
std::string HtmlGrid(const Sheet& sheet) {
    std::string out = "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">\n";
    for (int r = 0; r < drill::kGridRows; ++r) {
        const char* tag = r == 0 ? "th" : "td";
        out += "<tr>";
        for (int c = 0; c < drill::kGridColumns; ++c) {
            out += '<';
            out += tag;
            out += '>';
            out += EscapeHtml(sheet.cells[r][c]);
            out += "</";
            out += tag;
            out += '>';
        }
        out += "</tr>\n";
    }
    out += "</table>\n";
    return out;
}

// A paragraph that keeps the text's runs of blanks, as the window shows them.
std::string Paragraph(std::string_view text, bool bold = false) {
    std::string out = "<p style=\"white-space: pre-wrap\">";
    if (bold) out += "<b>";
    out += EscapeHtml(text);
    if (bold) out += "</b>";
    out += "</p>\n";
    return out;
}

}  // namespace

// "&Testas" gives "Testas" and "A&&B" gives "A&B"; a single mark at the very end is dropped.
std::string CaptionWithoutAccelerator(std::string_view caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // The mark stands before the underlined letter; a doubled mark is the letter "&".
        if (caption[i] == '&' && ++i == caption.size()) break;
        out += caption[i];
    }
    return out;
}

// Only spaces and tabs are cut, and only at the ends; a text of nothing but blanks gives "".
std::string TrimBlanks(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

// The program field is not set here, so it keeps the value a new Sheet starts with.
Sheet MakeSheet(std::string_view caption, std::string_view tooltip, std::string_view mode, std::string dateTime,
                std::string pupil, const drill::ResultsView& results) {
    Sheet sheet;
    sheet.test = CaptionWithoutAccelerator(caption);
    sheet.testTooltip = TrimBlanks(tooltip);
    sheet.mode = std::string(mode);
    sheet.dateTime = std::move(dateTime);
    sheet.pupil = std::move(pupil);
    sheet.cells = results.cells;
    sheet.gradeLine = results.gradeLine;
    return sheet;
}

// tm counts years from 1900 and months from 0: tm_year 126, tm_mon 2, tm_mday 5 at 9:07 gives
// "2026-03-05 09:07".
std::string SheetDateText(const std::tm& local) {
    return std::to_string(local.tm_year + 1900) + "-" + TwoDigits(local.tm_mon + 1) + "-" + TwoDigits(local.tm_mday) +
           " " + TwoDigits(local.tm_hour) + ":" + TwoDigits(local.tm_min);
}

std::string SheetAsTabSeparated(const Sheet& sheet) {
    std::string out;
    for (const auto& row : sheet.cells) {
        for (int c = 0; c < drill::kGridColumns; ++c) {
            if (c > 0) out += '\t';
            AppendTabCell(out, row[c]);
        }
        out += '\n';
    }
    // The grade line follows the grid as a row with one cell, under the same quoting rules.
    AppendTabCell(out, sheet.gradeLine);
    out += '\n';
    return out;
}

std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // One pass over the input, so the "&" of an entity just added is not escaped again.
        // Escaping both kinds of quote makes the result fit an attribute value too. The bytes of a
        // multibyte UTF-8 letter never equal these characters and pass through unchanged.
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string SheetAsHtmlTable(const Sheet& sheet) {
    // The charset goes first because the fragment has no page around it to say that its bytes are
    // UTF-8.
    return "<meta charset=\"utf-8\">\n" + HtmlGrid(sheet) + Paragraph(sheet.gradeLine);
}

std::string SheetAsHtmlPage(const Sheet& sheet) {
    std::string test = sheet.test;
    // The tooltip is added to the test's paragraph only; the page title uses the caption alone.
    if (!sheet.testTooltip.empty()) test += " " + sheet.testTooltip;
    std::string out =
        "<!DOCTYPE html>\n"
        "<html lang=\"lt\">\n<head>\n<meta charset=\"utf-8\">\n"
        // Runs of blanks in a pupil's answer stay as the grid showed them.
        "<style>td, th { white-space: pre-wrap; }</style>\n<title>";
    out += EscapeHtml(sheet.program + " – " + sheet.test);
    out += "</title>\n</head>\n<body>\n<h1>";
    out += EscapeHtml(sheet.program);
    out += "</h1>\n";
    out += Paragraph("Testas: " + test);
    out += Paragraph("Režimas: " + sheet.mode);
    out += Paragraph("Data: " + sheet.dateTime);
    out += Paragraph("Mokinys: " + sheet.pupil);
    out += HtmlGrid(sheet);
    out += Paragraph(sheet.gradeLine, true);
    out += "</body>\n</html>\n";
    return out;
}

std::string PdfFileName(int testKind, const std::tm& local) {
    // Hyphens stand where the sheet's date has a space and a colon, so the name has neither. Test
    // 2 at 9:07 on 5 March 2026 gives "radiksa-2-testas-2026-03-05-09-07.pdf"; the same test saved
    // twice within a minute gets the same name.
    return "radiksa-" + std::to_string(testKind) + "-testas-" + std::to_string(local.tm_year + 1900) + "-" +
           TwoDigits(local.tm_mon + 1) + "-" + TwoDigits(local.tm_mday) + "-" + TwoDigits(local.tm_hour) + "-" +
           TwoDigits(local.tm_min) + ".pdf";
}

std::optional<AccountEntry> OwnAccount() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no size to suggest; 1024 is then a first guess that the loop
    // enlarges.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    for (;;) {
        passwd entry{};
        passwd* found = nullptr;
        const int error = getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        // A lookup that succeeds but finds no entry returns 0 and leaves found null, so both are
        // checked.
        if (error != 0 || found == nullptr) return std::nullopt;
        return AccountEntry{entry.pw_name ? entry.pw_name : "", entry.pw_gecos ? entry.pw_gecos : ""};
    }
}

// Without a comma, find gives npos and substr keeps the whole field. " Full Name ,Room 3" gives
// "Full Name".
std::string FullNameFromGecos(std::string_view gecos) { return TrimBlanks(gecos.substr(0, gecos.find(','))); }

std::string LoginNameFrom(const std::optional<AccountEntry>& account, const char* user, const char* logname) {
    // An empty name counts as missing, here and for the two variables, so the next source is
    // tried.
    if (account && !account->name.empty()) return account->name;
    if (user && *user) return user;
    if (logname && *logname) return logname;
    return "";
}

std::string PupilNameFrom(const std::optional<AccountEntry>& account, std::string_view login) {
    std::string full = account ? FullNameFromGecos(account->gecos) : std::string();
    return full.empty() ? std::string(login) : full;
}

std::string LoginName() { return LoginNameFrom(OwnAccount(), std::getenv("USER"), std::getenv("LOGNAME")); }

std::string PupilName() {
    // One lookup serves both the full name and the login that replaces it, so the two come from
    // the same entry.
    const std::optional<AccountEntry> account = OwnAccount();
    return PupilNameFrom(account, LoginNameFrom(account, std::getenv("USER"), std::getenv("LOGNAME")));
}

}  // namespace records
