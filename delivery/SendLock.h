// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The outbox's lock for sending (Outbox::LockPath): one program of a user sends at a time.

#include <atomic>
#include <chrono>
#include <string>

#include "delivery/Faults.h"

namespace delivery {

class SendLock {
public:
    // Takes the lock, waiting up to `timeout` for another sender, or until `cancel` is set.
    SendLock(const std::string& path, std::chrono::milliseconds timeout, const std::atomic<bool>* cancel);
    ~SendLock();
    SendLock(const SendLock&) = delete;
    SendLock& operator=(const SendLock&) = delete;

    // None when the lock is held.
    const Fault& Error() const { return error_; }

private:
    int fd_ = -1;
    Fault error_;
};

}  // namespace delivery
