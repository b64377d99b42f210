// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/Sheet.h"

#include "i18n/Message.h"

namespace records {

namespace {

// One cell of the tab-separated text.
void AppendTabCell(std::string& out, std::string_view cell) {
    // Excel and LibreOffice read a pasted field that starts with a quote as a
    // quoted field, which may run over tabs and lines; quoting it keeps it whole.
    const bool quoted = !cell.empty() && cell.front() == '"';
    if (quoted) out += '"';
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

Sheet MakeSheet(const drill::TestRecord& test, const drill::ResultsView& shown, std::string pupil) {
    Sheet sheet;
    sheet.test = test.testName;
    sheet.testDescription = test.testDescription;
    sheet.mode = std::string(drill::ModeName(test.mode));
    sheet.dateTime = TimeText(test.endedAt, TimeForm::kSheet);
    sheet.pupil = std::move(pupil);
    sheet.cells = shown.cells;
    sheet.gradeLine = shown.gradeLine.Lithuanian();
    return sheet;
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
    AppendTabCell(out, sheet.gradeLine);
    out += '\n';
    return out;
}

std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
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
    return "<meta charset=\"utf-8\">\n" + HtmlGrid(sheet) + Paragraph(sheet.gradeLine);
}

std::string SheetAsHtmlPage(const Sheet& sheet) {
    std::string test = sheet.test;
    if (!sheet.testDescription.empty()) test += " " + sheet.testDescription;
    std::string out =
        "<!DOCTYPE html>\n"
        "<html lang=\"" +
        EscapeHtml(sheet.language) +
        "\">\n<head>\n<meta charset=\"utf-8\">\n"
        // Runs of blanks in a pupil's answer stay as the grid showed them.
        "<style>td, th { white-space: pre-wrap; }</style>\n<title>";
    out += EscapeHtml(sheet.program + " – " + sheet.test);
    out += "</title>\n</head>\n<body>\n<h1>";
    out += EscapeHtml(sheet.program);
    out += "</h1>\n";
    out += Paragraph(i18n::Fill(sheet.testLine, {test}));
    out += Paragraph(i18n::Fill(sheet.modeLine, {sheet.mode}));
    out += Paragraph(i18n::Fill(sheet.dateLine, {sheet.dateTime}));
    out += Paragraph(i18n::Fill(sheet.pupilLine, {sheet.pupil}));
    out += HtmlGrid(sheet);
    out += Paragraph(sheet.gradeLine, true);
    out += "</body>\n</html>\n";
    return out;
}

i18n::Message PdfFileName(int testKind, const LocalTime& ended) {
    //: The file name a saved results sheet is offered under: %1 the test's number, %2 the
    //: time it ended. Letters, digits and dashes only.
    return {i18n::kRecords,
            RADIKSA_TEXT("records", "radiksa-%1-testas-%2.pdf"),
            {std::to_string(testKind), TimeText(ended, TimeForm::kFileName)}};
}

}  // namespace records
