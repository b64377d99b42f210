// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every password hidden in what the delivery reports: the connection string's, and any in the
// text itself.

#include "delivery/Passwords.h"

#include <gtest/gtest.h>

namespace {

struct MaskCase {
    const char* text;
    const char* conninfo;
    const char* masked;
};

class Masking : public ::testing::TestWithParam<MaskCase> {};

TEST_P(Masking, HidesEveryPassword) {
    EXPECT_EQ(delivery::MaskPasswords(GetParam().text, GetParam().conninfo), GetParam().masked);
}

INSTANTIATE_TEST_SUITE_P(Table, Masking,
                         ::testing::Values(
                             // a password the connection string gives, wherever it shows
                             MaskCase{"failed: s3cret!", "host=db password=s3cret!", "failed: ********"},
                             MaskCase{"at postgresql://lab:pa%20ss@db/radiksa", "postgresql://lab:pa%20ss@db/radiksa",
                                      "at postgresql://lab:********@db/radiksa"},
                             MaskCase{"x", "postgresql://lab:pw@db/radiksa?sslmode=require", "x"},
                             // key=value and URI forms in the text itself, quoted or not
                             MaskCase{"host=db password=abc user=x", "", "host=db password=******** user=x"},
                             MaskCase{"password = 'a b\\'c' user=x", "", "password = ******** user=x"},
                             MaskCase{"postgresql://db/r?user=x&password=abc&sslmode=require", "",
                                      "postgresql://db/r?user=x&password=********&sslmode=require"},
                             MaskCase{"postgres://u:p@h", "", "postgres://u:********@h"},
                             // nothing else is touched
                             MaskCase{"password authentication failed for user \"pupil\"",
                                      "password=", "password authentication failed for user \"pupil\""},
                             MaskCase{"postgresql://db:5432/radiksa", "", "postgresql://db:5432/radiksa"},
                             MaskCase{"unterminated quoted string in connection info string", "password='x",
                                      "unterminated quoted string in connection info string"}));

}  // namespace
