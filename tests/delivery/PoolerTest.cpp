// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sender through a real pgbouncer (support/Pgbouncer.h) in front of the tests' PostgreSQL:
// in transaction mode, where every transaction may get another of the server's connections
// (a statement prepared by name in one is missing in the next, or already there), several
// programs at once, pass after pass, a refused test among them; and in session mode.

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "delivery/DeliverySupport.h"
#include "delivery/Sender.h"
#include "delivery/Statements.h"
#include "delivery/TestId.h"
#include "support/Pgbouncer.h"
#include "support/PostgresServer.h"
#include "support/SampleTests.h"
#include "support/TempFolder.h"

using testing_support::Pgbouncer;
using testing_support::PostgresServer;
using testing_support::SampleTest;
using testing_support::TempFolder;

namespace {

class ThroughPgbouncer : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(pooler.Running());
        server.Query(pooler.Database(), "TRUNCATE radiksa.tests, radiksa.problems");
    }

    std::vector<std::string> ServerIds() const { return server.TestIds(pooler.Database()); }

    PostgresServer& server = PostgresServer::Shared();
    Pgbouncer& pooler = Pgbouncer::Shared();
};

// The pooler hands one server connection from client to client: a statement prepared by name in
// one client's transaction is there in another's, which is why the sender names none.
TEST_F(ThroughPgbouncer, InTransactionModeSharesTheServersConnections) {
    const std::string conninfo = pooler.PupilConninfo(Pgbouncer::Mode::kTransaction);
    PGconn* first = PQconnectdb(conninfo.c_str());
    PGconn* second = PQconnectdb(conninfo.c_str());
    ASSERT_EQ(PQstatus(first), CONNECTION_OK) << PQerrorMessage(first);
    ASSERT_EQ(PQstatus(second), CONNECTION_OK) << PQerrorMessage(second);
    PGresult* prepared = PQprepare(first, "radiksa_named", "SELECT 1", 0, nullptr);
    EXPECT_EQ(PQresultStatus(prepared), PGRES_COMMAND_OK) << PQresultErrorMessage(prepared);
    PQclear(prepared);
    PGresult* again = PQprepare(second, "radiksa_named", "SELECT 1", 0, nullptr);
    EXPECT_NE(std::string(PQresultErrorMessage(again)).find("already exists"), std::string::npos)
        << PQresultErrorMessage(again);
    PQclear(again);
    PQfinish(first);
    PQfinish(second);
}

// Programs of several pupils at once, more than the pool has connections, each sending three
// passes of its own outbox; one of them with a test the server refuses, which goes through a
// ROLLBACK and a new transaction. Every test arrives once.
TEST_F(ThroughPgbouncer, InTransactionModeProgramsAtOnceDeliverPassAfterPass) {
    constexpr int kPrograms = 3 * Pgbouncer::kPoolSize, kPasses = 3, kTestsAPass = 7;
    TempFolder folder;
    std::vector<std::string> expected;
    std::vector<delivery::OutboxEntry> planned;
    for (int i = 0; i < kPrograms * kPasses * kTestsAPass; ++i) {
        planned.push_back(SampleTest(i, i % 5 != 4, 1 + i % 9));
        expected.push_back(planned.back().id);
    }
    delivery::OutboxEntry refused = SampleTest(1);
    refused.test.grade = 10;
    std::sort(expected.begin(), expected.end());
    const std::string conninfo = pooler.PupilConninfo(Pgbouncer::Mode::kTransaction);
    std::vector<pid_t> children;
    for (int program = 0; program < kPrograms; ++program) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const delivery::Outbox outbox(folder / std::to_string(program));
            for (int pass = 0; pass < kPasses; ++pass) {
                for (int t = 0; t < kTestsAPass; ++t)
                    outbox.Add(planned[static_cast<std::size_t>((program * kPasses + pass) * kTestsAPass + t)]);
                if (program == 0 && pass == 1) outbox.Add(refused);
                const delivery::Report report = delivery::DeliverWaiting(outbox, conninfo);
                if (report.error || report.waiting != 0 || report.delivered != kTestsAPass) {
                    std::fprintf(stderr, "program %d, pass %d: %s\n", program, pass, delivery::Summary(report).c_str());
                    _exit(1);
                }
            }
            _exit(outbox.SetAsideTests().size() == (program == 0 ? 1u : 0u) ? 0 : 2);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_EQ(ServerIds(), expected);
    EXPECT_EQ(server.Query(pooler.Database(),
                           "SELECT count(*) = (SELECT sum(reached_position) FROM radiksa.tests) FROM radiksa.problems"),
              (std::vector<std::vector<std::string>>{{"t"}}));
}

TEST_F(ThroughPgbouncer, InSessionModeDeliversPassAfterPass) {
    TempFolder folder;
    const delivery::Outbox outbox(folder / "radiksa");
    std::vector<std::string> expected;
    for (int pass = 0; pass < 3; ++pass) {
        for (int t = 0; t < 4; ++t) {
            const delivery::OutboxEntry entry = SampleTest(pass * 4 + t);
            ASSERT_TRUE(delivery::Ok(outbox.Add(entry)));
            expected.push_back(entry.id);
        }
        const delivery::Report report =
            delivery::DeliverWaiting(outbox, pooler.PupilConninfo(Pgbouncer::Mode::kSession));
        EXPECT_EQ(report.error, delivery::Fault{});
        EXPECT_EQ(report.delivered, 4);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ServerIds(), expected);
}

}  // namespace
