// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "i18n/Message.h"

namespace i18n {

// Builds a sentence from its template in one left-to-right pass, and Message::Lithuanian runs it
// on the message's own template and arguments. Inserted text is not scanned again, so a "%2"
// inside the first argument stays as it is.
std::string Fill(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < arguments.size()) {
                filled += arguments[n];
                ++i;
                continue;
            }
        }
        filled += pattern[i];
    }
    return filled;
}

std::string Message::Lithuanian() const { return Fill(text, arguments); }

}  // namespace i18n
