// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Long random walks of a pupil through the real window: clicks of the buttons
// on screen, their accelerators and those of hidden buttons, right, wrong,
// empty and junk answers, typing into the field when it is disabled, mode
// changes before and after the first start, timer ticks, closing and opening
// the program again. A model of the drill, kept here from the events alone,
// says after every event what the window and DrillState must show.
//
// RADIKSA_WALK_SEED=n repeats a walk (its seed is printed at the start and on
// failure); RADIKSA_WALK_EVENTS=n sets the events per walk (default 12000).

#include <QAbstractEventDispatcher>
#include <QSignalSpy>
#include <QTimer>
#include <QTimerEvent>
#include <array>
#include <cstdlib>
#include <deque>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "WindowFixture.h"
#include "support/ReferenceAnswers.h"
#include "support/SeededDraws.h"

namespace {

unsigned long EnvNumber(const char* name, unsigned long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoul(value, nullptr, 10) : fallback;
}

enum class Screen { Idle, Answering, JudgedCorrect, JudgedWrong, Results };

const char* Name(Screen s) {
    switch (s) {
        case Screen::Idle: return "idle";
        case Screen::Answering: return "answering";
        case Screen::JudgedCorrect: return "judged correct";
        case Screen::JudgedWrong: return "judged wrong";
        case Screen::Results: return "results";
    }
    return "?";
}

// How much of the drill a walk went through, printed at its end.
struct Tally {
    int starts = 0, checks = 0, rightChecks = 0, repeats = 0, results = 0, shortcutClicks = 0, deadShortcuts = 0,
        ticks = 0, reopenings = 0, boxes = 0, modeChanges = 0;
};

// What the pupil has done to this run of the program, and so what it must show.
struct Model {
    Screen screen = Screen::Idle;
    int mode = 0;  // 0 "Mokomės", 1 "Kontrolinis"
    bool started = false;
    bool toliau = false;  // the caption after the first correct answer of the run
    int kind = 0;
    int position = 0;
    int repeats = 0;
    std::array<int, 12> attempts{};  // 1..11
    std::array<bool, 11> correct{};  // the last check at each position of this test
    int tick = 0;
    QString status;
    bool statusShown = false;
};

class WalkTest : public WindowFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        base_seed_ = static_cast<unsigned>(EnvNumber("RADIKSA_WALK_SEED", std::random_device{}()));
        seed_ = base_seed_ + static_cast<unsigned>(GetParam());
        engine_.seed(seed_);
        events_ = EnvNumber("RADIKSA_WALK_EVENTS", 12000);
        std::printf("walk %d: seed %u (RADIKSA_WALK_SEED=%u repeats it), %lu events\n", GetParam(), seed_, base_seed_,
                    events_);
        Open();
    }

    void Open() {
        realTicks_.reset();
        form.reset();
        form = std::make_unique<TForm1>(TForm1::Seams{&seeded_, &boxes, false});
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        model_ = Model{};
        // Timer1 keeps running; its own ticks count like the simulated ones.
        realTicks_ = std::make_unique<QSignalSpy>(form->Timer1, &QTimer::timeout);
        realTicksSeen_ = 0;
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    bool Chance(int percent) { return Pick(100) < percent; }

    void Log(const std::string& event) {
        trail_.push_back(std::to_string(done_) + ": " + event + " [" + Name(model_.screen) + ", p " +
                         std::to_string(model_.position) + "]");
        if (trail_.size() > 25) trail_.pop_front();
    }

    std::string Trail() const {
        std::ostringstream out;
        out << "walk seed " << seed_ << " (RADIKSA_WALK_SEED=" << base_seed_ << ", walk " << GetParam()
            << "), failed at event " << done_ << "; the last events:\n";
        for (const std::string& line : trail_) out << "  " << line << '\n';
        return out.str();
    }

    QString ExpectedNow() const {
        const drill::DrillState& s = state();
        const int p = s.ProblemNo;
        if (p < 1 || p > 10) return {};
        return QString::fromStdString(reference::Answer(s.TestKind, p, s.ShownNumbers[p], s.SecondOperands[p]));
    }

    // ---- the pupil's events and what they do to the model ----

    void Start(int kind) {
        ++tally_.starts;
        model_.started = true;
        model_.kind = kind;
        model_.position = 1;
        model_.repeats = 0;
        for (int p = 1; p <= 10; ++p) model_.attempts[p] = 0;
        model_.attempts[1] = 1;
        model_.correct = {};
        model_.screen = Screen::Answering;
    }

    void Check() {
        const bool right = form->Edit1->text() == ExpectedNow();
        ++tally_.checks;
        tally_.rightChecks += right ? 1 : 0;
        model_.correct[model_.position] = right;
        model_.statusShown = true;
        if (right) model_.toliau = true;
        model_.screen = right ? Screen::JudgedCorrect : Screen::JudgedWrong;
    }

    void Repeat() {
        ++tally_.repeats;
        model_.repeats += 1;
        model_.attempts[model_.position] += 1;
        model_.status = QStringLiteral("Uždavinio Nr.%1.  Pakartojimai %2.").arg(model_.position).arg(model_.repeats);
        model_.statusShown = true;
        model_.screen = Screen::Answering;
    }

    void Next() {
        model_.status = QStringLiteral("Uždavinio Nr.%1.").arg(model_.position + 1);
        if (model_.repeats > 0) model_.status += QStringLiteral("   Pakartojimai %1.").arg(model_.repeats);
        model_.statusShown = true;
        model_.position += 1;
        model_.attempts[model_.position] += 1;
        if (model_.position <= 10) {
            model_.screen = Screen::Answering;
            return;
        }
        int g = 0;
        for (int p = 1; p <= 10; ++p) g += model_.correct[p] ? 1 : 0;
        const int presented = 10 + model_.repeats;
        if (presented > 13) g -= 1;
        if (presented > 16) g -= 2;
        if (presented > 19) g -= 3;
        model_.status = QStringLiteral("Pažymys  %1").arg(g >= 2 ? g : g == 1 ? 2 : 1);
        ++tally_.results;
        model_.screen = Screen::Results;
    }

    // The buttons the model has on screen (BitBtn8 always).
    bool Shows(QPushButton* b) const {
        if (b == form->BitBtn8) return true;
        switch (model_.screen) {
            case Screen::Idle:
            case Screen::Results: return b == form->BitBtn1 || b == form->BitBtn2 || b == form->BitBtn3;
            case Screen::Answering: return b == form->BitBtn5;
            case Screen::JudgedCorrect: return b == form->BitBtn7;
            case Screen::JudgedWrong: return b == form->BitBtn6 || b == form->BitBtn7;
        }
        return false;
    }

    // What pressing a button does to the model; nothing when it is hidden.
    void Press(QPushButton* b) {
        if (!Shows(b)) return;
        if (b == form->BitBtn1) Start(1);
        if (b == form->BitBtn2) Start(2);
        if (b == form->BitBtn3) Start(3);
        if (b == form->BitBtn5) Check();
        if (b == form->BitBtn6) Repeat();
        if (b == form->BitBtn7) Next();
    }

    QPushButton* RandomShownButton() {
        std::vector<QPushButton*> shown;
        for (QPushButton* b :
             {form->BitBtn1, form->BitBtn2, form->BitBtn3, form->BitBtn5, form->BitBtn6, form->BitBtn7})
            if (b->isVisible()) shown.push_back(b);
        return shown[Pick(static_cast<int>(shown.size()))];
    }

    void ClickButton() {
        QPushButton* b = RandomShownButton();
        Log("click " + b->objectName().toStdString());
        Press(b);  // the model first: the check reads the text before the click
        Click(b);
    }

    // The button an accelerator belongs to, if any ("Toliau" has none).
    QPushButton* AcceleratorOf(char letter) const {
        switch (letter) {
            case '1': return form->BitBtn1;
            case '2': return form->BitBtn2;
            case '3': return form->BitBtn3;
            case 'T': return form->BitBtn5;
            case 'K': return form->BitBtn6;
            case 'S': return model_.toliau ? nullptr : form->BitBtn7;
            case 'B': return form->BitBtn8;
            default: return nullptr;
        }
    }

    // Qt's 100 ms timer of a button pressed by its accelerator, or 0.
    static int PendingClick(QPushButton* b) {
        for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(b))
            if (timer.interval == 100) return timer.timerId;
        return 0;
    }

    // Alt+letter through the window system, as a keyboard sends it. A shortcut
    // that reaches a button presses it down and starts its 100 ms click timer:
    // only a button on screen may take it.
    void SendAccelerator(char letter, std::vector<QPushButton*>& pending) {
        QPushButton* target = AcceleratorOf(letter);
        const bool shown = target && Shows(target);
        // On a slow run (sanitizers) the button's 100 ms timer may already have
        // clicked it by the time the key has been delivered: that counts too.
        int earlyClicks = 0;
        QMetaObject::Connection counter;
        if (target) counter = QObject::connect(target, &QPushButton::clicked, [&earlyClicks] { ++earlyClicks; });
        QTest::keyClick(form->windowHandle(), static_cast<Qt::Key>(letter), Qt::AltModifier);
        QObject::disconnect(counter);
        if (shown) {
            EXPECT_TRUE(PendingClick(target) != 0 || earlyClicks > 0)
                << "Alt+" << letter << " does not press its button\n"
                << Trail();
            if (pending.empty() || pending.back() != target) pending.push_back(target);
        } else {
            ++tally_.deadShortcuts;
        }
    }

    // The pending clicks, in the order of the keys, at once instead of 100 ms
    // later. A button that a flow has hidden meanwhile still clicks, and must
    // do nothing.
    void FirePendingClicks(const std::vector<QPushButton*>& pending) {
        for (QPushButton* b : pending) {
            if (const int id = PendingClick(b)) {
                QTimerEvent event(id);
                QCoreApplication::sendEvent(b, &event);
                ++tally_.shortcutClicks;
            }
            if (b != form->BitBtn8) Press(b);
        }
        for (QPushButton* b :
             {form->BitBtn1, form->BitBtn2, form->BitBtn3, form->BitBtn5, form->BitBtn6, form->BitBtn7, form->BitBtn8})
            EXPECT_EQ(PendingClick(b), 0) << b->objectName().toStdString() << " pressed by no shown accelerator\n"
                                          << Trail();
    }

    char RandomLetter() {
        static const char letters[] = {'1', '2', '3', 'T', 'K', 'S', 'X', 'Q'};
        return letters[Pick(sizeof letters)];
    }

    // One accelerator; or two within Qt's 100 ms; or one and a mouse click.
    void Accelerator() {
        std::vector<QPushButton*> pending;
        const char first = RandomLetter();
        switch (Pick(4)) {
            case 0: {
                const char second = RandomLetter();
                Log(std::string("Alt+") + first + " and Alt+" + second + " at once");
                SendAccelerator(first, pending);
                SendAccelerator(second, pending);
                break;
            }
            case 1: {
                Log(std::string("Alt+") + first + " and a click at once");
                SendAccelerator(first, pending);
                QPushButton* b = RandomShownButton();
                Log("click " + b->objectName().toStdString());
                Press(b);
                Click(b);
                break;
            }
            default:
                Log(std::string("Alt+") + first);
                SendAccelerator(first, pending);
                break;
        }
        FirePendingClicks(pending);
    }

    void TypeText(const QString& text) {
        for (int i = 0; i < text.size(); ++i) {
            QString ch = text.mid(i, 1);
            if (text.at(i).isHighSurrogate() && i + 1 < text.size()) ch = text.mid(i++, 2);
            const QChar c = ch.at(0);
            const Qt::Key key = c.unicode() < 0x80 && c.isLetterOrNumber() ? static_cast<Qt::Key>(c.toUpper().unicode())
                                                                           : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, form->Edit1, key, ch, Qt::NoModifier);
        }
    }

    QString Junk() {
        // clang-format off
        static const QStringList pool = {
            "0", "1", "2", "7", "9", "A", "F", "f", "a", "x", " ", "+", "-", ".", "ą", "č", "ė", "š", "ž", "Ž",
            "€", QString::fromUtf8("\u202E"), QString::fromUtf8("\u0661"), QString::fromUtf8("😀")};
        // clang-format on
        QString text;
        for (int n = 1 + Pick(6); n > 0; --n) text += pool[Pick(static_cast<int>(pool.size()))];
        return text;
    }

    void TypeSomething() {
        if (!form->Edit1->isEnabled()) {
            // After the check the field keeps the answer and takes no keys.
            const QString before = form->Edit1->text();
            const QString junk = Junk();
            Log("type \"" + junk.toStdString() + "\" and backspace into the disabled field");
            TypeText(junk);
            QTest::keyClick(form->Edit1, Qt::Key_Backspace);
            EXPECT_EQ(form->Edit1->text(), before) << Trail();
            return;
        }
        const QString expected = ExpectedNow();
        QString text;
        std::string what;
        switch (Pick(10)) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4:
                form->Edit1->clear();
                text = expected;
                what = "the right answer";
                break;
            case 5:
                form->Edit1->clear();
                text = expected.isEmpty() ? QStringLiteral("1")
                                          : expected + QLatin1Char(expected.endsWith('1') ? '0' : '1');
                what = "a wrong answer";
                break;
            case 6:
            case 7:
                text = Junk();
                what = "junk";
                break;
            case 8: {
                const int n = 1 + Pick(3);
                Log("backspace x" + std::to_string(n));
                for (int i = 0; i < n; ++i) QTest::keyClick(form->Edit1, Qt::Key_Backspace);
                return;
            }
            default:
                Log("select all and delete");
                QTest::keyClick(form->Edit1, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(form->Edit1, Qt::Key_Delete);
                return;
        }
        Log("type " + what + " \"" + text.toStdString() + "\"");
        const QString before = form->Edit1->text();
        TypeText(text);
        EXPECT_TRUE(form->Edit1->text().startsWith(before)) << "typing only adds to the field\n" << Trail();
    }

    void Paste() {
        const QString text = Chance(50) ? Junk().repeated(1 + Pick(40)) : ExpectedNow();
        Log("paste \"" + text.left(30).toStdString() + "\"");
        form->Edit1->selectAll();
        form->Edit1->insert(text);
    }

    void ChooseMode() {
        const int item = Pick(2);
        Log(item == 0 ? "click Mokomės" : "click Kontrolinis");
        if (!model_.started && model_.mode != item) {
            model_.mode = item;
            ++tally_.modeChanges;
        }
        Click(form->RadioGroup1->Item(item));
    }

    void EnterInModeSelector() {
        QRadioButton* item = form->RadioGroup1->Item(model_.mode);
        Log("Enter in the mode selector");
        item->setFocus();
        Start(1);
        QTest::keyClick(item, Qt::Key_Return);
    }

    void Ticks() {
        const int n = Chance(90) ? 1 + Pick(5) : 150 + Pick(300);
        Log("tick x" + std::to_string(n));
        for (int i = 0; i < n; ++i) {
            form->Timer1Timer();
            ++tally_.ticks;
            model_.tick = model_.tick % 200 + 1;
        }
    }

    void Close() {
        const bool byKey = Chance(50);
        Log(byKey ? "Alt+B" : "click BitBtn8");
        if (byKey) {
            std::vector<QPushButton*> pending;
            SendAccelerator('B', pending);
            FirePendingClicks(pending);
        } else {
            Click(form->BitBtn8);
        }
        EXPECT_FALSE(form->isVisible()) << Trail();
        Log("open the program again");
        ++tally_.reopenings;
        Open();
    }

    void Step() {
        const bool answering = model_.screen == Screen::Answering;
        const bool fieldShown = form->Edit1->isVisible();
        // Before the first start the mode is still open: try it often.
        if (!model_.started && Chance(30)) return ChooseMode();
        const int roll = Pick(100);
        if (roll < 35) {
            // Now and then a key into the field while the check has disabled it.
            if (fieldShown && (answering || Chance(25))) return TypeSomething();
            return ClickButton();
        }
        if (roll < 70) return ClickButton();
        if (roll < 82) return Accelerator();
        if (roll < 88) return Ticks();
        if (roll < 91) return answering ? Paste() : Ticks();
        if (roll < 95) return ChooseMode();
        if (roll < 97 && !model_.started) return EnterInModeSelector();
        if (roll == 99 && Chance(30)) return Close();
        return Ticks();
    }

    // ---- what must hold after every event ----

    void CheckInvariants() {
        const drill::DrillState& s = state();
        const Model& m = model_;
        QStringList buttons{"BitBtn8"};
        switch (m.screen) {
            case Screen::Idle:
            case Screen::Results: buttons = {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn8"}; break;
            case Screen::Answering: buttons = {"BitBtn5", "BitBtn8"}; break;
            case Screen::JudgedCorrect: buttons = {"BitBtn7", "BitBtn8"}; break;
            case Screen::JudgedWrong: buttons = {"BitBtn6", "BitBtn7", "BitBtn8"}; break;
        }
        ASSERT_EQ(VisibleButtons(), buttons) << Trail();

        const bool working = m.screen != Screen::Idle && m.screen != Screen::Results;
        EXPECT_EQ(form->Panel1->isVisible(), working) << Trail();
        EXPECT_EQ(form->Panel2->isVisible(), working) << Trail();
        EXPECT_EQ(form->StringGrid1->isVisible(), m.screen == Screen::Results) << Trail();
        EXPECT_EQ(form->Label1->isVisible(), m.screen != Screen::Results) << Trail();
        EXPECT_EQ(form->Label4->isVisible(), m.screen == Screen::JudgedWrong) << Trail();
        EXPECT_EQ(form->Edit2->isVisible(), m.screen == Screen::JudgedWrong) << Trail();
        EXPECT_EQ(form->Edit1->isEnabled(),
                  m.screen != Screen::JudgedCorrect && m.screen != Screen::JudgedWrong && (m.screen != Screen::Results))
            << Trail();
        if (m.screen == Screen::Answering) {
            EXPECT_TRUE(form->Edit1->hasFocus()) << Trail();
        }
        if (m.screen == Screen::Results) {
            EXPECT_EQ(form->Edit1->text(), "") << Trail();
        }

        // The mode: chosen freely until the first start, fixed from then on.
        EXPECT_EQ(form->RadioGroup1->isEnabled(), !m.started) << Trail();
        EXPECT_EQ(form->RadioGroup1->ItemIndex(), m.mode) << Trail();
        EXPECT_EQ(form->BitBtn7->text(), m.toliau ? QStringLiteral("Toliau") : QStringLiteral("&Spręsiu kitą"))
            << Trail();

        // Counters.
        for (; realTicksSeen_ < realTicks_->count(); ++realTicksSeen_) model_.tick = model_.tick % 200 + 1;
        EXPECT_EQ(s.Tick, m.tick) << Trail();
        EXPECT_EQ(s.TestKind, m.kind) << Trail();
        EXPECT_EQ(s.ProblemNo, m.position) << Trail();
        EXPECT_EQ(s.RepeatCount, m.repeats) << Trail();
        for (int p = 1; p <= 11; ++p) EXPECT_EQ(s.Attempts[p], m.attempts[p]) << "position " << p << '\n' << Trail();
        if (s.ProblemNo >= 1 && s.ProblemNo <= 10) {
            int sum = 0;
            for (int p = 1; p <= s.ProblemNo; ++p) sum += s.Attempts[p];
            EXPECT_EQ(sum, s.ProblemNo + s.RepeatCount) << Trail();
            for (int p = s.ProblemNo + 1; p <= 10; ++p) EXPECT_EQ(s.Attempts[p], 0) << Trail();
        }

        // Every problem of the test so far expects the answer of what was shown.
        const int last = std::min(s.ProblemNo, 10);
        for (int p = 1; p <= last; ++p) {
            const std::string answer = reference::Answer(s.TestKind, p, s.ShownNumbers[p], s.SecondOperands[p]);
            EXPECT_FALSE(answer.empty()) << "position " << p << " shows \"" << s.ShownNumbers[p] << "\"\n" << Trail();
            EXPECT_EQ(s.ExpectedAnswers[p], answer) << "position " << p << '\n' << Trail();
        }

        // Texts that follow from the state.
        EXPECT_EQ(form->Label5->isVisible(), m.statusShown) << Trail();
        EXPECT_EQ(form->Label5->text(), m.status) << Trail();
        if (working) {
            const int p = s.ProblemNo;
            const QString shown = QString::fromStdString(s.ShownNumbers[p]);
            const QString problem = s.TestKind == 3
                                        ? shown + (p <= 5 ? " + " : " X ") + QString::fromStdString(s.SecondOperands[p])
                                        : shown;
            EXPECT_EQ(form->Label2->text(), problem) << Trail();
        }
        switch (m.screen) {
            case Screen::Answering: EXPECT_EQ(form->Label3->text(), "") << Trail(); break;
            case Screen::JudgedCorrect:
                EXPECT_EQ(form->Label3->text(), "Teisingai") << Trail();
                EXPECT_EQ(form->Label3->palette().color(QPalette::WindowText), QColor(0, 128, 0)) << Trail();
                EXPECT_EQ(QString::fromStdString(s.GivenAnswers[s.ProblemNo]), form->Edit1->text()) << Trail();
                break;
            case Screen::JudgedWrong:
                EXPECT_EQ(form->Label3->text(), "Klaida!") << Trail();
                EXPECT_EQ(form->Label3->palette().color(QPalette::WindowText), QColor(255, 0, 0)) << Trail();
                EXPECT_EQ(form->Edit2->text(), ExpectedNow()) << Trail();
                EXPECT_EQ(QString::fromStdString(s.GivenAnswers[s.ProblemNo]), form->Edit1->text()) << Trail();
                break;
            case Screen::Results: {
                EXPECT_EQ(s.TotalAttempts, 10 + m.repeats) << Trail();
                const int column = s.TestKind == 3 ? 4 : 2;
                for (int r = 1; r <= 10; ++r)
                    EXPECT_EQ(form->StringGrid1->Cell(column, r).endsWith(m.correct[r] ? " gerai" : " klaida"), true)
                        << "row " << r << '\n'
                        << Trail();
                break;
            }
            case Screen::Idle: EXPECT_EQ(form->Label3->text(), "") << Trail(); break;
        }

        // The hints: nothing at all in control mode; in learning mode the total
        // or the digit string of whatever readable number is in the field.
        if (m.mode == 1 || !working) {
            EXPECT_TRUE(boxes.boxes.empty()) << Trail();
            if (m.mode == 1) {
                EXPECT_EQ(form->Label6->text(), "") << Trail();
                EXPECT_EQ(form->Label8->text(), "") << Trail();
            }
        }
        if (m.screen == Screen::Answering && m.mode == 0) CheckHint();
        tally_.boxes += static_cast<int>(boxes.boxes.size());
        boxes.Clear();
    }

    void CheckHint() {
        const drill::DrillState& s = state();
        const std::string typed = form->Edit1->text().toStdString();
        const int base = reference::BaseOfPosition(s.ProblemNo);
        if (typed.empty() || s.TestKind == 3) return;
        if (s.TestKind == 1 && base == 16) {
            if (typed.size() > 15) return;
            const int64_t value = reference::ReadPositive(typed, 16);
            if (value > 0) {
                EXPECT_EQ(form->Label8->text().toStdString(), "=" + std::to_string(value)) << Trail();
            }
            return;
        }
        const int64_t value =
            typed.front() == '+' ? reference::ReadPositive(typed.substr(1), 10) : reference::ReadPositive(typed, 10);
        if (value <= 0 || value > INT32_MAX) return;
        if (s.TestKind == 1) {
            int64_t total = 0;
            for (char c : std::to_string(value)) total = total * base + (c - '0');
            EXPECT_EQ(form->Label8->text().toStdString(), "=" + std::to_string(total)) << Trail();
        } else {
            EXPECT_EQ(form->Label6->text().toStdString(), reference::InBase(value, base)) << Trail();
        }
    }

    void Walk() {
        for (done_ = 0; done_ < events_; ++done_) {
            Step();
            // The event loop between two events of the pupil: painting, posted events.
            QCoreApplication::processEvents();
            CheckInvariants();
            if (HasFailure()) {
                ADD_FAILURE() << Trail();
                return;
            }
        }
        const Tally& t = tally_;
        std::printf(
            "walk %d: %lu events: %d starts, %d checks (%d right), %d repeats, %d results, %d clicks by "
            "shortcut, %d shortcuts that did nothing, %d ticks, %d mode changes, %d boxes, %d reopenings\n",
            GetParam(), events_, t.starts, t.checks, t.rightChecks, t.repeats, t.results, t.shortcutClicks,
            t.deadShortcuts, t.ticks, t.modeChanges, t.boxes, t.reopenings);
    }

    std::mt19937 engine_;
    SeededDraws seeded_{engine_};
    unsigned base_seed_ = 0, seed_ = 0;
    unsigned long events_ = 0, done_ = 0;
    Model model_;
    Tally tally_;
    std::unique_ptr<QSignalSpy> realTicks_;
    int realTicksSeen_ = 0;
    std::deque<std::string> trail_;
};

TEST_P(WalkTest, EveryEventKeepsTheDrillConsistent) { Walk(); }

// Four walks, so that ctest can run them side by side.
INSTANTIATE_TEST_SUITE_P(Walks, WalkTest, ::testing::Range(0, 4));

// Two accelerators in quick succession: Qt shows each press for 100 ms before
// it clicks, so the second button is still waiting to click when the first
// one's flow hides it. A button hidden by then must not run its flow.
struct QuickPair {
    const char* what;
    char first, second;
};

void PrintTo(const QuickPair& pair, std::ostream* out) { *out << pair.what; }

class QuickAcceleratorsTest : public WindowFixture, public ::testing::WithParamInterface<QuickPair> {};

TEST_P(QuickAcceleratorsTest, OnlyTheFirstFlowRuns) {
    const QuickPair pair = GetParam();
    Click(form->BitBtn1);
    AnswerWrong();  // BitBtn6 "Kartoti" and BitBtn7 "Spręsiu kitą" are offered
    ASSERT_EQ(VisibleButtons(), (QStringList{"BitBtn6", "BitBtn7", "BitBtn8"}));
    for (char letter : {pair.first, pair.second})
        QTest::keyClick(form->windowHandle(), static_cast<Qt::Key>(letter), Qt::AltModifier);
    // Both presses click after Qt's 100 ms; a button shows its press until then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->BitBtn6->isDown() && !form->BitBtn7->isDown(); }, 5000));

    const bool repeated = pair.first == 'K';
    EXPECT_EQ(state().ProblemNo, repeated ? 1 : 2);
    EXPECT_EQ(state().RepeatCount, repeated ? 1 : 0);
    EXPECT_EQ(state().Attempts[1] + state().Attempts[2], state().ProblemNo + state().RepeatCount);
    EXPECT_EQ(VisibleButtons(), (QStringList{"BitBtn5", "BitBtn8"}));
    EXPECT_EQ(form->Label5->text(),
              repeated ? QStringLiteral("Uždavinio Nr.1.  Pakartojimai 1.") : QStringLiteral("Uždavinio Nr.2."));
}

INSTANTIATE_TEST_SUITE_P(Pairs, QuickAcceleratorsTest,
                         ::testing::Values(QuickPair{"Kartoti then Spręsiu kitą", 'K', 'S'},
                                           QuickPair{"Spręsiu kitą then Kartoti", 'S', 'K'}),
                         [](const auto& info) {
                             return info.param.first == 'K' ? "RepeatThenNext" : "NextThenRepeat";
                         });

}  // namespace
