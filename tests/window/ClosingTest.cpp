// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Closing the window during a test: "Baigti", Alt+B, the close box (the window system's close),
// close() and the termination signals. With a journal or a listener for ended tests, the test is
// kept as abandoned, once; without either the window closes as it always did, storing nothing.
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <csignal>
#include <functional>

#include "WindowFixture.h"
#include "app/TerminationSignals.h"
#include "records/CsvReader.h"
#include "records/Journal.h"

namespace {

class ClosingTest : public WindowFixture {
protected:
    void SetUp() override {
        journalFile = folder.filePath(QStringLiteral("zurnalas.csv")).toStdString();
        if (keepJournal) journalPath = [this] { return journalFile; };
        if (listen) testEnded = [this](const drill::TestRecord& test) { ended.push_back(test); };
        WindowFixture::SetUp();
    }

    // The journal's records after its heading; fails on a file that is not equal-width CSV.
    std::vector<std::vector<std::string>> JournalRecords() const {
        QFile file(QString::fromStdString(journalFile));
        if (!file.open(QIODevice::ReadOnly)) return {};
        const QByteArray bytes = file.readAll();
        const CsvText csv = ReadCsv(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        EXPECT_TRUE(csv.ok) << csv.error;
        if (csv.records.empty()) return {};
        EXPECT_EQ(csv.records.front(), records::JournalHeadings());
        for (const auto& record : csv.records) EXPECT_EQ(record.size(), std::size_t{records::kJournalColumns});
        return {csv.records.begin() + 1, csv.records.end()};
    }

    // A whole test of `start`'s kind, every answer right.
    void FinishTest(QPushButton* start) {
        Click(start);
        while (state().ProblemNo <= 10) {
            if (form->BitBtn5->isVisible()) AnswerRight();
            Click(form->BitBtn7);
        }
        ASSERT_TRUE(form->StringGrid1->isVisible());
    }

    // Whether the application's event loop, running, ends as `closing` closes the window.
    static bool ProgramEndsWhen(const std::function<void()>& closing) {
        bool timedOut = false;
        QTimer::singleShot(0, qApp, closing);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        guard.start(10000);
        return QApplication::exec() == 0 && !timedOut;
    }

    bool keepJournal = true;
    bool listen = true;
    QTemporaryDir folder;
    std::string journalFile;
    std::vector<drill::TestRecord> ended;
};

// Where a test is left, and how the window is closed.
struct Closing {
    const char* name;
    std::function<void(TForm1&)> reach;  // from the idle state into a test
    std::function<void(TForm1&)> close;
    int position;  // the position on screen
    bool judged;   // whether its answer was checked
};

void PrintTo(const Closing& c, std::ostream* os) { *os << c.name; }

class ClosingDuringATest : public ClosingTest, public ::testing::WithParamInterface<Closing> {};

// What each way of being left gives.
void AtPosition1(TForm1& form) { form.BitBtn1->click(); }
void JudgedWrongAt3(TForm1& form) {
    form.BitBtn2->click();
    for (int p = 1; p <= 2; ++p) {
        form.Edit1->setText(QString::fromStdString(form.State().ExpectedAnswers[p]));
        form.BitBtn5->click();
        form.BitBtn7->click();
    }
    form.Edit1->setText(QStringLiteral("x"));
    form.BitBtn5->click();
}
void RepeatedAt3(TForm1& form) {
    JudgedWrongAt3(form);
    form.BitBtn6->click();  // "Kartoti": the checked answer belongs to the problem replaced
}
void JudgedRightAt10(TForm1& form) {
    form.BitBtn3->click();
    for (int p = 1; p <= 10; ++p) {
        form.Edit1->setText(QString::fromStdString(form.State().ExpectedAnswers[p]));
        form.BitBtn5->click();
        if (p < 10) form.BitBtn7->click();
    }
}

void ClickBaigti(TForm1& form) { QTest::mouseClick(form.BitBtn8, Qt::LeftButton); }
void AltB(TForm1& form) { QTest::keyClick(form.windowHandle(), Qt::Key_B, Qt::AltModifier); }
void CloseBox(TForm1& form) { form.windowHandle()->close(); }  // as the window manager asks
void Close(TForm1& form) { form.close(); }

TEST_P(ClosingDuringATest, KeepsItAsAbandonedOnce) {
    const Closing& c = GetParam();
    c.reach(*form);
    ASSERT_EQ(state().ProblemNo, c.position);
    const int kind = state().TestKind;
    c.close(*form);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->isVisible(); }, 5000)) << "the window stayed open";

    ASSERT_EQ(ended.size(), 1u);
    const drill::TestRecord& test = ended.front();
    EXPECT_FALSE(test.completed);
    EXPECT_FALSE(test.grade.has_value());
    EXPECT_EQ(test.test, kind);
    EXPECT_EQ(test.reachedPosition, c.position);
    EXPECT_LE(test.startedAt, test.endedAt);

    const auto records = JournalRecords();
    ASSERT_EQ(records.size(), static_cast<std::size_t>(c.position));
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i][2], std::to_string(kind));
        EXPECT_EQ(records[i][4], std::to_string(i + 1));
        EXPECT_EQ(records[i][5], test.problems[i].problem);
        EXPECT_EQ(records[i][10], "") << "an abandoned test has no grade";
    }
    const auto& last = records.back();
    EXPECT_EQ(last[7], state().ExpectedAnswers[c.position]);
    if (c.judged) {
        EXPECT_EQ(last[6], state().GivenAnswers[c.position]);
        EXPECT_NE(last[8], "");
    } else {
        EXPECT_EQ(last[6], "") << "an answer that was not checked";
        EXPECT_EQ(last[8], "");
    }
    EXPECT_TRUE(boxes.warnings.empty());

    // Closed again, as a second signal or a second click would: nothing more.
    form->close();
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(JournalRecords().size(), records.size());
}

INSTANTIATE_TEST_SUITE_P(Table, ClosingDuringATest,
                         ::testing::Values(Closing{"Baigti_while_answering", AtPosition1, ClickBaigti, 1, false},
                                           Closing{"AltB_after_a_wrong_answer", JudgedWrongAt3, AltB, 3, true},
                                           Closing{"close_box_after_a_repetition", RepeatedAt3, CloseBox, 3, false},
                                           Closing{"close_box_after_the_tenth_check", JudgedRightAt10, CloseBox, 10,
                                                   true},
                                           Closing{"close_while_answering", AtPosition1, Close, 1, false},
                                           Closing{"close_after_a_wrong_answer", JudgedWrongAt3, Close, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// One call per test: a finished one as its results show, none for closing at the results; an
// abandoned one as the window closes; none for closing before any test.
TEST_F(ClosingTest, EachTestIsToldOfOnceAndOnlyTests) {
    FinishTest(form->BitBtn1);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_TRUE(ended[0].completed);
    EXPECT_EQ(ended[0].grade, 10);
    FinishTest(form->BitBtn2);
    ASSERT_EQ(ended.size(), 2u);
    form->close();  // at the results
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(ended.size(), 2u);
    const auto records = JournalRecords();
    ASSERT_EQ(records.size(), 20u);
    for (const auto& record : records) EXPECT_EQ(record[10], "10");
}

TEST_F(ClosingTest, ATestAfterAFinishedOneIsKeptAsAbandoned) {
    FinishTest(form->BitBtn3);
    Click(form->BitBtn1);
    AnswerWrong();
    Click(form->BitBtn8);
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_TRUE(ended[0].completed);
    EXPECT_FALSE(ended[1].completed);
    EXPECT_EQ(ended[1].test, 1);
    const auto records = JournalRecords();
    ASSERT_EQ(records.size(), 11u);
    EXPECT_EQ(records[10][2], "1");
    EXPECT_EQ(records[10][8], "klaida");
    EXPECT_EQ(records[10][10], "");
}

TEST_F(ClosingTest, TheProgramEndsOnceTheTestIsKept) {
    Click(form->BitBtn2);
    EXPECT_TRUE(ProgramEndsWhen([this] { Click(form->BitBtn8); }));
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(JournalRecords().size(), 1u);
}

TEST_F(ClosingTest, ClosingBeforeAnyTestKeepsNothing) {
    Click(form->BitBtn8);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// Without a journal the listener alone hears of it; without a listener the journal alone keeps it.
class JournalOnly : public ClosingTest {
protected:
    void SetUp() override {
        listen = false;
        ClosingTest::SetUp();
    }
};

TEST_F(JournalOnly, KeepsTheAbandonedTest) {
    Click(form->BitBtn2);
    Click(form->BitBtn8);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(JournalRecords().size(), 1u);
}

class ListenerOnly : public ClosingTest {
protected:
    void SetUp() override {
        keepJournal = false;
        ClosingTest::SetUp();
    }
};

TEST_F(ListenerOnly, HearsOfTheAbandonedTest) {
    Click(form->BitBtn2);
    Click(form->BitBtn8);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// The default run: neither a journal nor a listener. The window closes at once and nothing is
// written, as before; also when the journal's setting is there but empty.
class DefaultRun : public ClosingTest {
protected:
    void SetUp() override {
        keepJournal = false;
        listen = false;
        ClosingTest::SetUp();
    }
};

TEST_F(DefaultRun, ClosesAtOnceAndWritesNothing) {
    const QDir working = QDir::current();
    QDir::setCurrent(folder.path());
    Click(form->BitBtn1);
    AnswerWrong();
    EXPECT_TRUE(ProgramEndsWhen([this] { Click(form->BitBtn8); }));
    EXPECT_FALSE(form->isVisible());
    QDir::setCurrent(working.path());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(boxes.warnings.empty());
}

class EmptyJournalSetting : public ClosingTest {
protected:
    void SetUp() override {
        keepJournal = false;
        listen = false;
        journalPath = [] { return std::string(); };
        ClosingTest::SetUp();
    }
};

TEST_F(EmptyJournalSetting, ClosesAtOnceAndWritesNothing) {
    Click(form->BitBtn3);
    Click(form->BitBtn8);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// A journal that cannot be written as the pupil leaves: no box holds the window open, the reason
// goes to standard error, and whoever listens still hears of the test.
TEST_F(ClosingTest, AJournalFailureDoesNotHoldTheWindowOpen) {
    journalFile = "/nonexistent-folder/zurnalas.csv";
    Click(form->BitBtn1);
    ::testing::internal::CaptureStderr();
    Click(form->BitBtn8);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(boxes.warnings.empty());
    EXPECT_NE(err.find("/nonexistent-folder/zurnalas.csv"), std::string::npos) << err;
    EXPECT_NE(err.find(records::JournalErrorReason(ENOENT)), std::string::npos) << err;
    EXPECT_EQ(ended.size(), 1u);
}

// --- The termination signals -------------------------------------------------------------------

class SignalledDuringATest : public ClosingTest, public ::testing::WithParamInterface<int> {};

TEST_P(SignalledDuringATest, ClosesTheWindowInOrder) {
    int closings = 0;
    {
        const app::TerminationSignals catching([&] {
            ++closings;
            form->close();
        });
        ASSERT_TRUE(catching.Catching());
        JudgedWrongAt3(*form);
        ASSERT_EQ(raise(GetParam()), 0);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form->isVisible(); }, 5000)) << "the window stayed open";
    }
    EXPECT_EQ(closings, 1);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(ended.front().completed);
    const auto records = JournalRecords();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2][8], "klaida");
    EXPECT_EQ(records[2][10], "");
}

INSTANTIATE_TEST_SUITE_P(Table, SignalledDuringATest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// A signal ignored when the program started stays ignored (nohup's SIGHUP), and every signal
// gets its earlier action back once they are no longer caught.
TEST(TerminationSignals, LeaveAnIgnoredSignalAloneAndGiveTheActionsBack) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGHUP, &ignore, &before), 0);
    const auto handlerOf = [](int signal) {
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        return now.sa_handler;
    };
    const auto termBefore = handlerOf(SIGTERM);
    {
        const app::TerminationSignals catching([] {});
        EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
        EXPECT_NE(handlerOf(SIGTERM), termBefore);
    }
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
    EXPECT_EQ(handlerOf(SIGTERM), termBefore);
    sigaction(SIGHUP, &before, nullptr);
}

}  // namespace
