// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Debian's pgbouncer in front of the tests' PostgreSQL (support/PostgresServer.h), as a
// municipality puts it before the server of many schools: started with a configuration of its
// own in a new temporary folder, on a free port of 127.0.0.1, and ended by its process id when
// the test program ends. It serves one database of the server under two names, one in
// transaction mode and one in session mode, each with a small pool, so that programs at once
// share the server's connections. Clients log in with their passwords (scram-sha-256), which
// pgbouncer uses for the server too. Run as the server's user when the tests run as root.

#include <string>
#include <utility>
#include <vector>

#include "support/PostgresServer.h"

namespace testing_support {

class Pgbouncer {
public:
    enum class Mode { kTransaction, kSession };

    // The program's pgbouncer, started at the first call, for a database of the server's own
    // made for it, with the logins `pupil` and `ona` of the server. Fails the calling test when
    // it cannot start.
    static Pgbouncer& Shared();

    Pgbouncer(const Pgbouncer&) = delete;
    Pgbouncer& operator=(const Pgbouncer&) = delete;
    ~Pgbouncer();

    bool Running() const { return pid_ > 0; }
    // The server's database behind it.
    const std::string& Database() const { return database_; }
    // The pupil's connection string through pgbouncer, in `mode`.
    std::string PupilConninfo(Mode mode) const;
    // The connections pgbouncer holds to the server at most for each name and login.
    static constexpr int kPoolSize = 2;

private:
    Pgbouncer() = default;
    bool Start(PostgresServer& server);

    std::string folder_, database_, error_;
    int port_ = 0;
    int pid_ = -1;
};

}  // namespace testing_support
