// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aids/ReferencePanel.h"

#include <string_view>

#include "drill/Bases.h"
#include "i18n/Marked.h"

namespace aids {

namespace {

// Test 3's table: the binary numerals 0 to 15, exactly as Label9 shows them in
// its monospaced font, one line per carriage return. The power tables of tests
// 1 and 2 stand with the rest of each base's words (drill/Bases.cpp).
//: The binary numerals 0-15, one a line, lines ended by \r; in a monospaced font, 20
//: characters a line fit the panel.
constexpr std::string_view kBinaryNumerals = RADIKSA_TEXT("aids",
                                                          "0  dvejetainėje    0\r"
                                                          "1  dvejetainėje    1\r"
                                                          "2  dvejetainėje   10\r"
                                                          "3  dvejetainėje   11\r"
                                                          "4  dvejetainėje  100\r"
                                                          "5  dvejetainėje  101\r"
                                                          "6  dvejetainėje  110\r"
                                                          "7  dvejetainėje  111\r"
                                                          "8  dvejetainėje 1000\r"
                                                          "9  dvejetainėje 1001\r"
                                                          "10 dvejetainėje 1010\r"
                                                          "11 dvejetainėje 1011\r"
                                                          "12 dvejetainėje 1100\r"
                                                          "13 dvejetainėje 1101\r"
                                                          "14 dvejetainėje 1110\r"
                                                          "15 dvejetainėje 1111");

constexpr int kBinaryNumeralsHeight = 280;

ReferencePanelView View(std::string_view table, int height, const char* context) {
    return {std::string(table), height, context};
}

}  // namespace

std::optional<ReferencePanelView> SetReferencePanel(const drill::DrillState& state) {
    // Test 3 always works in binary, whatever the position.
    if (state.TestKind == drill::kBinaryArithmeticTest)
        return View(kBinaryNumerals, kBinaryNumeralsHeight, i18n::kAids);
    if (state.TestKind != drill::kIntoBaseTest && state.TestKind != drill::kFromBaseTest) return std::nullopt;

    // Tests 1 and 2: the powers of the position's base. Past the tenth
    // position (the press that leads to the results) the last table stays.
    const drill::BaseWords* words = drill::WordsAtPosition(state.ProblemNo);
    if (!words) return std::nullopt;
    return View(words->powersTable, words->panelHeight, i18n::kDrill);
}

}  // namespace aids
