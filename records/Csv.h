// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// CSV as RFC 4180 writes it: fields, and records ending in CRLF; and one line read back.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace records {

// A field, quoted when it holds a comma, a quote, CR or LF, or starts or ends with a blank;
// quotes inside are doubled.
std::string CsvField(std::string_view field);

// A record ending in CRLF.
std::string CsvRecord(const std::vector<std::string>& fields);

// One line of CSV as a spreadsheet reads it: a field that starts with a quote runs to its
// closing quote (doubled quotes inside are one), anything after that up to the comma is kept
// as it is; in any other field a quote is an ordinary character. None when a quoted field is
// still open at the line's end.
struct CsvLine {
    std::vector<std::string> fields;
    bool lastQuoted = false;  // whether the last field was closed by a quote
};
std::optional<CsvLine> ReadCsvLine(std::string_view line);

}  // namespace records
