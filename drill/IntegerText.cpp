// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/IntegerText.h"

namespace drill {

namespace {
// How much of a refused text the error box quotes.
constexpr std::size_t kQuotedBytes = 200;
}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return std::nullopt;
    // Accumulate as a negative number so that -2147483648 fits.
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 - (c - '0');
        if (value < INT32_MIN) return std::nullopt;
    }
    if (!negative) {
        if (value < -int64_t{INT32_MAX}) return std::nullopt;
        value = -value;
    }
    return static_cast<int32_t>(value);
}

std::optional<SignedDigits> ReadSignedDigits(std::string_view text) {
    SignedDigits read;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        read.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    const std::size_t first = text.find_first_not_of('0');
    read.digits = first == std::string_view::npos ? std::string_view{} : text.substr(first);
    return read;
}

std::string NotAnIntegerMessage(std::string_view refused) {
    std::string quoted;
    if (refused.size() <= kQuotedBytes) {
        quoted = refused;
    } else {
        std::size_t cut = kQuotedBytes;
        // Do not split a UTF-8 sequence: back up to the start of a character.
        while (cut > 0 && (static_cast<unsigned char>(refused[cut]) & 0xC0) == 0x80) --cut;
        quoted = std::string(refused.substr(0, cut)) + "…";
    }
    return "'" + quoted + "' is not a valid integer value.";
}

}  // namespace drill
