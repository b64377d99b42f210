// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/Csv.h"

#include <algorithm>

namespace records {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string CsvField(std::string_view field) {
    // The empty check comes first because front() and back() need at least one character; an empty
    // field is therefore written as nothing at all, not as a pair of quotes.
    const bool quoted = field.find_first_of(",\"\r\n") != std::string_view::npos ||
                        (!field.empty() && (IsBlank(field.front()) || IsBlank(field.back())));
    if (!quoted) return std::string(field);
    std::string out = "\"";
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string CsvRecord(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        out += CsvField(fields[i]);
    }
    out += "\r\n";
    return out;
}

std::optional<CsvLine> ReadCsvLine(std::string_view line) {
    CsvLine out;
    std::size_t pos = 0;
    for (;;) {
        std::string field;
        bool quoted = false;
        if (pos < line.size() && line[pos] == '"') {
            quoted = true;
            ++pos;
            for (;;) {
                // For the line "a""b",c the first pass finds the quote at 2 and appends a; the
                // quote at 3 makes it a doubled one, so a single quote is added and the search
                // resumes at 4. The next pass appends b, and the comma at 6 ends the quoted part.
                const std::size_t quote = line.find('"', pos);
                if (quote == std::string_view::npos) return std::nullopt;
                field.append(line.substr(pos, quote - pos));
                pos = quote + 1;
                if (pos < line.size() && line[pos] == '"') {
                    field += '"';
                    ++pos;
                    continue;
                }
                break;
            }
        }
        // Without a further comma, find gives npos, which min turns into the line's end, so the
        // last field takes the rest. A CR or LF still on the line would join that field.
        const std::size_t comma = std::min(line.find(',', pos), line.size());
        if (comma > pos) quoted = false;  // text after the closing quote: not a quoted field
        field.append(line.substr(pos, comma - pos));
        out.fields.push_back(std::move(field));
        out.lastQuoted = quoted;
        // A comma as the last character leads to one more round, so "a," gives two fields, the
        // second empty; an empty line gives one empty field.
        if (comma == line.size()) return out;
        pos = comma + 1;
    }
}

}  // namespace records
