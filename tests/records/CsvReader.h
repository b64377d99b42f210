// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An RFC 4180 reader for the tests, written apart from the journal's writer so
// that the two do not share a mistake. Strict: every record ends in CRLF (the
// last one too), a quote may only stand in a quoted field, doubled, and a
// quoted field ends right before a comma or the record's end.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

struct CsvText {
    bool ok = true;
    std::string error;                              // what was wrong, and where
    std::vector<std::vector<std::string>> records;  // the complete records read
    std::size_t completeEnd = 0;                    // where the last complete record ends
};

inline CsvText ReadCsv(std::string_view text) {
    CsvText out;
    std::size_t pos = 0;
    const auto fail = [&](const std::string& what) {
        out.ok = false;
        out.error =
            what + " at byte " + std::to_string(pos) + " (record " + std::to_string(out.records.size() + 1) + ")";
        return out;
    };
    while (pos < text.size()) {
        std::vector<std::string> record;
        for (;;) {
            std::string field;
            if (pos < text.size() && text[pos] == '"') {
                ++pos;
                for (;;) {
                    if (pos >= text.size()) return fail("quoted field not closed");
                    if (text[pos] == '"') {
                        if (pos + 1 < text.size() && text[pos + 1] == '"') {
                            field += '"';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        break;
                    }
                    const std::size_t quote = std::min(text.find('"', pos), text.size());
                    field.append(text.substr(pos, quote - pos));
                    pos = quote;
                }
            } else {
                while (pos < text.size() && text[pos] != ',' && text[pos] != '\r') {
                    if (text[pos] == '"') return fail("quote inside an unquoted field");
                    if (text[pos] == '\n') return fail("bare LF");
                    field += text[pos++];
                }
            }
            record.push_back(std::move(field));
            if (pos >= text.size()) return fail("record without CRLF");
            if (text[pos] == ',') {
                ++pos;
                continue;
            }
            if (text.substr(pos, 2) == "\r\n") {
                pos += 2;
                break;
            }
            if (text[pos] == '\r' && pos + 1 == text.size()) return fail("record without CRLF");
            return fail("unexpected character after a field");
        }
        out.records.push_back(std::move(record));
        out.completeEnd = pos;
    }
    return out;
}
