// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Pgbouncer.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "support/Processes.h"

namespace testing_support {

namespace {

// Runs one pgbouncer for the whole test program, in front of a new database of the shared
// PostgreSQL. Shared() creates it on the first call, and Start() prepares the folder, database and
// logins, then writes the configuration and launches the program, trying up to three ports.
// Start() succeeds once pgbouncer answers a ping, and from then on PupilConninfo() gives a usable
// port. After a failure error_ holds the reason and pid_ is not positive, which Running() and the
// destructor go by.
constexpr const char* kProgram = "/usr/sbin/pgbouncer";

// The configuration and the connection strings both take the name from here, so they agree. Two
// names are needed because pool_mode is set for each database entry.
const char* NameOf(Pgbouncer::Mode mode) {
    return mode == Pgbouncer::Mode::kTransaction ? "radiksa_transaction" : "radiksa_session";
}

}  // namespace

// An object whose Start() failed is kept, so later calls do not try again but fail their test with
// the same error_. Neither check stops the test: the caller still gets the object.
Pgbouncer& Pgbouncer::Shared() {
    static std::unique_ptr<Pgbouncer> pooler;
    if (!pooler) {
        pooler.reset(new Pgbouncer());
        if (!pooler->Start(PostgresServer::Shared())) ADD_FAILURE() << "pgbouncer did not start: " << pooler->error_;
    }
    EXPECT_TRUE(pooler->Running()) << "pgbouncer is not running: " << pooler->error_;
    return *pooler;
}

Pgbouncer::~Pgbouncer() {
    if (pid_ > 0) {
        kill(pid_, SIGINT);  // a safe shutdown: waits for the clients, of which there are none now
        waitpid(pid_, nullptr, 0);
    }
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

bool Pgbouncer::Start(PostgresServer& server) {
    if (access(kProgram, X_OK) != 0) {
        error_ = std::string("no ") + kProgram + " (apt-get install pgbouncer)";
        return false;
    }
    if (!server.Running()) {
        error_ = "the server is not running";
        return false;
    }
    std::string pattern = std::filesystem::temp_directory_path().string() + "/radiksa-pgbouncer-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        error_ = "mkdtemp";
        return false;
    }
    folder_ = pattern;
    chmod(folder_.c_str(), 0755);
    // pgbouncer writes its log into this folder and runs as the server's user, so the folder has
    // to be that user's.
    if (server.RunAsUid() != 0 && chown(folder_.c_str(), server.RunAsUid(), server.RunAsGid()) != 0) {
        error_ = "chown " + folder_;
        return false;
    }
    database_ = server.NewDatabase();
    // These must match the roles that PostgresServer::Initialize() creates.
    std::ofstream(folder_ + "/userlist.txt") << "\"pupil\" \"pupil-secret\"\n\"ona\" \"ona-secret\"\n";
    chmod((folder_ + "/userlist.txt").c_str(), 0644);
    const std::string target = "host=127.0.0.1 port=" + std::to_string(server.Port()) + " dbname=" + database_;
    // A free port can be taken by another program before pgbouncer binds it, so each attempt picks
    // a new one and writes the file afresh.
    for (int attempt = 0; attempt < 3; ++attempt) {
        port_ = FreePort();
        // Pools are counted by name and login: two names, two logins and kPoolSize 2 make at most
        // 8 connections to the server.
        std::ofstream(folder_ + "/pgbouncer.ini", std::ios::trunc)
            << "[databases]\n"
            << NameOf(Mode::kTransaction) << " = " << target << " pool_mode=transaction\n"
            << NameOf(Mode::kSession) << " = " << target << " pool_mode=session\n"
            << "[pgbouncer]\n"
            << "listen_addr = 127.0.0.1\n"
            << "listen_port = " << port_ << "\n"
            << "unix_socket_dir =\n"
            << "auth_type = scram-sha-256\n"
            << "auth_file = " << folder_ << "/userlist.txt\n"
            << "default_pool_size = " << kPoolSize << "\n"
            << "max_client_conn = 200\n"
            << "logfile = " << folder_ << "/pgbouncer.log\n"
            << "server_tls_sslmode = disable\n";
        pid_ = RunProgram({kProgram, folder_ + "/pgbouncer.ini"}, server.RunAsUid(), server.RunAsGid(),
                          folder_ + "/output.log", false);
        if (pid_ <= 0) {
            error_ = "cannot start pgbouncer";
            return false;
        }
        // No password is given: PQping asks whether the server answers, not whether the login
        // works.
        const std::string ping = "host=127.0.0.1 port=" + std::to_string(port_) + " dbname=" + NameOf(Mode::kSession) +
                                 " user=pupil sslmode=disable connect_timeout=2";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (PQping(ping.c_str()) == PQPING_OK) return true;
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) break;  // it ended: the port was taken, say
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        error_ = ReadText(folder_ + "/output.log") + ReadText(folder_ + "/pgbouncer.log");
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        // Marks pgbouncer as not running, for Running() and the destructor, should this be the
        // last attempt.
        pid_ = -1;
    }
    return false;
}

std::string Pgbouncer::PupilConninfo(Mode mode) const {
    return "host=127.0.0.1 port=" + std::to_string(port_) + " user=pupil password=pupil-secret dbname=" + NameOf(mode) +
           " connect_timeout=3 sslmode=disable";
}

}  // namespace testing_support
