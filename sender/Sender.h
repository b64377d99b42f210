// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Delivers the tests waiting in the outbox (records/Outbox.h) to the school's PostgreSQL
// database, through libpq. Plain C++; it blocks its caller, for as long as the timeouts allow,
// so the window runs it on a thread of its own (sender/Courier.h).
//
// Every test arrives exactly once:
//   - one transaction carries all the tests waiting; each is handed to the server's
//     radiksa.deliver (postgresql/schema.sql), which checks it by the drill's rules and stores
//     a test id only once, so a test the server already has is not added again;
//   - a test's file is removed only after the server confirmed the COMMIT. A pass that fails
//     anywhere before that leaves every file in place, and the next pass sends them again;
//     a pass that dies after the COMMIT but before the removal sends them again too, and the
//     server ignores them.
// The statements go in one pipeline (one round trip for the whole queue), every one unnamed, so
// that a connection pooler in transaction mode (pgbouncer) passes them as they are. A test the
// server refuses on its own (a rule of the drill it breaks, a value out of range) makes that
// transaction roll back; it is set aside with the server's reason, and the others go again
// in a new one. Any other error ends the pass with nothing delivered: a refused connection, a
// timeout, a refused TLS name, a wrong password, a missing privilege, a missing schema or one of
// another version.
//
// Every wait on the network is bounded: the connection by connect_timeout (5 s unless the
// connection string, a service file or PGCONNECT_TIMEOUT sets one; 0 does not turn it off),
// and every later wait by Options::statementTimeout without a byte moving, whatever the server
// does (a server stopped with SIGSTOP never answers). The server's side is bounded too: the
// transaction sets idle_in_transaction_session_timeout, lock_timeout and statement_timeout for
// itself, so that a program that vanished in the middle of a pass (a pulled cable, a frozen
// machine) holds nothing for long, and libpq's TCP keepalives and tcp_user_timeout are on
// unless the connection string sets them. Passwords are masked in every message.

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/Outbox.h"

namespace sender {

// The schema version this program writes to (postgresql/schema.sql).
inline constexpr int kSchemaVersion = 2;
inline constexpr int kDefaultConnectTimeoutSeconds = 5;

struct Options {
    std::chrono::milliseconds statementTimeout{20000};
    // How long to wait for another program of the user that is sending.
    std::chrono::milliseconds lockTimeout{30000};
    // The server's bounds of the pass's transaction: how long it may wait idle for this program
    // (after which the server ends the session, and what it held with it), for a lock another
    // session holds, and for one statement. Each is shorter than the one after it and than
    // statementTimeout, so that a session that waits on a dead one's lock gets it, and the
    // server's own error comes before this program stops waiting.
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
    int setAside = 0;    // tests the server refused, set aside in this pass
    int waiting = 0;     // tests still waiting after the pass
    std::string error;   // why the pass failed, in Lithuanian, passwords masked; "" when it did not
};

// Sends what waits in `outbox` to the database `conninfo` (a libpq connection string). With
// nothing waiting it connects to nothing and creates nothing. The error, if any, is kept as the
// outbox's last error; a pass without one clears it.
Report DeliverWaiting(const records::Outbox& outbox, const std::string& conninfo, const Options& options = {});

// The test as radiksa.deliver takes it: one JSON object, times in UTC.
std::string TestJson(const records::OutboxEntry& entry);

// The keywords and values the sender hands libpq (PQconnectStartParams, with the connection
// string expanded where "dbname" stands): TCP keepalives and tcp_user_timeout before it, so
// that the string's own values win, and the program's name and UTF-8 after it.
std::vector<std::pair<std::string, std::string>> ConnectionParameters(const std::string& conninfo);

// `text` with every password hidden: those the connection string gives (key=value or URI), and
// any "password=…" or "user:…@" in the text itself.
std::string MaskPasswords(std::string_view text, std::string_view conninfo);

// The connection timeout in seconds that libpq would take from a connect_timeout value ("" when
// none is set): the default for none, 0, a negative or an unreadable value.
int ConnectTimeoutSeconds(std::string_view value);

// One line on what a report means, for standard error and --send: "" when nothing was tried.
std::string Summary(const Report& report);

}  // namespace sender
