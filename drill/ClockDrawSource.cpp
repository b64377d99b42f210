// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/ClockDrawSource.h"

#include <chrono>

namespace drill {

ClockDrawSource::ClockDrawSource() { Reseed(); }

void ClockDrawSource::Reseed() {
    // Two reseeds within one clock tick (test 3 reseeds twice per press) must
    // not give the same stream, so the count of reseeds is mixed in.
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seed{static_cast<unsigned>(now), static_cast<unsigned>(now >> 32), ++reseeds_};
    engine_.seed(seed);
}

int ClockDrawSource::Random(int n) {
    if (n <= 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

}  // namespace drill
