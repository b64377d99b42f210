// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The results sheet through the window: "Kopijuoti" (the grid and the grade onto the
// clipboard, as text and as an HTML table) and the sheet saved as a one-page PDF. And the cost
// of loading Qt's Lithuanian translation, which every start of the program pays.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include <chrono>

#include "BenchWindow.h"
#include "Report.h"
#include "app/QtTranslation.h"

namespace bench {

namespace {

constexpr double kCopyGoalMs = 5.0;
constexpr double kPdfGoalMs = 150.0;

void Copy(benchmark::State& state) {
    BenchWindow w;
    w.ToResults();
    for (auto _ : state) {
        QGuiApplication::clipboard()->clear();
        const auto start = std::chrono::steady_clock::now();
        w.form->CopyResultsAction->trigger();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["characters"] = static_cast<double>(QGuiApplication::clipboard()->text().size());
}

// "Išsaugoti PDF…" with the file already chosen: the sheet laid out on its page and written.
void Pdf(benchmark::State& state) {
    BenchWindow w;
    w.ToResults();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("rezultatai.pdf"));
    w.dialogs.pdfFileName = file;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        w.form->SaveResultsPdfAction->trigger();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (!w.boxes.warnings.empty()) state.SkipWithError("the PDF could not be written");
    state.counters["bytes"] = static_cast<double>(QFileInfo(file).size());
}

void QtTranslation(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QTranslator* translator = app::LoadQtTranslation(*QCoreApplication::instance(), "lt");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!translator) state.SkipWithError("Qt's Lithuanian translation is not installed");
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::c());
}

}  // namespace

void RegisterSheetBenchmarks() {
    AddLimit("results sheet/copy", kCopyGoalMs);
    benchmark::RegisterBenchmark("results sheet/copy", Copy)
        ->UseManualTime()
        ->Iterations(30)
        ->Unit(benchmark::kMillisecond);
    AddLimit("results sheet/PDF", kPdfGoalMs);
    benchmark::RegisterBenchmark("results sheet/PDF", Pdf)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("start-up/Qt's Lithuanian translation", QtTranslation)
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
