// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Delivers the tests waiting in the outbox (Outbox.h) to the school's PostgreSQL database.
// Plain C++; it blocks its caller, for as long as the timeouts allow (Connection.h), so the
// window runs it on a thread of its own (Courier.h).
//
// Every test arrives exactly once:
//   - one transaction carries all the tests waiting; each is handed to the server's
//     radiksa.deliver (postgresql/schema.sql), which checks it by the drill's rules and stores
//     a test id only once, so a test the server already has is not added again;
//   - a test's file is removed only after the server confirmed the COMMIT. A pass that fails
//     anywhere before that leaves every file in place, and the next pass sends them again;
//     a pass that dies after the COMMIT but before the removal sends them again too, and the
//     server ignores them.
// The statements go in one pipeline: one round trip for the whole queue, none prepared by name,
// so that a pooler in transaction mode (pgbouncer) passes them as they are. A test the server
// refuses on its own (FaultKind::kRefusedRow: a rule of the drill it breaks) makes that
// transaction roll back; it is set aside
// with the server's reason, and the others go again in a new one. Any other fault ends the
// pass with nothing delivered: a refused connection, a timeout, a refused TLS name, a wrong
// password, a missing privilege, a missing schema or one of another version. Passwords are
// masked in every fault (Passwords.h).
//
// The server's side of a pass is bounded too: its transaction sets
// idle_in_transaction_session_timeout, lock_timeout and statement_timeout for itself, so that a
// program that vanished in the middle of a pass (a pulled cable, a frozen machine) holds
// nothing for long, and libpq's TCP keepalives are on unless the connection string sets them
// (Connection.h).

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

#include "delivery/Faults.h"
#include "delivery/Outbox.h"
#include "i18n/Message.h"

namespace delivery {

struct Options {
    // How long a wait on the server may last without a byte moving.
    std::chrono::milliseconds statementTimeout{20000};
    // How long to wait for another program of the user that is sending.
    std::chrono::milliseconds lockTimeout{30000};
    // The server's bounds of the pass's transaction: how long it may wait idle for this program
    // (after which the server ends the session, and what it held with it), for a lock another
    // session holds, and for one statement. Each is shorter than the one after it and than
    // statementTimeout, so that a pass that waits on a dead session's lock gets it, and the
    // server's own fault comes before this program stops waiting.
    std::chrono::milliseconds idleInTransactionTimeout{10000};
    std::chrono::milliseconds serverLockTimeout{15000};
    std::chrono::milliseconds serverStatementTimeout{18000};
    // Set from another thread to end a pass early, as a failure (the window closing).
    const std::atomic<bool>* cancel = nullptr;
    // For tests: run just before the COMMIT is sent, and just after the server confirmed it.
    std::function<void()> beforeCommit;
    std::function<void()> afterCommit;
};

struct Report {
    bool tried = false;  // whether there was anything to send (else no connection was made)
    int delivered = 0;   // tests the server now has from this pass
    int setAside = 0;    // tests set aside in this pass: refused, or damaged files
    int damaged = 0;     // of those, the damaged files
    int waiting = 0;     // tests still waiting after the pass
    Fault error;         // why the pass failed, passwords masked; none when it did not
    // The ids of the tests delivered, and of those set aside, in this pass.
    std::vector<std::string> deliveredIds{};
    std::vector<std::string> setAsideIds{};
};

// Sends what waits in `outbox` to the database `conninfo` (a libpq connection string), and the
// tests `unwritten` that could not be written into it (they are held in memory, and count as
// waiting until delivered; one refused is written into rejected/ when it can be). With
// nothing waiting it connects to nothing and creates nothing. The error, if any, is kept as the
// outbox's last error; a pass without one clears it.
Report DeliverWaiting(const Outbox& outbox, const std::string& conninfo, const Options& options = {},
                      const std::vector<OutboxEntry>& unwritten = {});

// One line on what a report means, for standard error and --send: what was delivered or why
// nothing was, what was set aside and what still waits; "" when nothing was tried. In the run's
// language (Faults.h's Translate), or in Lithuanian.
std::string Summary(const Report& report, const Translate& translate);
std::string Summary(const Report& report);

}  // namespace delivery
