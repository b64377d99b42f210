// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one loop that writes bytes to a file, shared by the journal and the outbox.

#include <string_view>

namespace records {

// Writes all of `bytes` to `fd`, again after a short write or a signal: 0, or the errno of the
// write that failed (EIO for a write that wrote nothing).
int WriteAll(int fd, std::string_view bytes);

}  // namespace records
