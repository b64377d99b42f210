// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CSV fields and records, and where the complete records of a text end.

#include "records/Csv.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Checks how text is quoted and joined into CSV records, and how far a text consists of complete
// ones. Two tables drive parameterised tests, one giving a field and its written form, the other a
// text and the offset where its last complete record ends. The remaining tests check a
// quote-parity count against a byte-by-byte loop, and a scan fed in two pieces against one call
// over the whole text.
struct FieldCase {
    std::string text, written;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.text); }

class CsvFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFields, QuotedOnlyWhenNeeded) { EXPECT_EQ(records::CsvField(GetParam().text), GetParam().written); }

// A comma, quote, CR, LF or an outer space or tab forces quotes; an inner space does not. A quote
// is also doubled, so the two bytes 5" become the six bytes "5""".
INSTANTIATE_TEST_SUITE_P(Table, CsvFields,
                         ::testing::Values(FieldCase{"1010", "1010"}, FieldCase{"", ""},
                                           FieldCase{"Mokomės", "Mokomės"}, FieldCase{"a b", "a b"},
                                           FieldCase{"a,b", "\"a,b\""}, FieldCase{"5\"", "\"5\"\"\""},
                                           FieldCase{"\"", "\"\"\"\""}, FieldCase{"a\r\nb", "\"a\r\nb\""},
                                           FieldCase{"a\nb", "\"a\nb\""}, FieldCase{"a\rb", "\"a\rb\""},
                                           FieldCase{" 7", "\" 7\""}, FieldCase{"7 ", "\"7 \""},
                                           FieldCase{"\t7", "\"\t7\""}));

TEST(CsvRecords, SeparateByCommasAndEndInCrLf) {
    EXPECT_EQ(records::CsvRecord({"a", "", "b,c", ""}), "a,,\"b,c\",\r\n");
    // A record without fields is still a line end, not an empty string.
    EXPECT_EQ(records::CsvRecord({}), "\r\n");
}

struct EndCase {
    const char* name;
    std::string text;
    std::size_t completeEnd;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class CompleteEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(CompleteEnds, AfterTheLastLineEndOutsideQuotes) {
    EXPECT_EQ(records::CompleteRecordsEnd(GetParam().text), GetParam().completeEnd);
}

// The offset lies just past the line end. In torn, a,b and CRLF take 5 bytes and the unfinished c,
// is left out. A bare LF ends a record but a bare CR does not, and a line end inside an open quote
// does not count, so line_end_in_quotes stays at 3.
INSTANTIATE_TEST_SUITE_P(Table, CompleteEnds,
                         ::testing::Values(EndCase{"empty", "", 0}, EndCase{"whole", "a,b\r\nc,d\r\n", 10},
                                           EndCase{"torn", "a,b\r\nc,", 5}, EndCase{"cr_only", "a,b\r", 0},
                                           EndCase{"bare_lf", "a\nb\n", 4},
                                           EndCase{"line_end_in_quotes", "a\r\n\"b\r\n", 3},
                                           EndCase{"quoted_line_end_closed", "\"a\r\nb\"\r\n", 8},
                                           EndCase{"doubled_quote", "\"\"\"\"\r\nx", 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// The quote count eight bytes at a time against a plain count, over every length and offset
// of texts thick with quotes and with bytes one bit away from a quote (0x23, 0x20, 0xa2).
TEST(OddQuotes, AgreesWithCountingOneByOne) {
    // The fixed seed gives the same text on each run, so a failure can be repeated.
    std::mt19937 random(7);
    const char alphabet[] = {'"', '"', '"', 'a', '\n', '\x23', '\x20', '\xa2', '\0', ','};
    std::string text;
    for (int i = 0; i < 200; ++i) text += alphabet[random() % sizeof alphabet];
    // Nine consecutive starts cover each alignment to eight bytes, wherever the string's buffer
    // begins.
    for (std::size_t from = 0; from < 9; ++from)
        for (std::size_t size = 0; from + size <= text.size(); ++size)
            for (const bool before : {false, true}) {
                // The parity carried in from earlier text is the starting value, and each quote
                // flips it.
                bool odd = before;
                for (std::size_t i = from; i < from + size; ++i) odd ^= text[i] == '"';
                ASSERT_EQ(records::OddQuotes(text.data() + from, size, before), odd) << from << "+" << size;
            }
}

// Fed in pieces, the scan finds the end a whole scan finds.
TEST(CompleteRecordsScan, PiecesMakeNoDifference) {
    const std::string text = "a,\"b\r\n\"\"c\"\r\nd\r\n\"e";
    // The cuts include both ends, where one piece is empty, 7 between the doubled quotes and 11
    // between CR and LF.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        records::CompleteRecordsScan scan;
        scan.Feed(text.data(), cut);
        scan.Feed(text.data() + cut, text.size() - cut);
        EXPECT_EQ(scan.CompleteEnd(), records::CompleteRecordsEnd(text)) << cut;
    }
    // The open field "e is the last two bytes, so the end is 15 of 17.
    EXPECT_EQ(records::CompleteRecordsEnd(text), text.size() - 2);
}

}  // namespace
