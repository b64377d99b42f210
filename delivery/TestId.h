// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A test's id: a random UUID (version 4), the test's name in the outbox and its key on the
// school's server.

#include <string>
#include <string_view>

namespace delivery {

// A new id, from the kernel's generator: "0e9c3f3a-…", lower case.
std::string NewTestId();

// Whether `id` is a UUID written as NewTestId writes one.
bool IsTestId(std::string_view id);

}  // namespace delivery
