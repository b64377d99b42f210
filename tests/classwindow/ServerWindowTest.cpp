// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's window on the school's database: a real PostgreSQL of the tests' own (one for
// the program), tests delivered by the real sender while the view is open, before and after the
// server restarts; the password asked for in a dialog; a pupil's login and a server away told
// above the pages, with the rest of the window working. The waits are bounds, never measures.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "class/Server.h"
#include "classwindow/ClassWindow.h"
#include "delivery/Outbox.h"
#include "delivery/Sender.h"
#include "delivery/TestId.h"
#include "support/ClassOfPupils.h"
#include "support/PostgresServer.h"
#include "support/ScriptedClassDialogs.h"

using testing_support::PostgresServer;

namespace {

template <typename Done>
bool WaitFor(Done done, int seconds = 10) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < seconds * 1000) QTest::qWait(20);
    return done();
}

class ServerWindow : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("PGPASSFILE", "/nonexistent/pgpass", 1);
        setenv("PGSERVICEFILE", "/nonexistent/pg_service.conf", 1);
        ASSERT_TRUE(server.Running());
        database = server.CleanDatabase();
        ASSERT_TRUE(folder.isValid());
        made = testing_support::MakeClass(3, 2, 11, 1797000000);
        window = std::make_unique<classwindow::ClassWindow>(dialogs);
        window->SetPeriod(classview::Period::kAll);
        window->show();
    }

    void Deliver(const std::vector<testing_support::MadeTest>& tests) {
        const delivery::Outbox outbox(folder.filePath("outbox").toStdString());
        for (const auto& test : tests)
            ASSERT_FALSE(outbox.Add({delivery::NewTestId(), {"lab-07", test.login, test.fullName}, test.record}));
        const delivery::Report report = delivery::DeliverWaiting(outbox, server.PupilConninfo(database));
        ASSERT_FALSE(report.error) << report.error.Text();
    }

    // The finished tests the class's table counts, over every pupil and kind.
    int FinishedShown() const {
        const QTableWidget& table = *window->views().overview;
        int finished = 0;
        for (int r = 0; r < table.rowCount(); ++r)
            for (int c = 3; c <= 5; ++c) finished += table.item(r, c)->text().toInt();
        return finished;
    }
    QString ServerState() const { return window->views().server->text(); }

    // The class "5a" of the made pupils, kept in the database, chosen in the view.
    void ChooseClass() {
        classview::Server teacher(server.TeacherConninfo(database));
        ASSERT_TRUE(teacher.Connect());
        std::set<std::string> logins;
        for (const auto& test : made.tests) logins.insert(test.login);
        ASSERT_TRUE(teacher.SaveClass("5a", logins));
    }

    PostgresServer& server = PostgresServer::Shared();
    std::string database;
    QTemporaryDir folder;
    testing_support::MadeClass made;
    testing_support::ScriptedClassDialogs dialogs;
    std::unique_ptr<classwindow::ClassWindow> window;
};

TEST_F(ServerWindow, ATestDeliveredWhileTheViewIsOpenAppearsAlsoAfterARestart) {
    ChooseClass();
    Deliver({made.tests[0], made.tests[1]});
    window->ConnectToServer(server.TeacherConninfo(database));
    ASSERT_TRUE(WaitFor([&] { return ServerState() == "Duomenų bazė prijungta."; })) << ServerState().toStdString();
    window->SetClass("5a");
    ASSERT_TRUE(WaitFor([&] { return FinishedShown() == 2; })) << FinishedShown();

    Deliver({made.tests[2]});
    EXPECT_TRUE(WaitFor([&] { return FinishedShown() == 3; })) << FinishedShown();

    server.Stop();
    EXPECT_TRUE(WaitFor([&] { return ServerState().contains("nepasiekiamas"); })) << ServerState().toStdString();
    server.Start();
    Deliver({made.tests[3]});  // while the view is away, or just back
    EXPECT_TRUE(WaitFor([&] { return FinishedShown() == 4; }, 30)) << FinishedShown();
    Deliver({made.tests[4]});
    EXPECT_TRUE(WaitFor([&] { return FinishedShown() == 5; })) << FinishedShown();
}

TEST_F(ServerWindow, ThePasswordIsAskedForAndAgainWhenRefused) {
    ChooseClass();
    Deliver({made.tests[0]});
    dialogs.passwords = {QStringLiteral("wrong"), QStringLiteral("teacher-secret")};
    window->ConnectToServer("host=127.0.0.1 port=" + std::to_string(server.Port()) +
                            " user=teacher dbname=" + database + " connect_timeout=3");
    ASSERT_TRUE(WaitFor([&] { return ServerState() == "Duomenų bazė prijungta."; })) << ServerState().toStdString();
    ASSERT_EQ(dialogs.passwordPrompts.size(), 2);
    EXPECT_EQ(dialogs.passwordPrompts[0], "Duomenų bazė prašo slaptažodžio.");
    EXPECT_TRUE(dialogs.passwordPrompts[1].startsWith("Neteisingas slaptažodis"))
        << dialogs.passwordPrompts[1].toStdString();
    EXPECT_FALSE(dialogs.passwordPrompts[1].contains("wrong"));
    window->SetClass("5a");
    EXPECT_TRUE(WaitFor([&] { return FinishedShown() == 1; }));
}

// A pupil's login and a server that is not there: told above the pages, and the window reads
// journals all the same.
TEST_F(ServerWindow, APupilsLoginAndAServerAwayLeaveTheWindowWorking) {
    const std::string journal = folder.filePath("5a.csv").toStdString();
    std::ofstream(journal, std::ios::binary) << testing_support::JournalOf(made);
    for (const std::string& conninfo : {server.PupilConninfo(database),
                                        std::string("host=127.0.0.1 port=1 dbname=x user=teacher connect_timeout=2")}) {
        window->ConnectToServer(conninfo);
        ASSERT_TRUE(WaitFor([&] {
            return ServerState().contains("negali skaityti rezultatų") || ServerState().contains("nepasiekiamas");
        })) << ServerState().toStdString();
        EXPECT_TRUE(dialogs.passwordPrompts.isEmpty());
    }
    EXPECT_TRUE(ServerState().contains("Bandoma vėl")) << ServerState().toStdString();
    window->OpenJournals({QString::fromStdString(journal)});
    EXPECT_EQ(window->views().overview->rowCount(), 3);
}

}  // namespace
