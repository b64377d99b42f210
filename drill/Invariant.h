// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace drill {

// Stops the program with a message naming the broken invariant. Only a fault
// in the program itself can get here, never a pupil's input.
[[noreturn]] void BrokenInvariant(const char* invariant);

}  // namespace drill
