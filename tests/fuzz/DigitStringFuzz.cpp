// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ToDigitString over the whole 32-bit range and every base the drill uses:
// the digit string read back gives the number, has no leading zero and only
// capital letters, the buffer holds the digits units first and nothing is
// written past it or into any other field.
//
// Input: four bytes of the value (little-endian), a shorter input padded with
// zeros; each value is written in all five bases.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "FuzzSupport.h"
#include "drill/DigitString.h"

namespace {

void Check(int32_t value, int base) {
    auto guarded = std::make_unique<fuzz::GuardedState>();
    drill::DrillState& s = guarded->state;
    fuzz::FillWithMarkers(s);
    const drill::DrillState before = s;

    int32_t source = value;
    drill::ToDigitString(s, source, base);
    guarded->CheckGuards();
    const std::string detail = std::to_string(value) + " in base " + std::to_string(base);

    if (value <= 0) {
        fuzz::Require(s.AnswerText.empty(), "0 or less gives the empty text", detail);
        fuzz::Require(source == value, "0 or less stays as it was", detail);
        fuzz::RequireUnchangedExcept(before, s, {.answerText = true});
        return;
    }

    fuzz::RequireUnchangedExcept(before, s, {.digits = true, .answerText = true});
    fuzz::Require(source == 0, "the source is consumed", detail);
    const std::string& text = s.AnswerText;
    fuzz::Require(!text.empty() && text.front() != '0', "a positive value has digits and no leading zero", detail);
    uint64_t readBack = 0;
    for (char c : text) {
        const int digit = fuzz::DigitValue(c);
        fuzz::Require(digit >= 0 && digit < base, "only digits of the base, letters in capitals", detail + " " + text);
        readBack = readBack * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    }
    fuzz::Require(readBack == static_cast<uint64_t>(value), "the text read back gives the number", detail + " " + text);
    // The buffer: units first, as far as it reaches; slots above the digits untouched.
    const int n = static_cast<int>(text.size());
    for (int k = 1; k <= drill::kDigitSlots; ++k) {
        const int32_t expected = k <= n ? fuzz::DigitValue(text[n - k]) : drill::kDigitFiller;
        fuzz::Require(s.Digits[k] == expected, "Digits holds the digits units first", detail);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    uint8_t bytes[4] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    const int32_t value =
        static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                             static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
    for (int base : {2, 4, 8, 9, 16}) Check(value, base);
    return 0;
}
