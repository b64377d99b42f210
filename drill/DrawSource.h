// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the drill's random draws come from. The window owns a clock-seeded
// generator; tests script every draw.

namespace drill {

class DrawSource {
public:
    virtual ~DrawSource() = default;
    // Reseed from the clock; the flows do it before every presentation.
    virtual void Reseed() = 0;
    // A uniform integer in 0..n-1 (n >= 1).
    virtual int Random(int n) = 0;
};

}  // namespace drill
