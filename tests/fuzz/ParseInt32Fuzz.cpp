// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Decimal text into a 32-bit integer: every input is either refused or read to
// the value an independent reading gives, and the value written back in
// decimal is the input without its plus sign and leading zeros. The error box
// text of a refused input quotes it in the fixed frame.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "drill/IntegerText.h"

namespace {

// The canonical decimal form of an accepted text: sign only when negative, no
// leading zeros, "0" for every way of writing zero.
std::string Canonical(std::string_view text) {
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    if (text == "0") return "0";
    return (negative ? "-" : "") + std::string(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<int32_t> value = drill::ParseInt32(text);
    const std::optional<int32_t> reference = fuzz::ReferenceDecimal(text);

    fuzz::Require(value.has_value() == reference.has_value(), "accepted exactly when the reference accepts", text);
    if (value) {
        fuzz::Require(*value == *reference, "the value the reference reads", text);
        fuzz::Require(std::to_string(*value) == Canonical(text), "written back, the text without sign and zeros", text);
    } else {
        fuzz::CheckNotAnIntegerMessage(drill::NotAnIntegerMessage(text), text);
    }
    return 0;
}
