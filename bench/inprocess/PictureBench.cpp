// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The background picture: the 1x pixels built in, and Qt's reader on the 1x JPEG they are made
// from and on the 2x picture shipped at the window's size, and on the full-size one stretched to
// the window as the program read it before there were shipped sizes, for comparison; a stretch
// as a resize makes it; and the window's repaint and resize with and without the picture.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImageReader>

#include <chrono>

#include "BenchWindow.h"
#include "Report.h"
#include "window/BackgroundPicture.h"

namespace bench {

using window::BuiltInPictures;
using window::PictureFile;
using window::ReadPicture;

namespace {

const QSize kWindowSize(810, 490);

void Read(benchmark::State& state, const PictureFile& picture, QSize size) {
    for (auto _ : state) {
        const QImage image = ReadPicture(picture);
        if (image.size() != size) state.SkipWithError("the picture was not read");
        benchmark::DoNotOptimize(image.constBits());
    }
}

// What the program read before it shipped the picture at the window's size: the full-size
// picture at the smallest DCT scale that covers the window, stretched to it by Qt's reader.
void ReadFullStretched(benchmark::State& state) {
    for (auto _ : state) {
        QImageReader reader(QStringLiteral(":/background.jpg"), "jpeg");
        reader.setScaledSize(kWindowSize);
        const QImage image = reader.read();
        if (image.size() != kWindowSize) state.SkipWithError("the picture was not read");
        benchmark::DoNotOptimize(image.constBits());
    }
}

// A smooth stretch of a decoded picture to a size near the window's, as a resize makes it.
void Stretch(benchmark::State& state, const char* path) {
    const QImage source = ReadPicture(QString::fromLatin1(path));
    for (auto _ : state) {
        const QImage stretched = source.scaled(QSize(830, 500), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(stretched.constBits());
    }
}

// Asks every widget of the window to repaint and lets the window's paint pass run, as when the
// window is uncovered: the picture, every control above it, and the flush.
void RepaintEverything(TForm1& form) {
    form.update();
    for (QWidget* child : form.findChildren<QWidget*>()) child->update();
    BenchWindow::Settle();
}

void Repaint(benchmark::State& state, bool picture) {
    BenchWindow w(picture);
    RepaintEverything(*w.form);  // the picture is taken from its worker here, if not before
    for (auto _ : state) RepaintEverything(*w.form);
}

// Each iteration changes the window's size, by a little, larger than the shipped 1x picture,
// and repaints: one smooth stretch of the 2x picture, which is read once, before the first
// iteration. The counters show the reads and the sizes made ready per iteration.
void ResizeAndRepaint(benchmark::State& state) {
    BenchWindow w(true);
    w.form->resize(840, 505);
    RepaintEverything(*w.form);
    const int reads = w.form->Image1->ReadCount(), sizes = w.form->Image1->ShownSizes();
    bool wider = false;
    for (auto _ : state) {
        wider = !wider;
        w.form->resize(wider ? QSize(830, 500) : QSize(820, 495));
        RepaintEverything(*w.form);
    }
    state.counters["reads"] =
        benchmark::Counter(w.form->Image1->ReadCount() - reads, benchmark::Counter::kAvgIterations);
    state.counters["stretches"] =
        benchmark::Counter(w.form->Image1->ShownSizes() - sizes, benchmark::Counter::kAvgIterations);
}

// A new window, built, shown and painted once in this process (fonts and code already warm):
// how long the first paint waited for the worker shows whether the decode overlapped the
// building of the controls.
void NewWindow(benchmark::State& state, bool picture) {
    double waitedMs = 0;
    for (auto _ : state) {
        BenchWindow w(picture);
        RepaintEverything(*w.form);
        if (picture) waitedMs += std::chrono::duration<double, std::milli>(w.form->Image1->WaitedForWorker()).count();
        state.PauseTiming();
        w.form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    if (picture)
        state.counters["waited for worker ms"] = benchmark::Counter(waitedMs, benchmark::Counter::kAvgIterations);
}

}  // namespace

void RegisterPictureBenchmarks() {
    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("picture/read 810x490 (1x, pixels built in)", Read, BuiltInPictures()[0], kWindowSize)
        ->Unit(ms);
    static const PictureFile jpeg1x{QStringLiteral(RADIKSA_ASSETS_DIR "/background-810x490.jpg"), kWindowSize};
    benchmark::RegisterBenchmark("picture/read 810x490 (1x JPEG, as read before)", Read, jpeg1x, kWindowSize)->Unit(ms);
    benchmark::RegisterBenchmark("picture/read 1620x980 (2x)", Read, BuiltInPictures()[1], QSize(1620, 980))->Unit(ms);
    benchmark::RegisterBenchmark("picture/read full size, stretched to 810x490", ReadFullStretched)->Unit(ms);
    benchmark::RegisterBenchmark("picture/stretch 1620x980 (2x) to 830x500", Stretch, ":/background-1620x980.jpg")
        ->Unit(ms)
        ->UseRealTime();
    benchmark::RegisterBenchmark("repaint/window with picture", Repaint, true)->Unit(ms)->UseRealTime();
    benchmark::RegisterBenchmark("repaint/window without picture", Repaint, false)->Unit(ms)->UseRealTime();
    benchmark::RegisterBenchmark("resize/by a little, repaint", ResizeAndRepaint)->Unit(ms)->UseRealTime();
    benchmark::RegisterBenchmark("new window/with picture", NewWindow, true)->Unit(ms)->UseRealTime();
    benchmark::RegisterBenchmark("new window/without picture", NewWindow, false)->Unit(ms)->UseRealTime();

    AddRatio("picture/read 810x490 (1x JPEG, as read before)", "picture/read full size, stretched to 810x490", 0,
             "the 1x JPEG against the full-size one");
    AddRatio("repaint/window with picture", "repaint/window without picture", 1.3);
    AddRatio("new window/with picture", "new window/without picture", 0, "in-process, fonts warm: context only");
}

}  // namespace bench
