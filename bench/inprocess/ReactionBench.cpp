// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the window answers the pupil: each button's flow, each hint on ordinary typing, a
// 1 MB paste in every hint path, and a whole test, on the real window (offscreen platform).
// A button is timed from the mouse press to the end of its flow (Qt repaints the pressed
// button on the way), and again to the end of the repaint that the flow asked for; a key from
// the key press to the end of that repaint. The work between iterations that brings the window
// into the state needed is not timed.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "BenchWindow.h"
#include "Report.h"

namespace bench {

namespace {

constexpr int kFlowIterations = 30;
constexpr int kPasteIterations = 5;
constexpr double kReactionGoalMs = 1.0;
constexpr double kPasteGoalMs = 50.0;
constexpr int kMegabyte = 1 << 20;

// Times `step` alone within one iteration, after `prepare` and the repaint it asked for.
void Iterate(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& step) {
    for (auto _ : state) {
        prepare();
        BenchWindow::Settle();
        const auto start = std::chrono::steady_clock::now();
        step();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// The boxes raised in the timed steps, per iteration.
void CountBoxes(benchmark::State& state, long before, long after) {
    state.counters["boxes"] =
        benchmark::Counter(static_cast<double>(after - before), benchmark::Counter::kAvgIterations);
}

// Registers a button's benchmark twice: the flow alone, with the goal, and until repainted.
void Reaction(const std::string& name, void (*fn)(benchmark::State&, bool)) {
    AddLimit(name, kReactionGoalMs);
    for (const bool repainted : {false, true})
        benchmark::RegisterBenchmark((name + (repainted ? ", until repainted" : "")).c_str(), fn, repainted)
            ->UseManualTime()
            ->Iterations(kFlowIterations)
            ->Unit(benchmark::kMillisecond);
}

// The click, and the repaint it asked for if `repainted`.
void Press(QAbstractButton* button, bool repainted) {
    BenchWindow::Click(button);
    if (repainted) BenchWindow::Settle();
}

// --- The buttons ------------------------------------------------------------------------------

void StartTest(benchmark::State& state, bool repainted) {
    BenchWindow w;
    Iterate(
        state, [&] { w.ToStartButtons(); }, [&] { Press(w.form->BitBtn1, repainted); });
}

void CheckRight(benchmark::State& state, bool repainted) {
    BenchWindow w;
    Iterate(
        state,
        [&] {
            w.EnsureAnswering(1);
            w.form->Edit1->setText(w.Expected());
            BenchWindow::Settle();
        },
        [&] { Press(w.form->BitBtn5, repainted); });
}

void CheckWrong(benchmark::State& state, bool repainted) {
    BenchWindow w;
    Iterate(
        state,
        [&] {
            w.EnsureAnswering(2);
            w.form->Edit1->setText(QStringLiteral("7"));
            BenchWindow::Settle();
        },
        [&] { Press(w.form->BitBtn5, repainted); });
}

void Repeat(benchmark::State& state, bool repainted) {
    BenchWindow w;
    Iterate(
        state,
        [&] {
            w.EnsureAnswering(1);
            w.AnswerWrong();
            BenchWindow::Settle();
        },
        [&] { Press(w.form->BitBtn6, repainted); });
}

void Next(benchmark::State& state, bool repainted) {
    BenchWindow w;
    Iterate(
        state,
        [&] {
            w.EnsureAnswering(1);
            if (w.State().ProblemNo == 10) w.ToPosition(1, 1);
            w.AnswerRight();
            BenchWindow::Settle();
        },
        [&] { Press(w.form->BitBtn7, repainted); });
}

void Results(benchmark::State& state, bool repainted) {
    BenchWindow w;
    Iterate(
        state,
        [&] {
            w.ToPosition(3, 10);
            w.AnswerRight();
            BenchWindow::Settle();
        },
        [&] { Press(w.form->BitBtn7, repainted); });
}

// --- Hints on ordinary typing: one key that completes the text ----------------------------------

struct HintCase {
    const char* name;
    int mode, kind, position;
    const char* before;
    Qt::Key key;
};

const HintCase kHintCases[] = {
    {"hint/test 1 base 2: 10 + '1'", 0, 1, 1, "10", Qt::Key_1},
    {"hint/test 1 base 2, digits refused: 12 + '3'", 0, 1, 1, "12", Qt::Key_3},
    {"hint/test 1 base 9: 8 + '8'", 0, 1, 8, "8", Qt::Key_8},
    {"hint/test 1 base 16: 3F + '7'", 0, 1, 9, "3F", Qt::Key_7},
    {"hint/test 1 base 16, lower case: 3 + 'f'", 0, 1, 9, "3", Qt::Key_F},
    {"hint/test 2 base 2: 4 + '5'", 0, 2, 1, "4", Qt::Key_5},
    {"hint/test 2, not a number: 1 + 'a'", 0, 2, 1, "1", Qt::Key_A},
    {"hint/test 3: 10 + '1'", 0, 3, 1, "10", Qt::Key_1},
    {"hint/control mode: 10 + '1'", 1, 1, 1, "10", Qt::Key_1},
    {"hint/emptying the field: 1 + Backspace", 0, 1, 1, "1", Qt::Key_Backspace},
};

void Hint(benchmark::State& state, const HintCase& c) {
    BenchWindow w(false, c.mode);
    w.ToPosition(c.kind, c.position);
    long boxes = 0;
    Iterate(
        state,
        [&] {
            w.form->Edit1->setText(QString::fromLatin1(c.before));
            w.form->Edit1->end(false);
            BenchWindow::Settle();
            w.boxes.Clear();
        },
        [&] {
            // Lower-case letters: the key code is the capital, the text the small letter.
            const char text = c.key == Qt::Key_F ? 'f' : c.key == Qt::Key_A ? 'a' : 0;
            if (text)
                QTest::keyClick(w.form->Edit1, text);
            else
                QTest::keyClick(w.form->Edit1, c.key);
            BenchWindow::Settle();
            boxes += static_cast<long>(w.boxes.boxes.size());
        });
    CountBoxes(state, 0, boxes);
}

// --- A 1 MB paste into the answer field, in every hint path ---------------------------------------

struct PasteCase {
    const char* name;
    int mode, kind, position;
    char fill;
    bool unlimited;  // the field's length limit raised for the measurement
};

const PasteCase kPasteCases[] = {
    {"paste 1 MB/test 1 base 2, digits", 0, 1, 1, '1', false},
    {"paste 1 MB/test 1 base 2, letters", 0, 1, 1, 'x', false},
    {"paste 1 MB/test 1 base 16, hex digits", 0, 1, 9, 'F', false},
    {"paste 1 MB/test 1 base 16, letters", 0, 1, 9, 'x', false},
    {"paste 1 MB/test 2, digits", 0, 2, 1, '9', false},
    {"paste 1 MB/test 3", 0, 3, 1, '1', false},
    {"paste 1 MB/control mode", 1, 1, 1, '1', false},
    {"paste 1 MB/test 1 base 2, digits, no length limit", 0, 1, 1, '1', true},
    {"paste 1 MB/test 1 base 16, letters, no length limit", 0, 1, 9, 'x', true},
};

void Paste(benchmark::State& state, const PasteCase& c) {
    BenchWindow w(false, c.mode);
    if (c.unlimited) w.form->Edit1->setMaxLength(2 * kMegabyte);
    w.ToPosition(c.kind, c.position);
    const QString paste(kMegabyte, QLatin1Char(c.fill));
    long boxes = 0;
    Iterate(
        state,
        [&] {
            w.form->Edit1->clear();
            BenchWindow::Settle();
            w.boxes.Clear();
        },
        [&] {
            w.form->Edit1->setText(paste);  // the hint has run when this returns
            boxes += static_cast<long>(w.boxes.boxes.size());
        });
    CountBoxes(state, 0, boxes);
    state.counters["chars kept"] = static_cast<double>(w.form->Edit1->text().size());
}

// --- A whole test through the window ------------------------------------------------------------

void WholeTest(benchmark::State& state) {
    BenchWindow w;
    Iterate(
        state, [&] { w.ToStartButtons(); },
        [&] {
            BenchWindow::Click(w.form->BitBtn1);
            BenchWindow::Settle();
            for (int p = 1; p <= 10; ++p) {
                w.form->Edit1->setText(w.Expected());
                BenchWindow::Settle();
                BenchWindow::Click(w.form->BitBtn5);
                BenchWindow::Settle();
                BenchWindow::Click(w.form->BitBtn7);
                BenchWindow::Settle();
            }
        });
}

// The first start, or the first results, of a run, in a window just opened: with it the window
// makes its working panel, or its results grid (window/OnFirstUse.h). For the record: the
// flows' goal is for every start and results after those.
void FirstOfARun(benchmark::State& state, bool results) {
    for (auto _ : state) {
        BenchWindow w;
        if (results) {
            w.ToPosition(3, 10);
            w.AnswerRight();
            BenchWindow::Settle();
        }
        const auto start = std::chrono::steady_clock::now();
        Press(results ? w.form->BitBtn7 : w.form->BitBtn1, false);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

}  // namespace

void RegisterReactionBenchmarks() {
    Reaction("button/start test 1", StartTest);
    Reaction("button/check, right answer", CheckRight);
    Reaction("button/check, wrong answer", CheckWrong);
    Reaction("button/repeat", Repeat);
    Reaction("button/next", Next);
    Reaction("button/next after the tenth: results", Results);
    for (const bool results : {false, true})
        benchmark::RegisterBenchmark(results ? "button/first results of a run" : "button/first start of a run",
                                     FirstOfARun, results)
            ->UseManualTime()
            ->Iterations(10)
            ->Unit(benchmark::kMillisecond);
    for (const HintCase& c : kHintCases) {
        AddLimit(c.name, kReactionGoalMs);
        benchmark::RegisterBenchmark(c.name, [&c](benchmark::State& s) { Hint(s, c); })
            ->UseManualTime()
            ->Iterations(kFlowIterations)
            ->Unit(benchmark::kMillisecond);
    }
    for (const PasteCase& c : kPasteCases) {
        auto* paste = benchmark::RegisterBenchmark(c.name, [&c](benchmark::State& s) { Paste(s, c); })
                          ->UseManualTime()
                          ->Unit(benchmark::kMillisecond);
        if (c.unlimited) {
            paste->Iterations(1)->Repetitions(5);  // for the record only, and slow
        } else {
            AddLimit(c.name, kPasteGoalMs);
            paste->Iterations(kPasteIterations);
        }
    }
    benchmark::RegisterBenchmark("whole test of ten problems", WholeTest)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
