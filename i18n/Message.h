// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A sentence with numbers in it, kept whole for a translator: a marked template (Marked.h) with
// %1, %2, … where its arguments go. The plain modules return it; the window translates the
// template under its context and then fills it in, and the records and the tests take the
// Lithuanian sentence.

#include <string>
#include <string_view>
#include <vector>

namespace i18n {

struct Message {
    const char* context = "";
    const char* text = "";  // the Lithuanian template, marked with RADIKSA_TEXT
    std::vector<std::string> arguments{};

    // The sentence in Lithuanian: the template filled in.
    std::string Lithuanian() const;
};

// pattern with %1 … %9 replaced by arguments[0] … [8]; a % that is not followed by the number
// of an argument stays as it is.
std::string Fill(std::string_view pattern, const std::vector<std::string>& arguments);

}  // namespace i18n
