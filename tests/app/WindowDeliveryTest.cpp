// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window wired as the program wires it (app/ResultsDelivery.h), against the tests'
// own PostgreSQL: a pupil's test reaches the teacher's view, finished or abandoned; a stopped
// server never stops the window; and with no database set nothing is written or tried.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "app/ResultsDelivery.h"
#include "delivery/Outbox.h"
#include "delivery/TestId.h"
#include "support/PostgresServer.h"
#include "support/RecordingBoxes.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedDraws.h"
#include "window/Controls.h"
#include "window/Unit1.h"

using testing_support::PostgresServer;

namespace {

class WindowDelivery : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/radiksa-window-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
        // No configuration file of the machine's may count here.
        setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (folder + "/school").c_str(), 1);
    }
    void TearDown() override {
        form.reset();
        delivery.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_CONFIG_DIRS");
    }

    // The window with the program's wiring; `conninfo` "" sets no database.
    void Open(const std::string& conninfo, delivery::Options options = {}) {
        app::StartOptions start;
        if (!conninfo.empty()) start.database = QString::fromStdString(conninfo);
        delivery = std::make_unique<app::ResultsDelivery>(start, folder + "/state/radiksa", options);
        form = std::make_unique<TForm1>(TForm1::Seams{
            &draws, &boxes, false, &dialogs, {}, [this](const drill::TestRecord& test) { delivery->TestEnded(test); }});
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Test 1 with every answer right but the third.
    void FinishTest() {
        Click(form->BitBtn1);
        for (int p = 1; p <= 10; ++p) {
            const drill::DrillState& s = form->State();
            QTest::keyClicks(form->Edit1, p == 3 ? QStringLiteral("x") : QString::fromStdString(s.ExpectedAnswers[p]));
            Click(form->BitBtn5);
            Click(form->BitBtn7);
        }
        ASSERT_TRUE(form->StringGrid1->isVisible());
    }

    bool WaitForCourier() {
        return delivery->Courier() && delivery->Courier()->WaitUntilIdle(std::chrono::seconds(30));
    }

    std::string folder;
    ScriptedDraws draws;
    RecordingBoxes boxes;
    ScriptedDialogs dialogs;
    std::unique_ptr<app::ResultsDelivery> delivery;
    std::unique_ptr<TForm1> form;
};

// A pupil finishes a test in the window, then leaves the next one midway; what an earlier run
// left waiting goes too, once the window is up. A teacher's login reads all three.
TEST_F(WindowDelivery, APupilsTestsReachTheTeachersView) {
    PostgresServer& server = PostgresServer::Shared();
    const std::string database = server.CleanDatabase();
    delivery::OutboxEntry earlier{delivery::NewTestId(), {"lab-01", "jonas", "Jonas"}, {}};
    earlier.test.test = 2;
    earlier.test.startedAt = 1797000000;
    earlier.test.endedAt = 1797000100;
    ASSERT_FALSE(delivery::Outbox(folder + "/state/radiksa").Add(earlier));

    Open(server.PupilConninfo(database));
    delivery->Start();  // as the program does after the first frame
    ASSERT_TRUE(WaitForCourier());
    EXPECT_EQ(server.TestIds(database), std::vector<std::string>{earlier.id});

    FinishTest();
    ASSERT_TRUE(WaitForCourier());
    Click(form->BitBtn2);
    QTest::keyClicks(form->Edit1, QString::fromStdString(form->State().ExpectedAnswers[1]));
    Click(form->BitBtn5);
    // The pupil closes the window now, and leaves this test.
    form->close();
    ASSERT_TRUE(WaitForCourier());

    std::vector<std::vector<std::string>> rows;
    ASSERT_EQ(PostgresServer::Try(server.TeacherConninfo(database),
                                  "SELECT login = '" + records::OwnIdentity().login +
                                      "', test, mode, completed, right_answers, problems_presented, grade"
                                      " FROM radiksa.test_results WHERE login <> 'jonas' ORDER BY test",
                                  &rows),
              "");
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"t", "1", "Mokomės", "t", "9", "10", "9"},
                                                           {"t", "2", "Mokomės", "f", "1", "1", "(null)"}}));
    ASSERT_EQ(PostgresServer::Try(server.TeacherConninfo(database),
                                  "SELECT count(*), count(*) FILTER (WHERE \"right\") FROM radiksa.problem_results"
                                  " WHERE test = 1",
                                  &rows),
              "");
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"10", "9"}}));
    EXPECT_TRUE(delivery::Outbox(folder + "/state/radiksa").Waiting().empty());
    EXPECT_TRUE(boxes.warnings.empty());
}

// The server stopped: the window goes on answering events while the courier waits for it, the
// test stays in the outbox with the reason, and goes once the server is back.
TEST_F(WindowDelivery, AStoppedServerNeverStopsTheWindow) {
    PostgresServer& server = PostgresServer::Shared();
    const std::string database = server.CleanDatabase();
    delivery::Options options;
    options.statementTimeout = std::chrono::seconds(2);
    Open(server.PupilConninfo(database) + " connect_timeout=2", options);
    server.Pause();

    FinishTest();
    ASSERT_NE(delivery->Courier(), nullptr);
    // The event loop's largest gap while the courier waits on the server.
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, largestGap = 0;
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        largestGap = std::max(largestGap, clock.elapsed() - last);
        last = clock.elapsed();
        ++ticks;
    });
    ticker.start(10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return delivery->Courier()->Passes() >= 1; }, 30000));
    ticker.stop();
    server.Resume();
    const delivery::Report report = delivery->Courier()->LastReport();
    EXPECT_EQ(report.error, (delivery::Fault{delivery::FaultKind::kTimedOut, {"2"}})) << report.error.Text();
    EXPECT_GE(clock.elapsed(), 1500);
    EXPECT_GT(ticks, 20);
    EXPECT_LT(largestGap, 1000) << "the window's events waited for the server";
    EXPECT_EQ(delivery::Outbox(folder + "/state/radiksa").Waiting().size(), 1u);
    EXPECT_TRUE(boxes.warnings.empty());

    delivery->Courier()->Kick();
    ASSERT_TRUE(WaitForCourier());
    EXPECT_EQ(server.TestIds(database).size(), 1u);
}

// With no database set, a test ends as it always did: nothing written, no thread, no connection.
TEST_F(WindowDelivery, TheDefaultRunCreatesNothingAndConnectsNowhere) {
    Open("");
    delivery->Start();
    FinishTest();
    EXPECT_EQ(delivery->Courier(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder + "/state"));
    EXPECT_TRUE(boxes.warnings.empty());
}

}  // namespace
