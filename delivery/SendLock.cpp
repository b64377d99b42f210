// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "delivery/SendLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace delivery {

// Takes an exclusive flock on the file by retrying every 20 ms without blocking, so that both the
// deadline and `cancel` are noticed between tries. A failure ends up in error_, and the
// descriptor, if it was opened, is still closed by the destructor.
SendLock::SendLock(const std::string& path, std::chrono::milliseconds timeout, const std::atomic<bool>* cancel) {
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        error_ = FileFault(path, errno);
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error_ = FileFault(path, errno);
            return;
        }
        if (cancel && cancel->load()) {
            error_ = {FaultKind::kCancelled};
            return;
        }
        // Checked only after a failed try, so a zero timeout still makes one attempt.
        if (std::chrono::steady_clock::now() >= deadline) {
            error_ = {FaultKind::kSenderBusy};
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

SendLock::~SendLock() {
    // Closing the descriptor also lets go of the lock.
    if (fd_ >= 0) close(fd_);
}

}  // namespace delivery
