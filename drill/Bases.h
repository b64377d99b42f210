// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Everything the program says about a base, one row per base: the prompts of
// tests 1 and 2, the results' "converted to/from" words, the hint's box for a
// digit the base does not have, and the table of its powers in the reference
// panel with the panel's height. Positions 1-10 of tests 1 and 2 work in the
// bases 2, 2, 2, 2, 2, 4, 8, 9, 16, 16.

#include <string_view>

namespace drill {

struct BaseWords {
    int base;
    std::string_view intoBasePrompt;  // test 1, Label1
    std::string_view fromBasePrompt;  // test 2, Label1
    std::string_view convertedTo;     // test 1, results column 5
    std::string_view convertedFrom;   // test 2, results column 5
    std::string_view digitBox;        // the hint's box for a digit the base does not have
    std::string_view powersTable;     // Label9: one line per carriage return
    int panelHeight;                  // Panel2 while that table is shown
};

// The base a position of tests 1 and 2 works in; 0 outside positions 1..10.
int BaseOfPosition(int position);

// The row of a position of tests 1 and 2; nullptr outside positions 1..10.
const BaseWords* WordsAtPosition(int position);

}  // namespace drill
