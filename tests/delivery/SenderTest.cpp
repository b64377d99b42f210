// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sender against a real PostgreSQL (tests/support/PostgresServer.h): each fault of the
// table, then the fault undone, checked by the exact set of test ids on the server; a row the
// server refuses; two programs at once; crashes on either side of the COMMIT.

#include "delivery/Sender.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "app/ResultsDelivery.h"
#include "delivery/Connection.h"
#include "delivery/DeliverySupport.h"
#include "delivery/TestId.h"
#include "support/PostgresServer.h"
#include "support/SampleTests.h"
#include "support/TempFolder.h"

using delivery::FaultKind;
using delivery::Ok;
using testing_support::PostgresServer;
using testing_support::SampleTest;

namespace {

using Folder = testing_support::TempFolder;

std::vector<std::string> Sorted(std::vector<std::string> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Short waits, so that a fault that times out costs the tests little.
delivery::Options Quick() {
    delivery::Options options;
    options.statementTimeout = std::chrono::milliseconds(1500);
    options.lockTimeout = std::chrono::seconds(20);
    return options;
}

class Delivery : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(server.Running());
        database = server.CleanDatabase();
        conninfo = server.PupilConninfo(database);
    }

    // Adds `count` tests to the outbox; their ids, sorted.
    std::vector<std::string> Queue(int count, const delivery::Outbox* into = nullptr) {
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i) {
            const delivery::OutboxEntry entry = SampleTest(i, i % 5 != 4, 1 + i % 9);
            EXPECT_TRUE(Ok((into ? into : &outbox)->Add(entry)));
            ids.push_back(entry.id);
        }
        return Sorted(ids);
    }

    std::vector<std::string> WaitingIds(const delivery::Outbox& box) const {
        std::vector<std::string> ids;
        for (const delivery::WaitingTest& test : box.Waiting()) ids.push_back(test.id);
        return Sorted(ids);
    }

    // Every problem row of every test is there once: one per position presented.
    void ExpectEveryProblemOnce() {
        const auto rows =
            server.Query(database,
                         "SELECT count(*) = (SELECT coalesce(sum(reached_position), 0) FROM radiksa.tests)"
                         " FROM radiksa.problems");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][0], "t");
    }

    PostgresServer& server = PostgresServer::Shared();
    Folder folder;
    delivery::Outbox outbox{folder / "radiksa"};
    std::string database, conninfo;
};

// --- The fault table ------------------------------------------------------------------------

struct Fault {
    const char* name;
    int tests;                                                   // queued before the fault
    std::function<void(Delivery&, delivery::Options&)> inflict;  // before the first try
    std::function<void(Delivery&)> undo;                         // before the second
    FaultKind error;                                             // the first try's fault
    const char* detail;                                          // a part of one of its details
    enum { kNone, kAll, kEither } serverHasAfterTheFault;        // what the first try left there
    bool inChild = false;                                        // the first try runs in a process that dies
};

std::vector<Fault> Faults() {
    const auto grant = [](Delivery& d) {
        d.server.Query(d.database, "GRANT EXECUTE ON FUNCTION radiksa.deliver(jsonb) TO radiksa_pupil");
    };
    const auto tlsTo = [](Delivery& d, const std::string& host) {
        d.conninfo = "host=" + host + " hostaddr=127.0.0.1 port=" + std::to_string(d.server.Port()) +
                     " user=pupil password=pupil-secret dbname=" + d.database +
                     " connect_timeout=3 sslmode=verify-full sslrootcert=" + d.server.CaFile();
    };
    return {
        // 500 tests queue while the server is down, and all go once it is up.
        {"ServerDownThenUp", 500, [](Delivery& d, delivery::Options&) { d.server.Stop(); },
         [](Delivery& d) { d.server.Start(); }, FaultKind::kConnectionFailed, "", Fault::kNone},
        {"WrongPassword", 3,
         [](Delivery& d, delivery::Options&) { d.conninfo = d.server.PupilConninfo(d.database, "wrong-secret"); },
         [](Delivery& d) { d.conninfo = d.server.PupilConninfo(d.database); }, FaultKind::kConnectionFailed,
         "password authentication failed", Fault::kNone},
        {"DeliveryRevoked", 3,
         [](Delivery& d, delivery::Options&) {
             d.server.Query(d.database, "REVOKE EXECUTE ON FUNCTION radiksa.deliver(jsonb) FROM radiksa_pupil");
         },
         grant, FaultKind::kRefused, "permission denied for function deliver", Fault::kNone},
        {"SchemaMissing", 3,
         [](Delivery& d, delivery::Options&) { d.server.Query(d.database, "DROP SCHEMA radiksa CASCADE"); },
         [](Delivery& d) { EXPECT_EQ(d.server.RunSchema(d.database), 0); }, FaultKind::kSchemaMissing, "",
         Fault::kNone},
        // schema.sql of this version upgrades the old one.
        {"SchemaOlder", 3,
         [](Delivery& d, delivery::Options&) {
             d.server.Query(d.database, "UPDATE radiksa.schema_version SET version = 0");
         },
         [](Delivery& d) { EXPECT_EQ(d.server.RunSchema(d.database), 0); }, FaultKind::kSchemaOlder, "3", Fault::kNone},
        {"SchemaNewer", 3,
         [](Delivery& d, delivery::Options&) {
             d.server.Query(d.database, "UPDATE radiksa.schema_version SET version = 4");
         },
         [](Delivery& d) { d.server.Query(d.database, "UPDATE radiksa.schema_version SET version = 3"); },
         FaultKind::kSchemaNewer, "3", Fault::kNone},
        // The certificate names db.mokykla.test; the program asked for localhost.
        {"TlsNameMismatch", 3, [=](Delivery& d, delivery::Options&) { tlsTo(d, "localhost"); },
         [=](Delivery& d) { tlsTo(d, PostgresServer::kServerName); }, FaultKind::kConnectionFailed,
         "does not match host name \"localhost\"", Fault::kNone},
        {"KilledBetweenInsertAndCommit", 3,
         [](Delivery& d, delivery::Options& o) { o.beforeCommit = [&d] { d.server.TerminateSessionsOf("pupil"); }; },
         [](Delivery&) {}, FaultKind::kConnectionFailed, "", Fault::kNone},
        // The server stopped before the sender came: the connection times out.
        {"ServerStoppedBeforeConnecting", 3,
         [](Delivery& d, delivery::Options&) {
             d.conninfo += " connect_timeout=1";
             d.server.Pause();
         },
         [](Delivery& d) { d.server.Resume(); }, FaultKind::kTimedOut, "1", Fault::kNone},
        // The server stopped with the COMMIT on its way: the COMMIT times out. Whether the server
        // commits once it goes on is its own affair; the tests go again, and arrive once.
        {"ServerStoppedBeforeCommit", 3,
         [](Delivery& d, delivery::Options& o) {
             o.statementTimeout = std::chrono::milliseconds(400);
             o.beforeCommit = [&d] { d.server.Pause(); };
         },
         [](Delivery& d) { d.server.Resume(); }, FaultKind::kTimedOut, "1", Fault::kEither},
        // The sender dies after the COMMIT, before it removes the files: it sends them again.
        {"KilledAfterCommit", 3, [](Delivery&, delivery::Options& o) { o.afterCommit = [] { raise(SIGKILL); }; },
         [](Delivery&) {}, FaultKind::kNone, "", Fault::kAll, true},
    };
}

class FaultTable : public Delivery, public ::testing::WithParamInterface<Fault> {};

TEST_P(FaultTable, KeepsTheTestsWaitingThenDeliversEachOnce) {
    const Fault& fault = GetParam();
    const std::vector<std::string> queued = Queue(fault.tests);
    delivery::Options options = Quick();
    fault.inflict(*this, options);

    if (fault.inChild) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            delivery::DeliverWaiting(outbox, conninfo, options);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    } else {
        const delivery::Report report = delivery::DeliverWaiting(outbox, conninfo, options);
        EXPECT_TRUE(report.tried);
        EXPECT_EQ(report.error.kind, fault.error) << ::testing::PrintToString(report.error);
        EXPECT_TRUE(!*fault.detail ||
                    std::any_of(report.error.details.begin(), report.error.details.end(),
                                [&](const std::string& d) { return d.find(fault.detail) != std::string::npos; }))
            << ::testing::PrintToString(report.error);
        EXPECT_EQ(report.delivered, 0);
        EXPECT_EQ(report.waiting, fault.tests);
        EXPECT_EQ(outbox.LastError(), report.error);
        EXPECT_EQ(report.error.Text().find("secret"), std::string::npos) << report.error.Text();
    }
    EXPECT_EQ(WaitingIds(outbox), queued);
    fault.undo(*this);
    if (fault.serverHasAfterTheFault == Fault::kNone) {
        EXPECT_EQ(server.TestIds(database), std::vector<std::string>{});
    } else if (fault.serverHasAfterTheFault == Fault::kAll) {
        EXPECT_EQ(server.TestIds(database), queued);
    }

    const delivery::Report again = delivery::DeliverWaiting(outbox, conninfo, Quick());
    EXPECT_EQ(again.error, delivery::Fault{});
    EXPECT_EQ(again.delivered, fault.tests);
    EXPECT_EQ(again.waiting, 0);
    EXPECT_EQ(server.TestIds(database), queued);
    ExpectEveryProblemOnce();
    EXPECT_EQ(WaitingIds(outbox), std::vector<std::string>{});
    EXPECT_EQ(outbox.LastError(), delivery::Fault{});
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTable, ::testing::ValuesIn(Faults()),
                         [](const ::testing::TestParamInfo<Fault>& info) { return info.param.name; });

// --- A row the server refuses ---------------------------------------------------------------

TEST_F(Delivery, ARowBreakingAConstraintIsSetAsideAndTheRestGoOn) {
    std::vector<std::string> good = Queue(2);
    delivery::OutboxEntry noSuchTest = SampleTest(7), gradeWithoutEnd = SampleTest(8, false, 4);
    noSuchTest.test.test = 4;
    gradeWithoutEnd.test.grade = 5;
    ASSERT_TRUE(Ok(outbox.Add(noSuchTest)));
    ASSERT_TRUE(Ok(outbox.Add(gradeWithoutEnd)));
    good.push_back(Queue(1)[0]);

    const delivery::Report report = delivery::DeliverWaiting(outbox, conninfo, Quick());
    EXPECT_EQ(report.error, delivery::Fault{});
    EXPECT_EQ(report.delivered, 3);
    EXPECT_EQ(report.setAside, 2);
    EXPECT_EQ(report.waiting, 0);
    EXPECT_EQ(server.TestIds(database), Sorted(good));
    ExpectEveryProblemOnce();
    const std::vector<delivery::SetAsideTest> aside = outbox.SetAsideTests();
    ASSERT_EQ(aside.size(), 2u);
    for (const delivery::SetAsideTest& test : aside) {
        const bool first = test.id == noSuchTest.id;
        EXPECT_TRUE(first || test.id == gradeWithoutEnd.id);
        ASSERT_EQ(test.reason.kind, FaultKind::kRefusedRow) << ::testing::PrintToString(test.reason);
        const std::string& words = test.reason.details.at(0);
        EXPECT_NE(words.find(first ? "radiksa.deliver refused the test by its rule \"test\""
                                   : "radiksa.deliver refused the test by its rule \"grade\""),
                  std::string::npos)
            << words;
    }
}

// A test that waited while the program was upgraded reaches the server: a file of each earlier
// format, as its program wrote it.
TEST_F(Delivery, ATestOfEveryEarlierFormatIsDelivered) {
    const std::string fixtures = RADIKSA_FIXTURES;
    const std::string id = "5f0c2d4e-8a1b-4c3d-9e2f-0a1b2c3d4e5f";
    for (const char* file : {"outbox-1.test"}) {
        database = server.CleanDatabase();
        conninfo = server.PupilConninfo(database);
        std::filesystem::create_directories(outbox.OutboxPath());
        std::filesystem::copy_file(fixtures + "/" + file, outbox.OutboxPath() + "/" + id + ".test");
        const delivery::Report report = delivery::DeliverWaiting(outbox, conninfo, Quick());
        EXPECT_EQ(report.error, delivery::Fault{}) << file;
        EXPECT_EQ(report.delivered, 1) << file;
        EXPECT_EQ(report.setAside, 0) << file;
        EXPECT_EQ(server.TestIds(database), std::vector<std::string>{id}) << file;
        ExpectEveryProblemOnce();
    }
}

// The server's words on a refused test repeat what the test holds, and the database's password
// may be among it, typed where it does not belong: here into the test's login, which the server
// names when a pupil's own role delivers another's test. The reason kept and --pending's list
// hide it.
TEST_F(Delivery, ARefusedTestsReasonNeverShowsAPasswordTypedIntoIt) {
    conninfo = server.PupilConninfo(database, "ona-secret", "ona");
    delivery::OutboxEntry typed = SampleTest(3);
    typed.who.login = "ona-secret";
    ASSERT_TRUE(Ok(outbox.Add(typed)));
    const delivery::Report report = delivery::DeliverWaiting(outbox, conninfo, Quick());
    EXPECT_EQ(report.error, delivery::Fault{});
    ASSERT_EQ(report.setAside, 1);
    const std::vector<delivery::SetAsideTest> aside = outbox.SetAsideTests();
    ASSERT_EQ(aside.size(), 1u);
    ASSERT_EQ(aside[0].reason.kind, FaultKind::kRefusedRow) << ::testing::PrintToString(aside[0].reason);
    EXPECT_NE(aside[0].reason.Text().find("not ********'s"), std::string::npos) << aside[0].reason.Text();
    std::ifstream reasonFile(outbox.RejectedPath() + "/" + typed.id + ".reason");
    const std::string kept((std::istreambuf_iterator<char>(reasonFile)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(kept.empty());
    EXPECT_EQ(kept.find("ona-secret"), std::string::npos) << kept;

    char* listed = nullptr;
    std::size_t size = 0;
    FILE* out = open_memstream(&listed, &size);
    ASSERT_NE(out, nullptr);
    app::ListWaiting({}, out, outbox.Folder());
    std::fclose(out);
    const std::string pending(listed, size);
    std::free(listed);
    EXPECT_NE(pending.find(typed.id), std::string::npos) << pending;
    EXPECT_EQ(pending.find("ona-secret"), std::string::npos) << pending;
}

TEST_F(Delivery, ADamagedFileIsSetAsideWithoutTheServer) {
    const std::vector<std::string> good = Queue(1);
    const std::string damaged = delivery::NewTestId();
    std::filesystem::create_directories(folder / "radiksa/outbox");
    FILE* file = std::fopen((folder / ("radiksa/outbox/" + damaged + ".test")).c_str(), "w");
    std::fputs("radiksa-outbox 1\nid\t", file);
    std::fclose(file);
    const delivery::Report report = delivery::DeliverWaiting(outbox, conninfo, Quick());
    EXPECT_EQ(report.error, delivery::Fault{});
    EXPECT_EQ(report.setAside, 1);
    EXPECT_EQ(report.damaged, 1);
    EXPECT_EQ(server.TestIds(database), good);
    ASSERT_EQ(outbox.SetAsideTests().size(), 1u);
    EXPECT_EQ(outbox.SetAsideTests()[0].reason, (delivery::Fault{FaultKind::kDamagedFile, {"failas nebaigtas"}}));
}

// A pass that the program's end cuts short, here while another program holds the send lock,
// keeps the tests and leaves the last error as it was: a cancel is no news of the server.
TEST_F(Delivery, APassCutShortAtTheProgramsEndKeepsTheLastErrorAsItWas) {
    const std::vector<std::string> queued = Queue(3);
    const delivery::Fault earlier{FaultKind::kConnectionFailed, {"an earlier error"}};
    outbox.KeepLastError(earlier);
    const int held = open(outbox.LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    std::atomic<bool> quitting{true};
    delivery::Options options = Quick();
    options.cancel = &quitting;
    const delivery::Report report = delivery::DeliverWaiting(outbox, conninfo, options);
    close(held);
    EXPECT_NE(report.error, delivery::Fault{});
    EXPECT_EQ(report.waiting, 3);
    EXPECT_EQ(outbox.LastError(), earlier);
    EXPECT_EQ(WaitingIds(outbox), queued);
    // The next pass, not cut short, delivers them and clears it.
    EXPECT_EQ(delivery::DeliverWaiting(outbox, conninfo, Quick()).error, delivery::Fault{});
    EXPECT_EQ(outbox.LastError(), delivery::Fault{});
    EXPECT_EQ(server.TestIds(database), queued);
}

// --- Nothing waiting: no connection -------------------------------------------------------------

TEST(NothingWaiting, ConnectsToNothingAndCreatesNothing) {
    // A listener that counts who comes.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    Folder folder;
    const delivery::Outbox outbox(folder / "state/radiksa");
    const delivery::Report report = delivery::DeliverWaiting(
        outbox, "host=127.0.0.1 port=" + std::to_string(ntohs(address.sin_port)) + " dbname=radiksa", Quick());
    EXPECT_FALSE(report.tried);
    EXPECT_EQ(delivery::Summary(report), "");
    EXPECT_LT(accept(listener, nullptr, nullptr), 0);
    EXPECT_EQ(errno, EAGAIN);
    EXPECT_FALSE(std::filesystem::exists(folder / "state"));
    close(listener);
}

// --- Load and crashes ---------------------------------------------------------------------------

// Two programs of one user send one outbox at once; and two with copies of it (no shared
// lock), where only ON CONFLICT DO NOTHING keeps the tests single.
TEST_F(Delivery, TwoProgramsAtOnceGiveNoDuplicates) {
    const std::vector<std::string> queued = Queue(200);
    const delivery::Outbox copy(folder / "copy");
    std::filesystem::create_directories(folder / "copy");
    std::filesystem::copy(folder / "radiksa/outbox", folder / "copy/outbox");
    std::vector<pid_t> children;
    for (const delivery::Outbox* box : std::vector<const delivery::Outbox*>{&outbox, &outbox, &copy}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const delivery::Report report = delivery::DeliverWaiting(*box, conninfo, Quick());
            _exit(!report.error && report.waiting == 0 ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_EQ(server.TestIds(database), queued);
    ExpectEveryProblemOnce();
    EXPECT_EQ(WaitingIds(outbox), std::vector<std::string>{});
    EXPECT_EQ(WaitingIds(copy), std::vector<std::string>{});
}

// A sender stopped (SIGSTOP, as a machine that froze or lost its cable) in the middle of its
// transaction, with the tests in it: the server ends that session once it has waited idle for
// the bound, and another pass of the same tests, which waited on its locks, then goes through.
// The stopped one, woken, delivers nothing twice.
TEST_F(Delivery, ASenderStoppedInItsTransactionHoldsTheNextPassOnlyWithinTheBound) {
    const std::vector<std::string> queued = Queue(20);
    const delivery::Outbox copy(folder / "copy");
    std::filesystem::create_directories(folder / "copy");
    std::filesystem::copy(folder / "radiksa/outbox", folder / "copy/outbox");
    delivery::Options options = Quick();
    options.idleInTransactionTimeout = std::chrono::milliseconds(1000);
    options.serverLockTimeout = std::chrono::milliseconds(3000);
    options.serverStatementTimeout = std::chrono::milliseconds(4000);
    options.statementTimeout = std::chrono::milliseconds(5000);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        delivery::Options stopping = options;
        stopping.beforeCommit = [] { raise(SIGSTOP); };
        const delivery::Report report = delivery::DeliverWaiting(copy, conninfo, stopping);
        _exit(report.error ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status)) << status;

    const delivery::Report report = delivery::DeliverWaiting(outbox, conninfo, options);
    EXPECT_EQ(report.error, delivery::Fault{});
    EXPECT_EQ(report.delivered, 20);
    EXPECT_EQ(server.TestIds(database), queued);

    kill(child, SIGCONT);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;  // its session was ended
    EXPECT_EQ(server.TestIds(database), queued);
    ExpectEveryProblemOnce();
}

// The program dies after a test went into the outbox and before it was sent: the next
// program (or radiksa --send) sends it.
TEST_F(Delivery, ACrashBetweenTheOutboxAndTheSendLosesNothing) {
    const delivery::OutboxEntry entry = SampleTest(3);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        outbox.Add(entry);
        raise(SIGKILL);  // before any sender runs
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    EXPECT_EQ(WaitingIds(outbox), std::vector<std::string>{entry.id});
    EXPECT_EQ(delivery::DeliverWaiting(outbox, conninfo, Quick()).delivered, 1);
    EXPECT_EQ(server.TestIds(database), std::vector<std::string>{entry.id});
}

// --- What a teacher reads, and what a pupil cannot ------------------------------------------------

TEST_F(Delivery, TheTeacherReadsFinishedAndAbandonedTestsThePupilReadsNothing) {
    delivery::OutboxEntry finished = SampleTest(1), left = SampleTest(2, false, 4);
    finished.test.problems[0].givenAnswer = "1'; DROP TABLE radiksa.tests; --";
    finished.test.problems[0].right = false;
    finished.test.grade = drill::ShownGrade(--finished.test.rightAnswers);
    ASSERT_TRUE(Ok(outbox.Add(finished)));
    ASSERT_TRUE(Ok(outbox.Add(left)));
    ASSERT_EQ(delivery::DeliverWaiting(outbox, conninfo, Quick()).error, delivery::Fault{});

    std::vector<std::vector<std::string>> rows;
    ASSERT_EQ(PostgresServer::Try(server.TeacherConninfo(database),
                                  "SELECT test_id, host, login, full_name, test, mode, completed, right_answers,"
                                  " problems_presented, grade, finished_at = started_at + interval '7 minutes'"
                                  " FROM radiksa.test_results ORDER BY finished_at",
                                  &rows),
              "");
    const auto grade = [](const delivery::OutboxEntry& e) {
        return e.test.grade ? std::to_string(*e.test.grade) : "(null)";
    };
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{
                        {finished.id, "lab-07", "ona", "Ona Onaitytė", "2", "Kontrolinis", "t",
                         std::to_string(finished.test.rightAnswers), "10", grade(finished), "t"},
                        {left.id, "lab-07", "ona", "Ona Onaitytė", "3", "Mokomės", "f", "3", "4", "(null)", "t"}}));
    ASSERT_EQ(
        PostgresServer::Try(server.TeacherConninfo(database),
                            "SELECT position, problem, given_answer, expected_answer, \"right\", attempts, checked"
                            " FROM radiksa.problem_results WHERE test_id = '" +
                                left.id + "' ORDER BY position",
                            &rows),
        "");
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"1", "101 + 11", "1000", "1000", "t", "1", "t"},
                                                           {"2", "101 + 11", "1000", "1000", "t", "1", "t"},
                                                           {"3", "101 + 11", "1000", "1000", "t", "2", "t"},
                                                           {"4", "101 + 11", "(null)", "1000", "f", "1", "f"}}));
    EXPECT_EQ(server.Query(database, "SELECT given_answer FROM radiksa.problems WHERE test_id = '" + finished.id +
                                         "' AND position = 1")[0][0],
              finished.test.problems[0].givenAnswer);
    EXPECT_EQ(server.Query(database, "SELECT DISTINCT received_by FROM radiksa.tests")[0][0], "pupil");

    // The pupil's role adds and reads the version, nothing more.
    for (const char* sql :
         {"SELECT * FROM radiksa.tests", "SELECT * FROM radiksa.problems", "SELECT * FROM radiksa.test_results",
          "SELECT * FROM radiksa.problem_results", "DELETE FROM radiksa.tests", "UPDATE radiksa.tests SET grade = 10",
          "INSERT INTO radiksa.tests (test_id, received_by) VALUES (gen_random_uuid(), 'x')"})
        EXPECT_NE(PostgresServer::Try(conninfo, sql).find("permission denied"), std::string::npos) << sql;
    EXPECT_EQ(PostgresServer::Try(conninfo, "SELECT version FROM radiksa.schema_version"), "");
    // The teacher's reads the views, and changes nothing: not even a test of any pupil with any
    // grade, in the columns a pupil's program fills.
    for (const std::string& sql : std::vector<std::string>{
             "DELETE FROM radiksa.tests", "SELECT * FROM radiksa.tests",
             "INSERT INTO radiksa.schema_version VALUES (false, 3)",
             "INSERT INTO radiksa.tests (test_id, host, login, full_name, test, mode, started_at, finished_at, "
             "completed,"
             " reached_position, right_answers, grade) VALUES (gen_random_uuid(), 'lab-07', 'jonas', 'Jonas', 1,"
             " 'Kontrolinis', now(), now(), true, 10, 10, 10)",
             "INSERT INTO radiksa.problems (test_id, position, problem, expected_answer, checked, given_answer, "
             "\"right\","
             " attempts) VALUES ('" +
                 left.id + "', 5, '1', '1', true, '1', true, 1)"}) {
        std::string sqlstate;
        EXPECT_NE(
            PostgresServer::Try(server.TeacherConninfo(database), sql, nullptr, &sqlstate).find("permission denied"),
            std::string::npos)
            << sql;
        EXPECT_EQ(sqlstate, "42501") << sql;
    }
}

TEST_F(Delivery, TheSchemaRunsAgainKeepingTheResultsAndRefusesANewerOne) {
    const std::vector<std::string> queued = Queue(2);
    ASSERT_EQ(delivery::DeliverWaiting(outbox, conninfo, Quick()).error, delivery::Fault{});
    std::string output;
    EXPECT_EQ(server.RunSchema(database, &output), 0) << output;
    EXPECT_EQ(server.TestIds(database), queued);
    EXPECT_EQ(server.Query(database, "SELECT version FROM radiksa.schema_version")[0][0], "3");

    server.Query(database, "UPDATE radiksa.schema_version SET version = 4");
    EXPECT_NE(server.RunSchema(database, &output), 0);
    EXPECT_NE(output.find("newer than this file (version 3)"), std::string::npos) << output;
    EXPECT_EQ(server.Query(database, "SELECT version FROM radiksa.schema_version")[0][0], "4");
}

// --- The connection's parameters -----------------------------------------------------------------

// libpq's TCP keepalives and tcp_user_timeout: the program's unless the connection string sets
// its own, in either form; the rest of the string as it is.
TEST(ConnectionParameters, AskForKeepalivesUnlessTheStringSetsThem) {
    struct Case {
        const char* conninfo;
        const char* idle;
        const char* userTimeout;
        const char* port;
    };
    for (const Case& c : {Case{"host=127.0.0.1 port=1", "20", "30000", "1"},
                          Case{"host=127.0.0.1 port=2 keepalives_idle=7 tcp_user_timeout=1234", "7", "1234", "2"},
                          Case{"postgresql://127.0.0.1:3/radiksa?keepalives_idle=9", "9", "30000", "3"}}) {
        std::vector<const char*> keywords, values;
        const auto parameters = delivery::ConnectionParameters(c.conninfo);
        for (const auto& [keyword, value] : parameters) {
            keywords.push_back(keyword.c_str());
            values.push_back(value.c_str());
        }
        keywords.push_back(nullptr);
        values.push_back(nullptr);
        PGconn* conn = PQconnectStartParams(keywords.data(), values.data(), 1);
        ASSERT_NE(conn, nullptr);
        std::map<std::string, std::string> used;
        if (PQconninfoOption* options = PQconninfo(conn)) {
            for (const PQconninfoOption* o = options; o->keyword; ++o)
                if (o->val) used[o->keyword] = o->val;
            PQconninfoFree(options);
        }
        PQfinish(conn);
        EXPECT_EQ(used["keepalives"], "1") << c.conninfo;
        EXPECT_EQ(used["keepalives_idle"], c.idle) << c.conninfo;
        EXPECT_EQ(used["tcp_user_timeout"], c.userTimeout) << c.conninfo;
        EXPECT_EQ(used["port"], c.port) << c.conninfo;
        EXPECT_EQ(used["fallback_application_name"], "radiksa") << c.conninfo;
    }
}

}  // namespace
