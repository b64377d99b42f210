// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's side of the school's database: every test that ends goes into the outbox at
// once (on the window's thread, a few small file writes), and the courier sends it on its own
// thread; the courier also starts once after the window's first frame and then tries every few
// minutes. With no `database` setting nothing happens at all: no outbox, no thread, no
// connection. Failures go to standard error (and so to the system journal) and to --pending,
// never into a box. Also `radiksa --send` and `radiksa --pending`, which need no display.

#include <cstdio>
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

// radiksa --send: delivers what waits; 0 when nothing is left waiting, 1 otherwise. Its lines
// are in the language of `texts`.
int SendWaiting(const StartOptions& options, const TerminalTexts& texts, std::FILE* out, std::FILE* err,
                const std::string& outboxFolder = {});

// radiksa --pending: lists the tests waiting and set aside, and the last error.
int ListWaiting(const StartOptions& options, const TerminalTexts& texts, std::FILE* out,
                const std::string& outboxFolder = {});

}  // namespace app
