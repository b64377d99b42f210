// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window wired as the program wires it (app/ResultsDelivery.h), against the tests'
// own PostgreSQL: a pupil's test reaches the teacher's view, finished or abandoned; a stopped
// server never stops the window; and with no database set nothing is written or tried.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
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
        form =
            std::make_unique<TForm1>(TForm1::Seams{&draws,
                                                   &boxes,
                                                   false,
                                                   &dialogs,
                                                   {},
                                                   [this](const drill::TestRecord& test) { delivery->TestEnded(test); },
                                                   [this] { return delivery->Unkept(); }});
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

// --- A state folder that cannot be written -------------------------------------------------

// How the state folder is kept from being written, and how that is undone. The full and the
// read-only disk are small tmpfs mounts, which need root (as CI has); a file where the folder
// should be works for anyone.
struct StuckDisk {
    const char* name;
    bool needsRoot;
    std::function<bool(const std::string& state)> make;  // false: not possible here
    std::function<void(const std::string& state)> undo;
    std::function<void(const std::string& state)> end;  // before the folder is removed
};

bool Mount(const std::string& state, const char* options) {
    return std::filesystem::create_directories(state) && mount("tmpfs", state.c_str(), "tmpfs", 0, options) == 0;
}

std::vector<StuckDisk> StuckDisks() {
    const auto unmount = [](const std::string& state) { umount2(state.c_str(), MNT_DETACH); };
    return {
        {"a_file_where_the_folder_should_be", false,
         [](const std::string& state) { return std::ofstream(state).good(); },
         [](const std::string& state) { std::filesystem::remove(state); }, [](const std::string&) {}},
        {"a_full_disk", true,
         [](const std::string& state) {
             if (!Mount(state, "size=64k,mode=0700")) return false;
             std::ofstream filler(state + "/filler", std::ios::binary);
             const std::string block(4096, 'x');
             while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
             }
             return true;
         },
         [](const std::string& state) { std::filesystem::remove(state + "/filler"); }, unmount},
        {"a_read_only_disk", true,
         [](const std::string& state) {
             return Mount(state, "size=64k,mode=0700") &&
                    mount(nullptr, state.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
         },
         [](const std::string& state) { mount(nullptr, state.c_str(), nullptr, MS_REMOUNT, nullptr); }, unmount},
    };
}

struct FullDiskCase {
    StuckDisk disk;
    bool serverUp;
};

class WindowOnAStuckDisk : public WindowDelivery, public ::testing::WithParamInterface<FullDiskCase> {
protected:
    void TearDown() override {
        if (made) GetParam().disk.end(folder + "/state");
        WindowDelivery::TearDown();
    }
    // The database as the user's settings file gives it, read before every pass.
    void SetDatabase(const std::string& conninfo) {
        std::filesystem::create_directories(folder + "/config/radiksa");
        std::ofstream(folder + "/config/radiksa/radiksa.conf") << "database=" << conninfo << "\n";
    }
    bool made = false;
};

// The pupil finishes a test and leaves the next midway while the outbox cannot be written.
// With the server up both go from memory, once each, and closing tells nothing. With it down
// both stay in memory and closing tells the pupil in one box; then, the disk mended, the next
// pass writes them, and once the server is there they go, once each, from their files.
TEST_P(WindowOnAStuckDisk, LosesNoTest) {
    const FullDiskCase& c = GetParam();
    if (c.disk.needsRoot && geteuid() != 0) GTEST_SKIP() << "a tmpfs of the test's own needs root";
    PostgresServer& server = PostgresServer::Shared();
    const std::string database = server.CleanDatabase();
    const std::string up = server.PupilConninfo(database), down = "host=127.0.0.1 port=1 dbname=radiksa";
    ASSERT_TRUE(made = c.disk.make(folder + "/state")) << "the disk could not be made";
    SetDatabase(c.serverUp ? up : down);
    Open("");
    FinishTest();
    ASSERT_TRUE(WaitForCourier());
    Click(form->BitBtn2);
    form->close();
    ASSERT_TRUE(WaitForCourier());
    delivery::Courier& courier = *delivery->Courier();
    const delivery::Outbox outbox(folder + "/state/radiksa");

    if (c.serverUp) {
        EXPECT_EQ(server.TestIds(database).size(), 2u);
        EXPECT_EQ(courier.Held(), 0);
        EXPECT_TRUE(boxes.warnings.empty()) << boxes.warnings.front().toStdString();
        c.disk.undo(folder + "/state");
        courier.Kick();
        ASSERT_TRUE(WaitForCourier());
        EXPECT_TRUE(outbox.WaitingIds().empty()) << "a delivered test was written after all";
        return;
    }
    EXPECT_TRUE(server.TestIds(database).empty());
    EXPECT_EQ(courier.Held(), 2);
    EXPECT_EQ(courier.LastReport().waiting, 2);
    EXPECT_EQ(courier.LastReport().error.kind, delivery::FaultKind::kConnectionFailed);
    ASSERT_EQ(boxes.warnings.size(), 1u);
    EXPECT_TRUE(boxes.warnings[0].contains(QStringLiteral("nepavyko nei išsaugoti")))
        << boxes.warnings[0].toStdString();

    c.disk.undo(folder + "/state");
    courier.Kick();
    ASSERT_TRUE(WaitForCourier());
    EXPECT_EQ(courier.Held(), 0);
    EXPECT_EQ(outbox.WaitingIds().size(), 2u);
    SetDatabase(up);
    courier.Kick();
    ASSERT_TRUE(WaitForCourier());
    EXPECT_EQ(server.TestIds(database).size(), 2u);
    EXPECT_TRUE(outbox.WaitingIds().empty());
}

std::vector<FullDiskCase> FullDiskCases() {
    std::vector<FullDiskCase> cases;
    for (const StuckDisk& disk : StuckDisks())
        for (const bool up : {true, false}) cases.push_back({disk, up});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, WindowOnAStuckDisk, ::testing::ValuesIn(FullDiskCases()), [](const auto& info) {
    return std::string(info.param.disk.name) + (info.param.serverUp ? "_server_up" : "_server_down");
});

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
