// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/IntegerText.h"

#include <gtest/gtest.h>

namespace {

// Checks the strict reading of typed text as a 32-bit integer and the message shown when that
// fails. The parser takes an optional sign followed by decimal digits and returns no value for
// everything else, including numbers outside the range, so a caller can tell a refusal from 0. The
// message quotes the refused text, shortened when it is long.
TEST(ParseInt32, AcceptsSignAndDigitsWithinRangeOnly) {
    // clang-format off
    const std::pair<const char*, std::optional<int32_t>> cases[] = {
        {"0", 0},         {"45", 45},         {"+45", 45},      {"-5", -5},
        {"0101", 101},    {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"99999999999999999999", std::nullopt},
        {"", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt}, {" 45", std::nullopt},
        {"45 ", std::nullopt}, {"1a", std::nullopt}, {"$FF", std::nullopt}, {"0x1F", std::nullopt},
        {"4 5", std::nullopt}, {"--5", std::nullopt}, {"١٢", std::nullopt},
    };
    // clang-format on
    for (const auto& [text, value] : cases) EXPECT_EQ(drill::ParseInt32(text), value) << '"' << text << '"';
    // The explicit length 3 keeps the zero byte inside the text; without it the view would end at
    // "4", which is a valid number. The literal is split because "\05" would be read as one octal
    // escape.
    EXPECT_EQ(drill::ParseInt32(std::string_view("4\0"
                                                 "5",
                                                 3)),
              std::nullopt);
}

TEST(NotAnIntegerMessage, QuotesTheRefusedTextAndShortensLongOnes) {
    EXPECT_EQ(drill::NotAnIntegerMessage("1a"), "'1a' is not a valid integer value.");
    EXPECT_EQ(drill::NotAnIntegerMessage(""), "'' is not a valid integer value.");
    const std::string longText(1 << 20, 'x');
    const std::string message = drill::NotAnIntegerMessage(longText);
    // A megabyte of input must still give a message short enough for a box.
    EXPECT_LT(message.size(), 300u);
    EXPECT_EQ(message.substr(0, 4), "'xxx");
    EXPECT_NE(message.find("…' is not a valid integer value."), std::string::npos);
    // A cut never splits a multi-byte letter.
    const std::string letters = [] {
        std::string s;
        for (int i = 0; i < 300; ++i) s += "ž";
        return s;
    }();
    const std::string cut = drill::NotAnIntegerMessage(letters);
    // The first "ž…" must stand exactly where the fixed ending begins. A stray half of a letter
    // before the ellipsis would break the pair, and the search would find nothing.
    EXPECT_EQ(cut.find("ž…"), cut.size() - std::string("ž…' is not a valid integer value.").size());
}

// The box quotes up to 200 bytes whole; "…" marks a text that was really cut.
TEST(NotAnIntegerMessage, CutsOnlyPastTwoHundredBytes) {
    const struct {
        std::size_t bytes;
        std::size_t quoted;
        bool cut;
    } rows[] = {{199, 199, false}, {200, 200, false}, {201, 200, true}};
    for (const auto& row : rows) {
        const std::string message = drill::NotAnIntegerMessage(std::string(row.bytes, '7'));
        // At 201 bytes the last one is dropped and the ellipsis takes its place.
        const std::string tail = std::string(row.cut ? "…" : "") + "' is not a valid integer value.";
        EXPECT_EQ(message, "'" + std::string(row.quoted, '7') + tail) << row.bytes << " bytes";
    }
}

}  // namespace
