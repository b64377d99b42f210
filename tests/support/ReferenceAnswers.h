// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The answer of a problem worked out again from what the pupil was shown,
// without the drill's own conversion: test 1 writes the decimal number in the
// position's base, test 2 reads the shown digits back into decimal, test 3
// adds or multiplies the two binary operands. Empty when what was shown is not
// a well-formed number (no digits, a leading zero, a digit outside the base,
// a small letter), which no generator may produce.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace reference {

inline int BaseOfPosition(int position) {
    constexpr int kByPosition[] = {0, 2, 2, 2, 2, 2, 4, 8, 9, 16, 16};
    return position >= 1 && position <= 10 ? kByPosition[position] : 0;
}

// Digits of a positive value, capitals for 10..15.
inline std::string InBase(int64_t value, int base) {
    char buffer[72];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, base);
    std::string text(buffer, end);
    for (char& c : text)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// A well-formed positive number in the base: digits of the base only, capital
// letters, no leading zero, at most 2^31 - 1. -1 otherwise.
inline int64_t ReadPositive(std::string_view text, int base) {
    if (text.empty() || text.front() == '0') return -1;
    int64_t value = 0;
    for (char c : text) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 99;
        if (digit >= base) return -1;
        value = value * base + digit;
        if (value > INT32_MAX) return -1;
    }
    return value;
}

inline std::string Answer(int testKind, int position, const std::string& shown, const std::string& second) {
    const int base = BaseOfPosition(position);
    if (base == 0) return {};
    switch (testKind) {
        case 1: {
            const int64_t n = ReadPositive(shown, 10);
            return n > 0 ? InBase(n, base) : std::string();
        }
        case 2: {
            const int64_t n = ReadPositive(shown, base);
            return n > 0 ? std::to_string(n) : std::string();
        }
        case 3: {
            const int64_t a = ReadPositive(shown, 2), b = ReadPositive(second, 2);
            if (a <= 0 || b <= 0) return {};
            return InBase(position <= 5 ? a + b : a * b, 2);
        }
        default: return {};
    }
}

}  // namespace reference
