// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The side panel's reference tables: powers of the base in use in tests 1 and
// 2, the binary numerals 0..15 in test 3.

#include <optional>
#include <string>

#include "drill/DrillState.h"

namespace aids {

struct ReferencePanelView {
    std::string text;          // Label9; lines separated by a carriage return alone
    int height = 0;            // Panel2
    const char* context = "";  // the context the text is marked in (i18n/Marked.h)
};

// The table and panel height for state.TestKind and state.ProblemNo, or
// nothing when they stay as they are (tests 1 and 2 past position 10, or no
// test yet).
std::optional<ReferencePanelView> SetReferencePanel(const drill::DrillState& state);

}  // namespace aids
