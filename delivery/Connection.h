// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A connection to a PostgreSQL server through libpq, non-blocking, whose every wait ends by a
// deadline or when told to stop. It knows nothing of what it carries: the delivery of tests
// (Sender.h) and the teacher's queries use it alike.
//
// The deadlines:
//   - connecting: connect_timeout for each host the connection string names (5 s unless the
//     string, a service file or PGCONNECT_TIMEOUT sets one; 0 does not turn it off);
//   - any later wait: Settings::answerTimeout without a byte moving, whatever the server does
//     (a server stopped with SIGSTOP never answers).
//
// Statements are sent unnamed, with their parameters apart from their text (the extended
// protocol, no prepared statement kept on the server: a transaction pooler may hand each
// transaction to another server connection). Several go in one pipeline: one round trip.

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "delivery/Faults.h"

struct pg_conn;

namespace delivery {

inline constexpr int kDefaultConnectTimeoutSeconds = 5;

// The connection timeout in seconds that libpq would take from a connect_timeout value ("" when
// none is set): the default for none, 0, a negative or an unreadable value.
int ConnectTimeoutSeconds(std::string_view value);

// The whole wait for a connection: `seconds` for each of `hosts`, at most INT_MAX seconds.
int ConnectDeadlineSeconds(int seconds, int hosts);

// The keywords and values Open hands libpq (PQconnectStartParams, the connection string
// expanded where "dbname" stands): TCP keepalives and tcp_user_timeout before it, so that the
// string's own values win, and the program's name and UTF-8 after it. A server that vanished is
// noticed within about 30 s whether the connection is idle or has data on its way.
std::vector<std::pair<std::string, std::string>> ConnectionParameters(const std::string& conninfo,
                                                                      const std::string& applicationName = "radiksa");

// A statement and its parameters ($1, $2, …; none: NULL), all as text.
struct Statement {
    std::string sql;
    std::vector<std::optional<std::string>> parameters{};
};

// The server's answer to one statement.
struct Answer {
    bool ok = false;
    bool aborted = false;  // skipped in a pipeline after an earlier statement failed
    std::string state;     // the SQLSTATE of a failure
    std::string message;   // the server's words on a failure, its detail in brackets
    std::string command;   // the command tag: "INSERT 0 1", "COMMIT", …
    std::vector<std::vector<std::optional<std::string>>> rows{};  // NULL: none
};

// A notification of LISTEN/NOTIFY.
struct Notification {
    std::string channel;
    std::string payload;
};

class Connection {
public:
    struct Settings {
        std::chrono::milliseconds answerTimeout{20000};
        // The whole wait for the connection, when the caller sets its own rather than the
        // connection string's connect_timeout for each host.
        std::optional<std::chrono::seconds> connectTimeout;
        // Set from another thread to end a wait early, with FaultKind::kCancelled.
        const std::atomic<bool>* cancel = nullptr;
        std::string applicationName = "radiksa";  // unless the connection string names one
    };

    explicit Connection(Settings settings);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Connects to `conninfo` (a libpq connection string or URI), in UTF-8; with `password`, when
    // given, over any the string or ~/.pgpass has (a password typed in a dialog, kept nowhere).
    Fault Open(const std::string& conninfo, const std::string& password = {});
    // After a connection that failed: whether the server asked for a password and none was
    // given, and whether one was given (and so refused).
    bool NeedsPassword() const;
    bool UsedPassword() const;

    // Runs one statement. A fault of the connection or of a wait comes back as the fault; a
    // statement the server refused as an answer that is not ok.
    Fault Run(const Statement& statement, Answer& answer);
    // Sends all the statements at once, then a Sync, and reads every answer: one round trip
    // however many there are. After a failed statement the server skips the rest up to the
    // Sync (their answers are `aborted`).
    Fault RunPipeline(const std::vector<Statement>& statements, std::vector<Answer>& answers);

    // The connection's socket, to wait for notifications on (-1 when there is none), and the
    // notifications that have arrived.
    int Socket() const;
    Fault TakeNotifications(std::vector<Notification>& notifications);

    // The TLS protocol and cipher of the open connection ("TLSv1.3 TLS_AES_256_GCM_SHA384"), or
    // "" when it is not encrypted by TLS.
    std::string Tls() const;

    // The fault of an answer that is not ok: its kind by its SQLSTATE and the connection's state.
    Fault FaultOf(const Answer& answer) const;

private:
    enum class Wait { kReady, kTimedOut, kCancelled };
    Wait WaitFor(short events, std::chrono::steady_clock::time_point deadline) const;
    Fault Await(short events, std::chrono::steady_clock::time_point& deadline) const;
    Fault ConnectionFault() const;
    bool Broken() const;

    Settings settings_;
    pg_conn* conn_ = nullptr;
};

}  // namespace delivery
