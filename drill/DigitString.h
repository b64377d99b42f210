// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>

#include "drill/DrillState.h"

namespace drill {

// Writes a positive source in base 2, 4, 8, 9 or 16: the digits go into
// state.Digits[1..n], least significant first, and the text, most significant
// first with capitals A-F, into state.AnswerText. The source is consumed down
// to 0; a source of 0 or less gives the empty text and stays as it was.
// Binary values of 2^20 and more have more digits than Digits holds: the text
// is still complete, only the first 20 digits land in the buffer.
void ToDigitString(DrillState& state, int32_t& source, int base);

}  // namespace drill
