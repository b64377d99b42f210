// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's program: 100,000 journal rows read from a file on disk (a municipality's shared
// folder of a term), the report of a school year of a class (30 pupils, 200 tests each, 60,000
// problem rows), and the same year opened in the real window to its first complete frame.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <filesystem>
#include <fstream>

#include "Report.h"
#include "class/JournalReader.h"
#include "class/Report.h"
#include "classwindow/ClassWindow.h"
#include "classwindow/Dialogs.h"
#include "support/ClassOfPupils.h"

namespace bench {

namespace {

constexpr double kReadGoalMs = 1000;  // 100,000 rows
constexpr double kOpenGoalMs = 400;   // a class's school year, to the first frame

// A journal of `pupils` pupils with `each` finished tests, in a file of its own.
std::string Journal(int pupils, int each) {
    static std::map<std::pair<int, int>, std::string> made;
    std::string& path = made[{pupils, each}];
    if (!path.empty()) return path;
    std::string pattern =
        (access("/var/tmp", W_OK) == 0 ? std::string("/var/tmp") : std::string("/tmp")) + "/radiksa-class-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) return {};
    path = pattern + "/zurnalas.csv";
    std::ofstream(path, std::ios::binary)
        << testing_support::JournalOf(testing_support::MakeClass(pupils, each, 1, 1797000000, [](int) { return 0; }));
    return path;
}

void ReadRows(benchmark::State& state) {
    const std::string path = Journal(100, 100);  // 10,000 tests, 100,000 rows
    int rows = 0;
    for (auto _ : state) {
        const classview::JournalRead read = classview::ReadJournals({path});
        rows = read.rows;
        benchmark::DoNotOptimize(read.tests.data());
    }
    state.counters["rows"] = rows;
}

void YearReport(benchmark::State& state) {
    const auto read = classview::ReadJournals({Journal(30, 200)});
    for (auto _ : state) {
        auto pupils = classview::Summaries(read.tests);
        auto hard = classview::HardProblems(read.tests);
        auto mistakes = classview::CountMistakes(read.tests);
        benchmark::DoNotOptimize(pupils.data());
        benchmark::DoNotOptimize(hard.data());
        benchmark::DoNotOptimize(&mistakes);
    }
    state.counters["tests"] = static_cast<double>(read.tests.size());
}

class NoDialogs : public classwindow::Dialogs {
public:
    QStringList JournalFiles(QWidget*) override { return {}; }
    std::optional<QString> SaveFileName(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QString> Print(QWidget*, const QString&, const std::function<void(QPagedPaintDevice&)>&) override {
        return std::nullopt;
    }
    std::optional<QString> Line(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QString> Text(QWidget*, const QString&, const QString&) override { return {}; }
    void Tell(QWidget*, const QString&) override {}
    std::optional<QString> Password(QWidget*, const QString&) override { return {}; }
};

// From nothing to the window painted with the year's journal in it.
void OpenYear(benchmark::State& state) {
    const QString path = QString::fromStdString(Journal(30, 200));
    NoDialogs dialogs;
    for (auto _ : state) {
        classwindow::ClassWindow window(dialogs);
        window.SetPeriod(classview::Period::kAll);
        window.OpenJournals({path});
        window.show();
        QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
        window.render(&frame);
        benchmark::DoNotOptimize(frame.bits());
    }
}

}  // namespace

void RegisterClassBenchmarks() {
    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("class/read 100,000 journal rows", ReadRows)->Unit(ms)->UseRealTime();
    benchmark::RegisterBenchmark("class/report of a class's year (6,000 tests)", YearReport)->Unit(ms);
    benchmark::RegisterBenchmark("class/open a class's year to the first frame", OpenYear)->Unit(ms)->UseRealTime();
    AddLimit("class/read 100,000 journal rows", kReadGoalMs);
    AddLimit("class/open a class's year to the first frame", kOpenGoalMs);
}

}  // namespace bench
