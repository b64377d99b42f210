// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's decimal conversions, in both directions.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace drill {

// An optional sign followed by one or more decimal digits, within the 32-bit
// range; anything else (blanks, other notations, an empty text) is refused.
std::optional<int32_t> ParseInt32(std::string_view text);

// What ParseInt32 reads, without its range: an optional sign and the decimal
// digits of the value, leading zeros gone (none for zero). Nothing for text
// that is not a sign and one or more decimal digits.
struct SignedDigits {
    bool negative = false;
    std::string_view digits;  // most significant first
};
std::optional<SignedDigits> ReadSignedDigits(std::string_view text);

// The text of the error box shown when typed text is not a whole number:
// "'%s' is not a valid integer value." A very long refused text is cut short
// with "…" so that the box stays readable and quick to lay out.
std::string NotAnIntegerMessage(std::string_view refused);

}  // namespace drill
