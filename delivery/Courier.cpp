// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "delivery/Courier.h"

#include <algorithm>
#include <array>

namespace delivery {

namespace {

using Clock = std::chrono::steady_clock;

// The regular period, then the waits after one, two, … failed passes in a row (the last
// repeats): the first tries come soon, for a server that was restarted, and then a server that
// stays away costs a class a connection attempt every quarter of an hour.
// clang-format off
constexpr std::array<std::chrono::seconds, 6> kDelays{{
    std::chrono::minutes(5),  // nothing failed
    std::chrono::minutes(1), std::chrono::minutes(2), std::chrono::minutes(4), std::chrono::minutes(8),
    std::chrono::minutes(15),
}};
// clang-format on

}  // namespace

std::chrono::seconds RetryDelay(int failures) {
    return kDelays[static_cast<std::size_t>(std::clamp(failures, 0, static_cast<int>(kDelays.size()) - 1))];
}

Courier::Courier(Settings settings) : settings_(std::move(settings)) {
    if (!settings_.delay) settings_.delay = [](int failures) { return RetryDelay(failures); };
    settings_.options.cancel = &stop_;
    thread_ = std::thread([this] { Run(); });
}

Courier::~Courier() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void Courier::Kick() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        kicked_ = true;
    }
    changed_.notify_all();
}

bool Courier::WaitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return !kicked_ && !busy_; });
}

int Courier::Passes() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return passes_;
}

void Courier::Hold(OutboxEntry test) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        held_.push_back(std::move(test));
    }
    Kick();
}

int Courier::WriteHeld() {
    std::vector<OutboxEntry> held;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        held = held_;
    }
    // The files are written outside the lock: Held() never waits for a disk.
    const Outbox outbox(settings_.outboxFolder);
    std::vector<std::string> written;
    for (const OutboxEntry& test : held)
        if (!outbox.Add(test)) written.push_back(test.id);
    return Forget(written);
}

int Courier::Held() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(held_.size());
}

int Courier::Forget(const std::vector<std::string>& ids) {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(held_,
                  [&](const OutboxEntry& test) { return std::find(ids.begin(), ids.end(), test.id) != ids.end(); });
    return static_cast<int>(held_.size());
}

Report Courier::LastReport() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return last_;
}

void Courier::Run() {
    const Outbox outbox(settings_.outboxFolder);
    int failures = 0;
    FaultKind lastError = FaultKind::kNone;
    // The next pass's time is chosen under the same lock that ends a pass, so that whoever
    // sees the courier idle sees it waiting for that time.
    Clock::time_point next;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        next = Clock::now() + settings_.delay(failures);
    }
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait_until(lock, next, [&] { return stop_ || kicked_ || Clock::now() >= next; });
            if (stop_) return;
            kicked_ = false;
            busy_ = true;
        }
        const int unwritten = WriteHeld();
        std::vector<OutboxEntry> held;
        if (unwritten > 0) {
            const std::lock_guard<std::mutex> lock(mutex_);
            held = held_;
        }
        const std::string conninfo = settings_.conninfo ? settings_.conninfo() : std::string();
        Report report;
        if (!conninfo.empty()) report = DeliverWaiting(outbox, conninfo, settings_.options, held);
        if (stop_) return;
        Forget(report.deliveredIds);
        Forget(report.setAsideIds);
        // A test only in memory makes the pass a failure, so that the next comes soon.
        failures = report.error || Held() > 0 ? failures + 1 : 0;
        // A failure is told once, and again when its kind changes; a delivery every time.
        if (settings_.log && report.tried && (!report.error || report.error.kind != lastError)) settings_.log(report);
        lastError = report.error.kind;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            busy_ = false;
            ++passes_;
            last_ = report;
            next = Clock::now() + settings_.delay(failures);
        }
        changed_.notify_all();
    }
}

}  // namespace delivery
