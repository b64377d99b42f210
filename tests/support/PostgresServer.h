// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A PostgreSQL server of the tests' own: Debian's PostgreSQL (initdb and postgres from
// /usr/lib/postgresql/<version>/bin), in a new temporary folder, listening on a free port of
// 127.0.0.1 and on a socket in that folder, with TLS from a certificate authority made for the
// run with openssl. Run as the user "postgres" when the tests run as root (initdb refuses root),
// else as the tests' user. One server serves a whole test program: it starts at the first use
// and is ended by its process id when the program ends (or, should the program die, by the
// signal the kernel sends it then).
//
// Each test takes a database of its own, made from a template that holds the schema
// (postgresql/schema.sql), and the login roles:
//   pupil    (password "pupil-secret"), a shared lab login: a member of radiksa_lab
//   ona      (password "ona-secret"), a pupil's own role: a member of radiksa_pupil itself
//   teacher  (password "teacher-secret"), a member of radiksa_teacher
// The superuser "postgres" connects over the socket without a password.

#include <string>
#include <vector>

namespace testing_support {

class PostgresServer {
public:
    // What a test program adds to its server, planned before the first Shared(): settings
    // ("name=value"), and lines of pg_hba.conf that come before initdb's (the first that
    // matches a connection decides).
    struct Extras {
        std::vector<std::string> settings;
        std::vector<std::string> hbaFirst;
    };
    static void PlanShared(Extras extras);

    // The program's server, started at the first call. Fails the calling test (and every later
    // one) when it cannot start.
    static PostgresServer& Shared();

    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;
    ~PostgresServer();

    bool Running() const { return pid_ > 0; }
    // The folder of the server's files, and the user it runs as (0 for this process's).
    const std::string& Folder() const { return folder_; }
    unsigned RunAsUid() const { return runAsUid_; }
    unsigned RunAsGid() const { return runAsGid_; }
    int Port() const { return port_; }
    // The server's certificate names this host; the CA's certificate is in CaFile().
    static constexpr const char* kServerName = "db.mokykla.test";
    const std::string& CaFile() const { return caFile_; }

    // A new database: with the schema, or empty.
    std::string NewDatabase(bool withSchema = true);
    // A database with the schema and no results: the one the tests share, emptied, unless a test
    // left its schema or rights changed; then a new one.
    std::string CleanDatabase();

    // The connection strings of the login roles for `database`, over TCP to 127.0.0.1.
    std::string PupilConninfo(const std::string& database, const std::string& password = "pupil-secret",
                              const std::string& role = "pupil") const;
    std::string TeacherConninfo(const std::string& database) const;

    // Runs `sql` as the superuser; the rows of the last statement, each a list of texts
    // (NULL as "(null)"). A failure fails the test and returns no rows.
    std::vector<std::vector<std::string>> Query(const std::string& database, const std::string& sql) const;
    // Runs `sql` with `conninfo`; "" when it ran, else the server's error (and its SQLSTATE in
    // `sqlstate`).
    static std::string Try(const std::string& conninfo, const std::string& sql,
                           std::vector<std::vector<std::string>>* rows = nullptr, std::string* sqlstate = nullptr);

    // Runs postgresql/schema.sql (or the file `path`) in `database` with psql, as the
    // administrator does; psql's exit status, its output in `output`.
    int RunSchema(const std::string& database, std::string* output = nullptr,
                  const std::string& path = RADIKSA_SCHEMA_SQL) const;

    // The test_ids of radiksa.tests, sorted.
    std::vector<std::string> TestIds(const std::string& database) const;

    // Ends the server (a fast shutdown) and starts it again on the same port and folder.
    void Stop();
    void Start();
    // SIGSTOP and SIGCONT to the server and every process of it.
    void Pause();
    void Resume();

    // Ends every session of `role`.
    void TerminateSessionsOf(const std::string& role) const;

private:
    PostgresServer();
    static Extras& PlannedExtras();
    bool Initialize();
    bool Launch();

    std::string folder_, bin_, error_;
    std::string caFile_;
    int port_ = 0;
    int pid_ = -1;
    unsigned runAsUid_ = 0, runAsGid_ = 0;
    bool paused_ = false;
    mutable int databases_ = 0;
    std::string shared_;
};

}  // namespace testing_support
