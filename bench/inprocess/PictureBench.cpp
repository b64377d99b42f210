// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The background picture: libjpeg's decode at full size and at the DCT scale the window needs,
// Qt's own reader beside it, the smooth stretch, what the worker thread does at start-up, and
// the window's repaint and resize with and without the picture.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <chrono>

#include "BenchWindow.h"
#include "Report.h"
#include "window/BackgroundPicture.h"
#include "window/JpegDecoder.h"

namespace bench {

using window::DecodeJpeg;

namespace {

const QSize kFullSize(1920, 1080);
const QSize kWindowSize(810, 490);

const QByteArray& PictureBytes() {
    static const QByteArray bytes = [] {
        QFile file(QStringLiteral(":/background.jpg"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return bytes;
}

QImage Decode(QSize target) {
    const QByteArray& bytes = PictureBytes();
    return DecodeJpeg(reinterpret_cast<const uchar*>(bytes.constData()), static_cast<std::size_t>(bytes.size()),
                      target);
}

void DecodeLibjpeg(benchmark::State& state, QSize target, QSize expected) {
    for (auto _ : state) {
        const QImage image = Decode(target);
        if (image.size() != expected) state.SkipWithError("unexpected decoded size");
        benchmark::DoNotOptimize(image.constBits());
    }
}

void DecodeQtReader(benchmark::State& state, QSize scaledSize) {
    QByteArray bytes = PictureBytes();
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "jpeg");
        if (scaledSize.isValid()) reader.setScaledSize(scaledSize);
        const QImage image = reader.read();
        if (image.isNull()) state.SkipWithError("Qt's reader failed: is the jpeg plugin installed?");
        benchmark::DoNotOptimize(image.constBits());
    }
}

void SmoothScale(benchmark::State& state) {
    const QImage decoded = Decode(kWindowSize);
    for (auto _ : state) {
        const QImage scaled = decoded.scaled(kWindowSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(scaled.constBits());
    }
}

// What the worker does while the window is being built: decode at 1/2 and stretch.
void WorkerJob(benchmark::State& state) {
    for (auto _ : state) {
        const QImage scaled = Decode(kWindowSize).scaled(kWindowSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(scaled.constBits());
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
    RepaintEverything(*w.form);  // the picture's pixmap is made here, if not before
    for (auto _ : state) RepaintEverything(*w.form);
}

// Each iteration changes the window's size within the decoded picture: one smooth stretch, no
// decode. The counters show both per iteration.
void ResizeAndRepaint(benchmark::State& state) {
    BenchWindow w(true);
    RepaintEverything(*w.form);
    const int decodes = w.form->Image1->DecodeCount(), rescales = w.form->Image1->RescaleCount();
    bool wider = false;
    for (auto _ : state) {
        wider = !wider;
        w.form->resize(wider ? QSize(830, 500) : kWindowSize);
        RepaintEverything(*w.form);
    }
    state.counters["decodes"] =
        benchmark::Counter(w.form->Image1->DecodeCount() - decodes, benchmark::Counter::kAvgIterations);
    state.counters["rescales"] =
        benchmark::Counter(w.form->Image1->RescaleCount() - rescales, benchmark::Counter::kAvgIterations);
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
    benchmark::RegisterBenchmark("picture/decode libjpeg, full size", DecodeLibjpeg, kFullSize, kFullSize)->Unit(ms);
    benchmark::RegisterBenchmark("picture/decode libjpeg, scale 1/2", DecodeLibjpeg, kWindowSize, QSize(960, 540))
        ->Unit(ms);
    benchmark::RegisterBenchmark("picture/decode Qt reader, full size", DecodeQtReader, QSize())->Unit(ms);
    benchmark::RegisterBenchmark("picture/decode Qt reader, scaled to 960x540", DecodeQtReader, QSize(960, 540))
        ->Unit(ms);
    benchmark::RegisterBenchmark("picture/smooth stretch 960x540 to 810x490", SmoothScale)->Unit(ms)->UseRealTime();
    benchmark::RegisterBenchmark("picture/worker: decode 1/2 and stretch", WorkerJob)->Unit(ms)->UseRealTime();
    benchmark::RegisterBenchmark("repaint/window with picture", Repaint, true)->Unit(ms)->UseRealTime();
    benchmark::RegisterBenchmark("repaint/window without picture", Repaint, false)->Unit(ms)->UseRealTime();
    benchmark::RegisterBenchmark("resize/within the decoded picture, repaint", ResizeAndRepaint)
        ->Unit(ms)
        ->UseRealTime();
    benchmark::RegisterBenchmark("new window/with picture", NewWindow, true)->Unit(ms)->UseRealTime();
    benchmark::RegisterBenchmark("new window/without picture", NewWindow, false)->Unit(ms)->UseRealTime();

    AddRatio("picture/decode Qt reader, full size", "picture/decode libjpeg, full size", 0,
             "Qt's reader against the direct libjpeg path");
    AddRatio("picture/decode libjpeg, scale 1/2", "picture/decode libjpeg, full size", 0);
    AddRatio("repaint/window with picture", "repaint/window without picture", 1.3);
    AddRatio("new window/with picture", "new window/without picture", 0, "in-process, fonts warm: context only");
}

}  // namespace bench
