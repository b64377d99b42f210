// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Draws from a Mersenne twister with a known seed, so that a seed repeats every draw: the
// walks of the window share their own generator with it, the benchmarks give it a fixed seed.

#include <random>

#include "drill/DrawSource.h"

class SeededDraws : public drill::DrawSource {
public:
    explicit SeededDraws(unsigned seed) : own_(seed), engine_(own_) {}
    explicit SeededDraws(std::mt19937& shared) : engine_(shared) {}

    void Reseed() override {}
    int Random(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    std::mt19937 own_;
    std::mt19937& engine_;
};
