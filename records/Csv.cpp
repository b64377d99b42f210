// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/Csv.h"

#include <bit>
#include <cstring>

namespace records {

namespace {

// Writes CSV records field by field and finds where the last complete one ends. CompleteRecordsEnd
// first tries a quick parity count with OddQuotes and walks the text with CompleteRecordsScan only
// when that does not settle it.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string CsvField(std::string_view field) {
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

bool OddQuotes(const char* data, std::size_t size, bool odd) {
    constexpr std::uint64_t kQuotes = 0x2222222222222222u, kLow7 = 0x7f7f7f7f7f7f7f7fu;
    std::size_t i = 0;
    std::uint64_t marks = 0;  // the quotes' marks of all words, added without carry: their parity
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        const std::uint64_t x = word ^ kQuotes;  // a quote gives a zero byte
        // The high bit of each zero byte, exactly: no carry crosses a byte.
        marks ^= ~(((x & kLow7) + kLow7) | x | kLow7);
    }
    for (; i < size; ++i) odd ^= data[i] == '"';
    // XOR keeps the parity: two quotes at the same place in their words cancel, two at different
    // places leave two bits. The marks' parity then flips the one carried in and through the tail
    // loop.
    return odd != (std::popcount(marks) % 2 == 1);
}

void CompleteRecordsScan::Feed(const char* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        // A doubled quote inside a field flips the state twice and so leaves it as it was.
        if (data[i] == '"')
            inQuotes_ = !inQuotes_;
        else if (data[i] == '\n' && !inQuotes_)
            completeEnd_ = offset_ + i + 1;
    }
    // Moved on only after the loop, so that ends found in a later piece still count from the start
    // of the text.
    offset_ += size;
}

std::size_t CompleteRecordsEnd(std::string_view content) {
    if (!content.empty() && content.back() == '\n' && !OddQuotes(content.data(), content.size(), false))
        return content.size();
    // An unfinished tail is left out: "a\r\nb" gives 3.
    CompleteRecordsScan scan;
    scan.Feed(content.data(), content.size());
    return static_cast<std::size_t>(scan.CompleteEnd());
}

}  // namespace records
