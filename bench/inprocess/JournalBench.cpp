// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's records: appending one finished test to the journal with its fsync, on the local
// disk (on tmpfs a sync costs nothing), to a new file and to one that holds a school year of a
// class; and the clipboard's two texts of a results sheet. Between iterations the journal is cut
// back to its size before, untimed, so that every append meets the same file.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Report.h"
#include "drill/Results.h"
#include "drill/TestRecord.h"
#include "records/Csv.h"
#include "records/Journal.h"
#include "records/Sheet.h"

namespace bench {

namespace {

constexpr double kAppendGoalMs = 5.0;
constexpr int kYearOfAClass = 30 * 100;  // 30 pupils, 100 tests each

// A finished test 1 with two answers wrong and one repeated problem.
drill::DrillState FinishedTest(int number) {
    drill::DrillState s;
    s.TestKind = 1;
    s.ProblemNo = 11;
    for (int p = 1; p <= drill::kPositions; ++p) {
        s.ShownNumbers[p] = std::to_string(100 + number % 900);
        s.ExpectedAnswers[p] = "1100100";
        s.GivenAnswers[p] = p % 4 == 0 ? "1100101" : "1100100";
        s.Attempts[p] = p == 3 ? 2 : 1;
    }
    s.Attempts[11] = 1;
    drill::ShowResults(s);
    return s;
}

std::vector<records::JournalRow> Rows(int number) {
    const std::time_t now = std::time(nullptr);
    return records::JournalRows(drill::FinishedTest(FinishedTest(number), drill::Mode::kControl, now - 300, now),
                                "ona");
}

// A folder on the local disk: /var/tmp stays on disk where /tmp may be tmpfs.
std::string DiskFolder() {
    const std::string base =
        access("/var/tmp", W_OK) == 0 ? "/var/tmp" : std::filesystem::temp_directory_path().string();
    std::string pattern = base + "/radiksa-bench-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

void Append(benchmark::State& state, int testsBefore) {
    const std::string folder = DiskFolder();
    if (folder.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = folder + "/zurnalas.csv";
    if (testsBefore > 0) {
        std::string bytes = records::CsvRecord(records::JournalHeadings());
        for (int n = 0; n < testsBefore; ++n) bytes += records::JournalCsv(Rows(n));
        std::ofstream(path, std::ios::binary) << bytes;
    }
    const auto size = testsBefore > 0 ? std::filesystem::file_size(path) : 0;
    const std::vector<records::JournalRow> rows = Rows(testsBefore);
    for (auto _ : state) {
        const records::AppendResult result = records::AppendToJournal(path, rows);
        if (result) {
            state.SkipWithError(result.Text().c_str());
            break;
        }
        state.PauseTiming();
        std::filesystem::resize_file(path, size);
        state.ResumeTiming();
    }
    state.counters["journal KiB"] = static_cast<double>(size) / 1024;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void ClipboardTexts(benchmark::State& state) {
    drill::DrillState s = FinishedTest(1);
    s.CorrectCount = 0;
    const drill::ResultsView results = drill::ShowResults(s);
    const records::Sheet sheet =
        records::MakeSheet(drill::FinishedTest(s, drill::Mode::kLearning, 0, 0), results, "Ona Onaitė");
    for (auto _ : state) {
        std::string text = records::SheetAsTabSeparated(sheet);
        std::string html = records::SheetAsHtmlTable(sheet);
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(html.data());
    }
}

}  // namespace

void RegisterJournalBenchmarks() {
    const auto ms = benchmark::kMillisecond;
    const std::string year = "journal/append one test + fsync, " + std::to_string(kYearOfAClass) + " tests before";
    benchmark::RegisterBenchmark("journal/append one test + fsync, empty journal", Append, 0)->Unit(ms)->UseRealTime();
    benchmark::RegisterBenchmark(year.c_str(), Append, kYearOfAClass)->Unit(ms)->UseRealTime();
    benchmark::RegisterBenchmark("sheet/clipboard texts: tab-separated + HTML", ClipboardTexts)->Unit(ms);
    AddLimit("journal/append one test + fsync, empty journal", kAppendGoalMs);
    AddLimit(year, kAppendGoalMs);
}

}  // namespace bench
