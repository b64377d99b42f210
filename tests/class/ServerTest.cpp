// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's side of the school's database against a real PostgreSQL of the tests' own (one
// server for the program): a class of 30 made by the drill and delivered by the real sender,
// read back by a teacher's login; a test announced while the view is open, also after the
// server restarted; a pupil's login, a wrong or missing password, a server that is down, an
// empty class; the classes kept there; and the plans of the queries.

#include "class/Server.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "class/Queries.h"
#include "delivery/Outbox.h"
#include "delivery/Sender.h"
#include "delivery/TestId.h"
#include "support/ClassChecks.h"
#include "support/ClassOfPupils.h"
#include "support/PostgresServer.h"

using classview::ServerState;
using testing_support::PostgresServer;

namespace {

class ServerSide : public ::testing::Test {
protected:
    void SetUp() override {
        // Nothing of this machine's: no password file, no service file.
        setenv("PGPASSFILE", "/nonexistent/pgpass", 1);
        setenv("PGSERVICEFILE", "/nonexistent/pg_service.conf", 1);
        ASSERT_TRUE(server.Running());
        database = server.CleanDatabase();
        std::string pattern = std::filesystem::temp_directory_path().string() + "/radiksa-class-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The tests as the pupils' programs deliver them: through the outbox, by the real sender.
    void Deliver(const std::vector<testing_support::MadeTest>& tests) {
        const delivery::Outbox outbox(folder + "/outbox");
        for (const auto& test : tests)
            ASSERT_FALSE(
                outbox.Add({delivery::NewTestId(), {"lab-07", test.login, test.fullName}, test.record}, false));
        outbox.SyncOutboxFolder();
        const delivery::Report report = delivery::DeliverWaiting(outbox, server.PupilConninfo(database));
        ASSERT_FALSE(report.error) << report.error.Text();
        ASSERT_EQ(report.delivered, static_cast<int>(tests.size()));
    }

    std::string Teacher() const { return server.TeacherConninfo(database); }
    std::string TeacherWithoutPassword() const {
        return "host=127.0.0.1 port=" + std::to_string(server.Port()) + " user=teacher dbname=" + database +
               " connect_timeout=3";
    }

    // Waits up to `seconds` for the server to announce a test, and reads what it announced.
    std::vector<classview::TestRow> Announced(classview::Server& view, int seconds = 10) {
        std::vector<classview::TestRow> tests;
        for (int waited = 0; waited < seconds * 10 && tests.empty(); ++waited) {
            pollfd fd{view.ListenSocket(), POLLIN, 0};
            if (fd.fd >= 0)
                poll(&fd, 1, 100);
            else
                usleep(100000);
            if (!view.TakeNewTests(tests)) break;
        }
        return tests;
    }

    // The class's whole year: every login of the class, every period.
    static classview::Filter ClassOf(const testing_support::MadeClass& made) {
        classview::Filter filter;
        filter.logins.emplace();
        for (const auto& test : made.tests) filter.logins->insert(test.login);
        return filter;
    }

    PostgresServer& server = PostgresServer::Shared();
    std::string database, folder;
};

TEST_F(ServerSide, AClassDeliveredByTheSenderReadBackByATeacher) {
    const auto made = testing_support::MakeClass(30, 4, 2027, 1797000000);
    Deliver(made.tests);
    classview::Server view(Teacher());
    const auto connected = view.Connect();
    ASSERT_TRUE(connected) << connected.message.Lithuanian();
    std::vector<classview::TestRow> tests;
    ASSERT_TRUE(view.Load(ClassOf(made), tests));
    ASSERT_EQ(tests.size(), made.tests.size());
    testing_support::ExpectReportOf(made, tests);
    // The names the pupils' programs sent.
    EXPECT_EQ(classview::Summaries(tests).front().name, "Mokinys 1 Pavardenis");

    // A period, a kind, a mode: what the server sends is what the filter lets through.
    classview::Filter narrow = ClassOf(made);
    narrow.test = 2;
    narrow.mode = "Kontrolinis";
    narrow.period = {1797000000 + 3600, std::nullopt};
    std::vector<classview::TestRow> some;
    ASSERT_TRUE(view.Load(narrow, some));
    EXPECT_EQ(some.size(), classview::Filtered(tests, narrow).size());
    EXPECT_FALSE(some.empty());

    // An empty class: no tests, and no fault.
    classview::Filter nobody;
    nobody.logins = std::set<std::string>{"niekas"};
    std::vector<classview::TestRow> none{tests.front()};
    EXPECT_TRUE(view.Load(nobody, none));
    EXPECT_TRUE(none.empty());
}

// A test delivered while the view is open is announced at its COMMIT; after the server restarts
// the view connects again, and a Load catches up on what came meanwhile.
TEST_F(ServerSide, ANewTestIsAnnouncedAlsoAfterTheServerRestarts) {
    const auto made = testing_support::MakeClass(3, 2, 7, 1797000000);
    classview::Server view(Teacher());
    ASSERT_TRUE(view.Connect());
    Deliver({made.tests[0]});
    auto announced = Announced(view);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].login, made.tests[0].login);
    EXPECT_EQ(announced[0].problems.size(), made.tests[0].record.problems.size());

    server.Stop();
    server.Start();
    std::vector<classview::TestRow> lost;
    EXPECT_EQ(view.TakeNewTests(lost).state, ServerState::kDown);  // the restart is seen
    Deliver({made.tests[1]});                                      // while the view is away
    classview::ServerOutcome again;
    for (int tries = 0; tries < 50 && !(again = view.Connect()); ++tries) usleep(200000);
    ASSERT_TRUE(again) << again.message.Lithuanian();
    std::vector<classview::TestRow> caughtUp;
    ASSERT_TRUE(view.Load(ClassOf(made), caughtUp));
    EXPECT_EQ(caughtUp.size(), 2u);
    Deliver({made.tests[2]});
    announced = Announced(view);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].finishedAt, made.tests[2].record.endedAt);
}

struct BadLogin {
    const char* what;
    std::string (*conninfo)(const ServerSide&);
    ServerState state;
};

TEST_F(ServerSide, APupilsLoginAWrongOrMissingPasswordAndAServerThatIsDown) {
    const auto made = testing_support::MakeClass(2, 1, 7, 1797000000);
    Deliver(made.tests);
    const std::string base =
        "host=127.0.0.1 port=" + std::to_string(server.Port()) + " dbname=" + database + " connect_timeout=3 ";
    struct Case {
        const char* what;
        std::string conninfo;
        std::string password;
        ServerState state;
    };
    const Case cases[] = {
        {"a pupil's login", server.PupilConninfo(database), "", ServerState::kNotTeacher},
        {"a wrong password", base + "user=teacher password=wrong", "", ServerState::kWrongPassword},
        {"a wrong password typed", base + "user=teacher", "wrong", ServerState::kWrongPassword},
        {"no password", base + "user=teacher", "", ServerState::kPasswordNeeded},
        {"the password typed", base + "user=teacher", "teacher-secret", ServerState::kReady},
        {"no server", "host=127.0.0.1 port=1 dbname=x user=teacher connect_timeout=2", "", ServerState::kDown},
    };
    for (const Case& c : cases) {
        classview::Server view(c.conninfo);
        const auto outcome = view.Connect(c.password);
        EXPECT_EQ(outcome.state, c.state) << c.what << ": " << outcome.message.Lithuanian();
        // Neither password reaches the message.
        EXPECT_EQ(outcome.message.Lithuanian().find("wrong"), std::string::npos) << c.what;
        EXPECT_EQ(outcome.message.Lithuanian().find("pupil-secret"), std::string::npos) << c.what;
        if (c.state != ServerState::kReady) {
            std::vector<classview::TestRow> tests;
            EXPECT_FALSE(view.Load(ClassOf(made), tests)) << c.what;
        }
    }
}

TEST_F(ServerSide, TheClassesAreKeptInTheDatabaseAndPupilsCannotReadThem) {
    classview::Server view(Teacher());
    ASSERT_TRUE(view.Connect());
    ASSERT_TRUE(view.SaveClass("5a", {"ona", "jonas", "o'neil"}));
    ASSERT_TRUE(view.SaveClass("5a", {"ona", "petras"}));  // the members replaced
    ASSERT_TRUE(view.SaveClass("6b", {"x"}));
    classview::Classes classes;
    ASSERT_TRUE(view.LoadClasses(classes));
    EXPECT_EQ(classes, (classview::Classes{{"5a", {"ona", "petras"}}, {"6b", {"x"}}}));
    EXPECT_NE(PostgresServer::Try(server.PupilConninfo(database), "SELECT * FROM radiksa.class_members"), "");
    EXPECT_NE(PostgresServer::Try(server.PupilConninfo(database), "SELECT * FROM radiksa.test_results"), "");
}

// The queries are served by the tables' indexes (the planner told not to scan whole tables
// shows that it can): a class by its logins, a period, and a test's problems.
TEST_F(ServerSide, ThePlansUseTheIndexes) {
    const auto made = testing_support::MakeClass(4, 2, 7, 1797000000);
    Deliver(made.tests);
    classview::Filter filter = ClassOf(made);
    filter.period = {1797000000, 1797100000};
    for (const classview::Query& query : {classview::TestsQuery(filter), classview::ProblemsQuery(filter)}) {
        std::string sql = "SET enable_seqscan = off; EXPLAIN " + query.sql;
        // The parameters written in, as the server would bind them (they are the test's own).
        for (std::size_t i = query.parameters.size(); i-- > 0;) {
            const std::string mark = "$" + std::to_string(i + 1);
            for (auto at = sql.find(mark); at != std::string::npos; at = sql.find(mark))
                sql.replace(at, mark.size(), "'" + *query.parameters[i] + "'");
        }
        std::string plan;
        for (const auto& row : server.Query(database, sql)) plan += row[0] + "\n";
        std::cout << plan;
        EXPECT_NE(plan.find("Index"), std::string::npos) << plan;
        EXPECT_EQ(plan.find("Seq Scan on tests"), std::string::npos) << plan;
    }
}

}  // namespace
