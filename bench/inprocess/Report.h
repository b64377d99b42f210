// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The in-process benchmarks run with repetitions in random interleaving, so that the two sides
// of a ratio are measured side by side on a shared, noisy machine. Every repetition is kept;
// at the end one table gives for each benchmark the median, minimum and maximum time per
// iteration and the number of repetitions, then each declared ratio of medians and each goal.

#include <string>

namespace bench {

// The median of `numerator` divided by the median of `denominator` (benchmark names as
// registered), with the goal it must not exceed (0: reported only).
void AddRatio(const std::string& numerator, const std::string& denominator, double goal, const std::string& note = {});

// A goal on the median time per iteration of one benchmark, in milliseconds.
void AddLimit(const std::string& name, double goalMs, const std::string& note = {});

// Runs the registered benchmarks and prints the table. Unless the command line says otherwise:
// 20 repetitions in random interleaving, 0.05 s per repetition.
int Main(int argc, char** argv);

}  // namespace bench
