// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <random>

#include "drill/DrawSource.h"

namespace drill {

// The program's own draws: a Mersenne twister reseeded from the clock.
class ClockDrawSource final : public DrawSource {
public:
    ClockDrawSource();
    void Reseed() override;
    int Random(int n) override;

private:
    std::mt19937 engine_;
    unsigned reseeds_ = 0;
};

}  // namespace drill
