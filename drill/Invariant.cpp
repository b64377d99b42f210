// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/Invariant.h"

#include <cstdio>
#include <cstdlib>

namespace drill {

void BrokenInvariant(const char* invariant) {
    std::fprintf(stderr, "radiksa: broken invariant: %s\n", invariant);
    std::abort();
}

}  // namespace drill
