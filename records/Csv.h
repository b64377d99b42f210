// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// CSV as RFC 4180 writes it: fields, records ending in CRLF, and where the complete records of a
// text end, so that a torn last record can be told and cut off.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace records {

// A field, quoted when it holds a comma, a quote, CR or LF, or starts or ends with a blank;
// quotes inside are doubled.
std::string CsvField(std::string_view field);

// A record ending in CRLF.
std::string CsvRecord(const std::vector<std::string>& fields);

// Whether `size` bytes hold an odd number of quotes, given that those before them did
// (`odd`); eight bytes at a time, as this runs over a whole file.
bool OddQuotes(const char* data, std::size_t size, bool odd);

// Follows the quotes of a CSV text fed in pieces and remembers where the last record that is
// complete so far ends: after a line end outside quotes.
class CompleteRecordsScan {
public:
    void Feed(const char* data, std::size_t size);
    std::uint64_t CompleteEnd() const { return completeEnd_; }

private:
    bool inQuotes_ = false;
    std::uint64_t offset_ = 0;
    std::uint64_t completeEnd_ = 0;
};

// The length of the longest prefix of `content` that ends at a complete record: after a line
// end outside quotes (quotes counted from the start). A line end is CRLF as written here; a
// bare LF also ends a record, so that a file saved by an editor with LF line ends is never
// taken for torn.
std::size_t CompleteRecordsEnd(std::string_view content);

}  // namespace records
