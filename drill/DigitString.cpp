// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/DigitString.h"

#include <array>

namespace drill {

void ToDigitString(DrillState& state, int32_t& source, int base) {
    if (base < 2 || base > 16) return;  // not a base the drill uses
    // 31 binary digits are the most a positive 32-bit value needs.
    std::array<int32_t, 32> digits{};
    int n = 0;
    while (source > 0) {
        digits[n++] = source % base;
        source /= base;
    }
    for (int k = 0; k < n && k < kDigitSlots; ++k) state.Digits[k + 1] = digits[k];

    state.AnswerText.clear();
    for (int k = n - 1; k >= 0; --k) {
        const int32_t d = digits[k];
        state.AnswerText += static_cast<char>(d < 10 ? '0' + d : 'A' + (d - 10));
    }
}

}  // namespace drill
