// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's side of the school's database: every test that ends goes into the outbox at
// once (on the window's thread, a few small file writes), and the courier sends it on its own
// thread; the courier also starts once after the window's first frame and then tries every few
// minutes. With no `database` setting nothing happens at all: no outbox, no thread, no
// connection. Failures go to standard error (and so to the system journal) and to --pending,
// never into a box; only a test that could be neither written nor delivered is told in a box
// as the window closes. Also `radiksa --send`, `--pending`, `--retry-rejected` and `--check`,
// which need no display.

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/TerminalTexts.h"
#include "delivery/Courier.h"
#include "drill/TestRecord.h"

namespace app {

class ResultsDelivery {
public:
    // `outboxFolder` "" means the user's ($XDG_STATE_HOME/radiksa).
    explicit ResultsDelivery(StartOptions options, std::string outboxFolder = {}, delivery::Options senderOptions = {});
    ~ResultsDelivery();
    ResultsDelivery(const ResultsDelivery&) = delete;
    ResultsDelivery& operator=(const ResultsDelivery&) = delete;

    // The window's seam: a test ended (finished or abandoned).
    void TestEnded(const drill::TestRecord& test);
    // After the window's first frame: send what an earlier run left.
    void Start();
    // The tests that are neither written into the outbox nor delivered, after one more try to
    // write them and, for those still held, one more pass of the courier, waited for up to
    // kLastTry: the window tells the pupil of them as it closes.
    int Unkept();
    static constexpr std::chrono::seconds kLastTry{10};

    // The courier, once there is one (for tests).
    delivery::Courier* Courier() const { return courier_.get(); }

private:
    std::string Database() const;
    void StartCourier();

    StartOptions options_;
    std::string folder_;
    delivery::Options senderOptions_;
    std::unique_ptr<delivery::Courier> courier_;
};

// radiksa --send's statuses.
inline constexpr int kNothingWaits = 0, kTestsWait = 1, kTestsSetAside = 3;

// radiksa --send: delivers what waits; kTestsSetAside when tests are set aside (whatever else
// waits), kTestsWait when tests still wait, kNothingWaits when none is left.
int SendWaiting(const StartOptions& options, std::FILE* out, std::FILE* err, const std::string& outboxFolder = {},
                const TerminalTexts& texts = TerminalTexts());

// radiksa --pending: lists the tests waiting and set aside, with their reasons, and the last
// error.
int ListWaiting(const StartOptions& options, std::FILE* out, const std::string& outboxFolder = {},
                const TerminalTexts& texts = TerminalTexts());

// radiksa --retry-rejected: puts the tests set aside back into the outbox; 0, or 1 when that
// failed.
int RetryRejected(std::FILE* out, std::FILE* err, const std::string& outboxFolder = {},
                  const TerminalTexts& texts = TerminalTexts());

// radiksa --check: one line per check of the way to the database; 0 only when a test could be
// delivered now, 1 otherwise.
int CheckDatabase(const StartOptions& options, std::FILE* out, const TerminalTexts& texts = TerminalTexts());

}  // namespace app
