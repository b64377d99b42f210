// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// libpq is loaded the first time the sender calls it (sender/LibPq.cpp), not when the program
// starts: a pupil's start never waits for it, nor for the libraries it brings.

#include <string>

namespace sender {

// The library's soname: the libpq5 package's.
inline constexpr const char* kLibPqSoname = "libpq.so.5";

// Loads libpq if it is not loaded yet. Empty when it is; otherwise why it cannot be.
std::string LibPqProblem();

}  // namespace sender
