// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A sentence's template filled in with its arguments.
#include "i18n/Message.h"

#include <gtest/gtest.h>

namespace {

TEST(Fill, PutsEachArgumentWhereItsNumberIs) {
    struct Case {
        const char* pattern;
        std::vector<std::string> arguments;
        const char* filled;
    } const cases[] = {
        {"Uždavinio Nr.%1.  Pakartojimai %2.", {"3", "1"}, "Uždavinio Nr.3.  Pakartojimai 1."},
        {"%2 of %1", {"10", "4"}, "4 of 10"},     // a translation may put them in another order
        {"%1%1", {"7"}, "77"},                    // or use one twice
        {"100% %3 %x %", {"a"}, "100% %3 %x %"},  // no such argument: left as it is
        {"%1", {"%2"}, "%2"},                     // an argument is not filled in again
        {"", {"1"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(i18n::Fill(c.pattern, c.arguments), c.filled) << c.pattern;
    EXPECT_EQ((i18n::Message{"drill", "Pažymys  %1", {"9"}}.Lithuanian()), "Pažymys  9");
}

}  // namespace
