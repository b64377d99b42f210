// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CSV fields and records, and one line read back.

#include "records/Csv.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// One CsvField check: the raw value, and the exact characters expected for it, enclosing quotes
// included.
struct FieldCase {
    std::string text, written;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of FieldCase. PrintToString escapes control characters, which keeps a value with CR, LF or a tab
// readable in a failure message.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.text); }

class CsvFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFields, QuotedOnlyWhenNeeded) { EXPECT_EQ(records::CsvField(GetParam().text), GetParam().written); }

// A comma, a quote, CR, LF, or blank space at an end of the value brings quotes; a space inside
// ("a b") does not. Quotes within are doubled, so 5" is written "5""" and a lone quote becomes
// four.
INSTANTIATE_TEST_SUITE_P(Table, CsvFields,
                         ::testing::Values(FieldCase{"1010", "1010"}, FieldCase{"", ""},
                                           FieldCase{"Mokomės", "Mokomės"}, FieldCase{"a b", "a b"},
                                           FieldCase{"a,b", "\"a,b\""}, FieldCase{"5\"", "\"5\"\"\""},
                                           FieldCase{"\"", "\"\"\"\""}, FieldCase{"a\r\nb", "\"a\r\nb\""},
                                           FieldCase{"a\nb", "\"a\nb\""}, FieldCase{"a\rb", "\"a\rb\""},
                                           FieldCase{" 7", "\" 7\""}, FieldCase{"7 ", "\"7 \""},
                                           FieldCase{"\t7", "\"\t7\""}));

TEST(CsvRecords, SeparateByCommasAndEndInCrLf) {
    // Four fields need three commas, so the empty last field shows only as the comma right before
    // CRLF.
    EXPECT_EQ(records::CsvRecord({"a", "", "b,c", ""}), "a,,\"b,c\",\r\n");
    EXPECT_EQ(records::CsvRecord({}), "\r\n");
}

struct LineCase {
    const char* name;
    std::string line;
    std::optional<std::vector<std::string>> fields;  // none: a quoted field left open
    // True only when the closing quote of the last field ends the line: x,"" gives true, while
    // c,"a"b gives false. Not compared when fields is none.
    bool lastQuoted = false;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class CsvLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(CsvLines, ReadAsASpreadsheetReadsThem) {
    const LineCase& c = GetParam();
    const std::optional<records::CsvLine> read = records::ReadCsvLine(c.line);
    // Must stop the test on a mismatch, because both optionals are dereferenced below.
    ASSERT_EQ(read.has_value(), c.fields.has_value());
    if (!read) return;
    EXPECT_EQ(read->fields, *c.fields);
    EXPECT_EQ(read->lastQuoted, c.lastQuoted);
}

using Fields = std::vector<std::string>;

// An empty line is one empty field, not zero fields. In a,"b"" the final two quotes are one
// literal quote, so the field is still open. The case names become test names and must be unique,
// with only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, CsvLines,
    ::testing::Values(LineCase{"empty", "", Fields{""}}, LineCase{"plain", "a,b", Fields{"a", "b"}},
                      LineCase{"empty_last", "a,", Fields{"a", ""}}, LineCase{"commas", ",,", Fields{"", "", ""}},
                      LineCase{"quoted_comma", "\"a,b\",c", Fields{"a,b", "c"}},
                      LineCase{"doubled_quote_last", "x,\"a\"\"b\"", Fields{"x", "a\"b"}, true},
                      LineCase{"quoted_empty_last", "x,\"\"", Fields{"x", ""}, true},
                      LineCase{"quoted_cr", "\"a\rb\"", Fields{"a\rb"}, true},
                      // A quote typed into a cell is a character of it.
                      LineCase{"stray_quote", "12,(pagal 5\" skalę),3", Fields{"12", "(pagal 5\" skalę)", "3"}},
                      LineCase{"text_after_closing_quote", "\"a\"b,c", Fields{"ab", "c"}},
                      LineCase{"text_after_closing_quote_last", "c,\"a\"b", Fields{"c", "ab"}, false},
                      LineCase{"open_quote", "a,\"b,c", std::nullopt},
                      LineCase{"open_after_doubled_quote", "a,\"b\"\"", std::nullopt},
                      LineCase{"lone_quote", "\"", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Each field the writer quotes comes back as it was written, in any company.
TEST(CsvLines, GiveBackWhatTheWriterWroteOnOneLine) {
    // No value holds LF, since ReadCsvLine is given a single line.
    const Fields fields{"", "a,b", "\"", "\"\"", " 7", "7 ", "5\" skalę", "a\rb", "=1+1", ","};
    // Each pass drops one more field from the front, so every value is once the first on its line
    // and the last pass has "," alone.
    for (std::size_t from = 0; from < fields.size(); ++from) {
        const Fields some(fields.begin() + static_cast<std::ptrdiff_t>(from), fields.end());
        std::string line = records::CsvRecord(some);
        // Cuts off the CRLF that CsvRecord ends with.
        line.resize(line.size() - 2);
        const std::optional<records::CsvLine> read = records::ReadCsvLine(line);
        ASSERT_TRUE(read) << line;
        EXPECT_EQ(read->fields, some) << line;
    }
}

}  // namespace
