// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs the sender (Sender.h) on a thread of its own while the program runs: at once
// when kicked (after a test, and once at start-up), and every few minutes otherwise; while the
// server stays away it tries less and less often. Its caller never waits for the network. Plain
// C++.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "delivery/Sender.h"

namespace delivery {

// The wait before the next try after `failures` failed passes in a row (0: the regular period).
std::chrono::seconds RetryDelay(int failures);

class Courier {
public:
    struct Settings {
        std::string outboxFolder;
        // The connection string, asked for before every pass, on the courier's thread: "" skips
        // the pass (the database was turned off meanwhile).
        std::function<std::string()> conninfo;
        // The summary of a pass for the user (standard error), from the courier's thread.
        std::function<void(const Report&)> log;
        Options options;
        // The waits between tries: RetryDelay unless a test sets its own.
        std::function<std::chrono::milliseconds(int failures)> delay;
    };

    explicit Courier(Settings settings);
    // Ends a pass under way (as a failure: what it sent is sent again later) and the thread.
    ~Courier();
    Courier(const Courier&) = delete;
    Courier& operator=(const Courier&) = delete;

    // A pass as soon as the courier is free. Never blocks.
    void Kick();

    // A test whose file could not be written (a full disk, a folder that cannot be written): it
    // is held in memory, and before every pass the courier tries to write it again; every pass
    // also delivers it from memory, until either works. Kicks.
    void Hold(OutboxEntry test);
    // Tries to write the tests held once more, on the caller's thread; the number still held.
    int WriteHeld();
    // The tests held: neither written nor delivered yet.
    int Held() const;

    // For tests: waits until no pass is asked for or under way; false when `limit` passed first.
    bool WaitUntilIdle(std::chrono::milliseconds limit);
    // Passes run so far, and the report of the last.
    int Passes() const;
    Report LastReport() const;

private:
    void Run();
    // Drops these tests from the held ones; the number still held.
    int Forget(const std::vector<std::string>& ids);

    Settings settings_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool kicked_ = false;
    bool busy_ = false;
    int passes_ = 0;
    Report last_;
    std::vector<OutboxEntry> held_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace delivery
