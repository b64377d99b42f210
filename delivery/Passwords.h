// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Passwords never reach a message, a log line or a file: whatever the delivery reports or
// keeps passes through here first.

#include <string>
#include <string_view>

#include "delivery/Faults.h"

namespace delivery {

// `text` with every password hidden: those the connection string gives (key=value or URI), and
// any "password=…" or "user:…@" in the text itself.
std::string MaskPasswords(std::string_view text, std::string_view conninfo);

// The fault with every detail masked.
Fault MaskPasswords(Fault fault, std::string_view conninfo);

}  // namespace delivery
