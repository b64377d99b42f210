// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/FileWrites.h"

#include <unistd.h>

#include <cerrno>

namespace records {

// Each round drops the bytes already taken, so the next write resumes after them. Empty input
// returns 0 without a write, and a write of nothing ends the loop instead of repeating endlessly.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

}  // namespace records
