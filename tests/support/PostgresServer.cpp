// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/PostgresServer.h"

#include "support/Processes.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace testing_support {

// Runs a throwaway PostgreSQL cluster that the whole test program shares. Initialize() makes the
// certificates and the cluster, has Launch() start the postmaster, and fills a template database
// that NewDatabase() copies. Stop() and Start() end and relaunch the same cluster on the same
// port, while Pause() and Resume() freeze and thaw its processes. Query() works as the superuser
// over the socket in the folder; the pupil's and teacher's strings go over TCP with a password. A
// positive pid_ means a running server, and error_ says why there is none.
std::vector<pid_t> ServerProcesses(pid_t postmaster);

namespace {

// PostgreSQL refuses to copy a template that another session is connected to, so no connection to
// this database may be kept open.
constexpr const char* kTemplate = "radiksa_template";

// The newest /usr/lib/postgresql/<version>/bin with initdb, or $RADIKSA_PG_BINDIR.
std::string FindBinaries() {
    if (const char* given = std::getenv("RADIKSA_PG_BINDIR")) return given;
    std::string best;
    int bestVersion = 0;
    std::error_code error;
    // A missing folder sets `error` and ends the loop at once, giving "".
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
        // Compared as numbers, so that 16 beats 9, which as text would sort last. A name that is
        // no number gives 0 and cannot beat bestVersion.
        const int version = std::atoi(entry.path().filename().c_str());
        if (version > bestVersion && std::filesystem::exists(entry.path() / "bin/initdb")) {
            bestVersion = version;
            best = (entry.path() / "bin").string();
        }
    }
    return best;
}

}  // namespace

PostgresServer& PostgresServer::Shared() {
    // Ended with the program's statics.
    static std::unique_ptr<PostgresServer> server;
    // The object is kept even when Initialize() fails, so later tests fail at once with the same
    // error_ instead of running initdb again.
    if (!server) {
        server.reset(new PostgresServer());
        if (!server->Initialize()) ADD_FAILURE() << "the tests' PostgreSQL did not start: " << server->error_;
    }
    EXPECT_TRUE(server->Running()) << "the tests' PostgreSQL is not running: " << server->error_;
    return *server;
}

PostgresServer::PostgresServer() = default;

PostgresServer::~PostgresServer() {
    if (pid_ > 0) {
        // A stopped process does not act on SIGINT until it is continued, so without Resume() the
        // waitpid in Stop() would not return.
        if (paused_) Resume();
        Stop();
    }
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

bool PostgresServer::Initialize() {
    bin_ = FindBinaries();
    if (bin_.empty()) {
        error_ = "no /usr/lib/postgresql/*/bin/initdb (apt-get install postgresql)";
        return false;
    }
    std::string pattern = std::filesystem::temp_directory_path().string() + "/radiksa-postgres-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        error_ = "mkdtemp";
        return false;
    }
    folder_ = pattern;
    chmod(folder_.c_str(), 0755);
    if (!ServerUser(runAsUid_, runAsGid_)) {
        error_ = "running as root, and there is no user postgres to run the server as";
        return false;
    }
    // initdb and postgres refuse to run as root. Run as another user, they must be able to create
    // the data directory and the socket in this folder.
    if (runAsUid_ != 0) {
        if (chown(folder_.c_str(), runAsUid_, runAsGid_) != 0) {
            error_ = "chown " + folder_;
            return false;
        }
    }
    const std::string log = folder_ + "/setup.log";

    // A certificate authority of the run, and the server's certificate for kServerName.
    const std::string tls = folder_ + "/tls";
    std::filesystem::create_directories(tls);
    caFile_ = tls + "/ca.crt";
    const std::string openssl = "/usr/bin/openssl";
    // The order counts: the authority signs itself, the server gets a key and a request, and the
    // authority signs the request. Nothing runs until the loop below, so san.cnf can still be
    // written first.
    const std::vector<std::vector<std::string>> steps = {
        {openssl, "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
         tls + "/ca.key", "-out", caFile_, "-subj", "/CN=Radiksa test CA", "-days", "2"},
        {openssl, "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
         tls + "/server.key", "-out", tls + "/server.csr", "-subj", std::string("/CN=") + kServerName},
        {openssl, "x509", "-req", "-in", tls + "/server.csr", "-CA", caFile_, "-CAkey", tls + "/ca.key",
         "-CAcreateserial", "-out", tls + "/server.crt", "-days", "2", "-extfile", tls + "/san.cnf"},
    };
    std::ofstream(tls + "/san.cnf") << "subjectAltName=DNS:" << kServerName << "\n";
    for (const auto& step : steps) {
        if (RunProgram(step, 0, 0, log) != 0) {
            error_ = "openssl failed: " + ReadText(log);
            return false;
        }
    }
    // With ssl=on, PostgreSQL does not start if its key is open to others or belongs to an
    // unrelated user, hence the mode and then the owner.
    chmod((tls + "/server.key").c_str(), 0600);
    if (runAsUid_ != 0) {
        chown((tls + "/server.key").c_str(), runAsUid_, runAsGid_);
        chown((tls + "/server.crt").c_str(), runAsUid_, runAsGid_);
    }

    // The cluster: the superuser postgres without a password over the socket, passwords over TCP.
    std::ofstream(folder_ + "/password") << "postgres-secret\n";
    // This process wrote the file, but initdb may run as another user, who has to read it.
    chmod((folder_ + "/password").c_str(), 0644);
    // -N skips syncing the new cluster to disk, which a throwaway one does not need, and the fixed
    // locale makes sorting independent of the machine's settings.
    if (RunProgram(
            {bin_ + "/initdb", "-D", folder_ + "/data", "-U", "postgres", "--pwfile", folder_ + "/password", "-N", "-E",
             "UTF8", "--locale=C.UTF-8", "--auth-local=trust", "--auth-host=scram-sha-256", "--no-instructions"},
            runAsUid_, runAsGid_, folder_ + "/initdb.log") != 0) {
        error_ = "initdb failed: " + ReadText(folder_ + "/initdb.log");
        return false;
    }
    // The first line of pg_hba.conf that matches a connection decides, so the planned lines go
    // before initdb's; after them they might not be reached. The old text must be read before the
    // stream truncates the file. The server is not running yet, so no reload is needed.
    if (!PlannedExtras().hbaFirst.empty()) {
        const std::string hba = folder_ + "/data/pg_hba.conf";
        std::string lines;
        for (const std::string& line : PlannedExtras().hbaFirst) lines += line + "\n";
        const std::string rest = ReadText(hba);
        std::ofstream(hba, std::ios::trunc) << lines << rest;
    }
    // Another program can take the port between FreePort() and the server's start. A failed
    // Launch() leaves pid_ not positive, and the next attempt gets a new port.
    for (int attempt = 0; attempt < 3 && pid_ <= 0; ++attempt) {
        port_ = FreePort();
        Launch();
    }
    if (pid_ <= 0) return false;

    // The template: the schema, then the login roles (its roles are the cluster's).
    Query("postgres", std::string("CREATE DATABASE ") + kTemplate);
    if (std::string output; RunSchema(kTemplate, &output) != 0) {
        error_ = "schema.sql failed: " + output;
        return false;
    }
    // After the schema, because IN ROLE needs the radiksa roles to exist. The three statements go
    // in one PQexec and so in one transaction: either all the logins are made or none.
    Query("postgres",
          "CREATE ROLE pupil LOGIN PASSWORD 'pupil-secret' IN ROLE radiksa_lab;"
          "CREATE ROLE ona LOGIN PASSWORD 'ona-secret' IN ROLE radiksa_pupil;"
          "CREATE ROLE teacher LOGIN PASSWORD 'teacher-secret' IN ROLE radiksa_teacher;");
    return error_.empty();
}

PostgresServer::Extras& PostgresServer::PlannedExtras() {
    static Extras extras;
    return extras;
}

// To be called before the first Shared(). The hbaFirst lines are read once, in Initialize(); the
// settings are read at each Launch(), so a later plan would change just those, at the next
// Start().
void PostgresServer::PlanShared(Extras extras) { PlannedExtras() = std::move(extras); }

// Uses the port_ already chosen, so that connection strings handed out before a Stop() hold again
// after Start().
bool PostgresServer::Launch() {
    const std::string tls = folder_ + "/tls";
    // Syncing is off for speed: a crash of the machine could ruin the data, but the folder does
    // not outlive the tests. The socket lies in that folder too, which is why Query() gives the
    // folder as its host.
    std::vector<std::string> argv{bin_ + "/postgres",
                                  "-D",
                                  folder_ + "/data",
                                  "-p",
                                  std::to_string(port_),
                                  "-c",
                                  "listen_addresses=127.0.0.1",
                                  "-c",
                                  "unix_socket_directories=" + folder_,
                                  "-c",
                                  "fsync=off",
                                  "-c",
                                  "synchronous_commit=off",
                                  "-c",
                                  "full_page_writes=off",
                                  "-c",
                                  "ssl=on",
                                  "-c",
                                  "ssl_cert_file=" + tls + "/server.crt",
                                  "-c",
                                  "ssl_key_file=" + tls + "/server.key",
                                  "-c",
                                  "max_connections=100",
                                  "-c",
                                  "log_min_messages=fatal"};
    // For a setting given twice the later -c wins, so a planned "max_connections=20" would replace
    // the 100 above.
    for (const std::string& setting : PlannedExtras().settings) argv.insert(argv.end(), {"-c", setting});
    pid_ = RunProgram(argv, runAsUid_, runAsGid_, folder_ + "/server.log", false);
    if (pid_ <= 0) {
        error_ = "cannot start postgres";
        return false;
    }
    const std::string ping = "host=" + folder_ + " port=" + std::to_string(port_) + " user=postgres dbname=postgres";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (PQping(ping.c_str()) == PQPING_OK) {
            // Clears what a failed earlier attempt left, since Initialize() returns error_.empty()
            // at its end.
            error_.clear();
            return true;
        }
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) break;  // it ended: the port was taken, say
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    error_ = "postgres did not start: " + ReadText(folder_ + "/server.log");
    kill(-pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return false;
}

// Does nothing when the server is not running. A fast shutdown breaks off open sessions, and the
// wait makes sure the postmaster is gone before Start() uses its port and data again. A paused
// server must be resumed first.
void PostgresServer::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGINT);  // a fast shutdown
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

void PostgresServer::Start() {
    if (pid_ > 0) return;
    // The assertion ends this method alone, so the calling test goes on unless it checks for the
    // failure.
    ASSERT_TRUE(Launch()) << error_;
}

// The server's processes: the postmaster and its children (each backend is a session of its own,
// so not in the postmaster's process group).
std::vector<pid_t> ServerProcesses(pid_t postmaster) {
    std::vector<pid_t> processes{postmaster};
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const pid_t pid = std::atoi(entry.path().filename().c_str());
        // Entries such as "self" or "meminfo" give 0 and are no processes.
        if (pid <= 0) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // pid (comm) state ppid ...: the command may hold blanks and parentheses.
        const std::size_t close = line.rfind(')');
        // A process that ended since the listing has no stat to read, so its line is empty and it
        // is passed over.
        if (close == std::string::npos) continue;
        int parent = 0;
        char state = 0;
        // From "412 (postgres) S 400 ..." the part after the last parenthesis gives state S and
        // parent 400, so 412 is taken when the postmaster is 400.
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2 && parent == postmaster)
            processes.push_back(pid);
    }
    return processes;
}

void PostgresServer::Pause() {
    // This guard matters: with pid_ at -1 the list would hold -1, and kill(-1, SIGSTOP) goes to
    // every process the user may signal.
    ASSERT_GT(pid_, 0);
    // The server now looks hung rather than gone: connections stay open and the kernel can still
    // accept new ones, but nothing answers.
    for (const pid_t pid : ServerProcesses(pid_)) kill(pid, SIGSTOP);
    paused_ = true;
}

void PostgresServer::Resume() {
    if (pid_ <= 0) return;
    for (const pid_t pid : ServerProcesses(pid_)) kill(pid, SIGCONT);
    paused_ = false;
}

// Each call has a connection of its own, so temporary tables and SET do not last to the next.
// Returns "" or the error's text. `rows` is changed on success alone, and `sqlstate` when a
// statement fails with a code, not when the connection fails, so a caller should start with it
// empty.
std::string PostgresServer::Try(const std::string& conninfo, const std::string& sql,
                                std::vector<std::vector<std::string>>* rows, std::string* sqlstate) {
    PGconn* conn = PQconnectdb(conninfo.c_str());
    std::string error;
    if (PQstatus(conn) != CONNECTION_OK) {
        error = PQerrorMessage(conn);
    } else {
        PGresult* result = PQexec(conn, sql.c_str());
        const ExecStatusType status = PQresultStatus(result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            error = PQresultErrorMessage(result);
            if (const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE); state && sqlstate) *sqlstate = state;
        } else if (rows) {
            rows->clear();
            for (int r = 0; r < PQntuples(result); ++r) {
                std::vector<std::string> row;
                // PQgetvalue gives an empty string for NULL too, so NULL is written as "(null)" to
                // tell them apart.
                for (int c = 0; c < PQnfields(result); ++c)
                    row.push_back(PQgetisnull(result, r, c) ? "(null)" : PQgetvalue(result, r, c));
                rows->push_back(std::move(row));
            }
        }
        PQclear(result);
    }
    PQfinish(conn);
    return error;
}

// An error fails the test without stopping it and returns no rows, so check the size before
// indexing. No password is needed, as initdb was told to trust the socket.
std::vector<std::vector<std::string>> PostgresServer::Query(const std::string& database, const std::string& sql) const {
    std::vector<std::vector<std::string>> rows;
    const std::string conninfo =
        "host=" + folder_ + " port=" + std::to_string(port_) + " user=postgres dbname=" + database;
    const std::string error = Try(conninfo, sql, &rows);
    EXPECT_EQ(error, "") << sql;
    return rows;
}

// Names run t1, t2 and so on and are not reused. Without the schema, PostgreSQL copies its own
// default template. FILE_COPY copies the template's files instead of logging each page.
std::string PostgresServer::NewDatabase(bool withSchema) {
    const std::string name = "t" + std::to_string(++databases_);
    Query("postgres", "CREATE DATABASE " + name + (withSchema ? std::string(" TEMPLATE ") + kTemplate : "") +
                          " STRATEGY FILE_COPY");
    return name;
}

// Emptying one database is cheaper than copying the template for each test. It is reused if the
// schema still has version 3 and pupils may still call deliver; the 3 must follow the schema's
// version, or each call makes a new database. Try() is used since a failure here is an answer, not
// a failed test.
std::string PostgresServer::CleanDatabase() {
    if (!shared_.empty()) {
        const std::string conninfo =
            "host=" + folder_ + " port=" + std::to_string(port_) + " user=postgres dbname=" + shared_;
        std::vector<std::vector<std::string>> rows;
        const std::string error = Try(conninfo,
                                      "SELECT (SELECT version FROM radiksa.schema_version) = 3"
                                      " AND has_function_privilege('radiksa_pupil', 'radiksa.deliver(jsonb)',"
                                      " 'EXECUTE')",
                                      &rows);
        // An empty schema_version makes the comparison NULL, which reads "(null)" or "f", not "t",
        // and so leads to a new database. TRUNCATE waits for locks, so earlier transactions on
        // these tables must have ended.
        if (error.empty() && rows.size() == 1 && rows[0][0] == "t" &&
            Try(conninfo, "TRUNCATE radiksa.tests, radiksa.problems").empty())
            return shared_;
    }
    shared_ = NewDatabase();
    return shared_;
}

// The values go in without quotes, so a blank in one would break the string. The timeout makes a
// connection to a paused server fail after about three seconds.
std::string PostgresServer::PupilConninfo(const std::string& database, const std::string& password,
                                          const std::string& role) const {
    return "host=127.0.0.1 port=" + std::to_string(port_) + " user=" + role + " password=" + password +
           " dbname=" + database + " connect_timeout=3 sslmode=disable";
}

// Names no sslmode, unlike the pupil's string, so a caller can append its own; libpq's default
// tries TLS first, which this server offers.
std::string PostgresServer::TeacherConninfo(const std::string& database) const {
    return "host=127.0.0.1 port=" + std::to_string(port_) + " user=teacher password=teacher-secret dbname=" + database +
           " connect_timeout=3";
}

// -X keeps the user's psqlrc out. psql reports an SQL error in its exit status where the script
// sets ON_ERROR_STOP, so a script run here needs that for its errors to count.
int PostgresServer::RunSchema(const std::string& database, std::string* output, const std::string& path) const {
    const std::string log = folder_ + "/schema.log";
    unlink(log.c_str());
    const int status = RunProgram({bin_ + "/psql", "-X", "-q", "-h", folder_, "-p", std::to_string(port_), "-U",
                                   "postgres", "-d", database, "-f", path},
                                  0, 0, log);
    if (output) *output = ReadText(log);
    return status;
}

std::vector<std::string> PostgresServer::TestIds(const std::string& database) const {
    std::vector<std::string> ids;
    for (const auto& row : Query(database, "SELECT test_id FROM radiksa.tests ORDER BY test_id")) ids.push_back(row[0]);
    return ids;
}

// The server stays up and just these sessions break. The call sends the signal and does not wait,
// so a session may still exist for a moment afterwards.
void PostgresServer::TerminateSessionsOf(const std::string& role) const {
    Query("postgres", "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = '" + role + "'");
}

}  // namespace testing_support
