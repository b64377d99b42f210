// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Passwords never reach a message, a log line or a file: whatever the delivery reports or
// keeps passes through here first.

#include <string>
#include <string_view>
#include <vector>

#include "delivery/Faults.h"

namespace delivery {

// The passwords a connection string writes, read leniently, so that a string libpq refuses
// gives them too: each as written (libpq quotes a refused URI whole, or a value with a bad
// percent escape) and as read (unquoted, unescaped, decoded).
std::vector<std::string> WrittenPasswords(std::string_view conninfo);

// `text` with every password hidden: those the connection string gives (key=value or URI, as
// libpq reads it and as WrittenPasswords finds them), and any "password=…" or "user:…@" in the
// text itself.
std::string MaskPasswords(std::string_view text, std::string_view conninfo);

// The fault with every detail masked.
Fault MaskPasswords(Fault fault, std::string_view conninfo);

}  // namespace delivery
