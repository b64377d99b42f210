// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The explanation shown while the pupil types an answer (learning mode): the
// positional expansion and total in test 1, the typed value in the problem's
// base in test 2, and message boxes for digits the base does not allow.

#include <string>
#include <string_view>
#include <vector>

#include "drill/DrillState.h"
#include "i18n/Marked.h"

namespace aids {

//: The sign of multiplication in the explanation of an answer: "1*4 + 0*2 + 1*1".
inline constexpr const char* kTimesSign = RADIKSA_TEXT("aids", "*");

struct HintEffect {
    enum class Kind {
        MessageBox,     // a modal box with `text` and an OK button
        ErrorBox,       // the conversion error box (error icon) with `text`
        SetLabel6,      // the expansion
        SetLabel8,      // the total
        SetLabel6Left,  // Label6's left position within the working panel: `left`
    };
    Kind kind;
    std::string text;
    int left = 0;

    bool operator==(const HintEffect&) const = default;
};

// Runs on every change of the answer field's text (UTF-8). Returns what the
// window must do, in order: the boxes come before the label changes they
// precede, and the window plays them one after another. Writes TypedDigits,
// Digits and AnswerText of the state as its working storage.
// The expansion writes each term as digit, `times`, place value: "1*4 + 0*2 + 1*1".
std::vector<HintEffect> LiveHint(drill::DrillState& state, std::string_view text, bool learningMode,
                                 std::string_view times = kTimesSign);

}  // namespace aids
