// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The class's outbox: what the window's thread does when a test ends with a database set
// (app::ResultsDelivery::TestEnded without its courier): read the settings, make the test's id,
// learn who and where, and write the test as a new file with its fsync and the rename, on the
// local disk (on tmpfs a sync costs nothing); the folder's fsync is the courier's. Beside it the
// same with the folder's fsync too, as the outbox writes by default. Between iterations the file
// is removed, untimed, so that every write meets the same folder.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Report.h"
#include "app/Settings.h"
#include "delivery/Outbox.h"
#include "delivery/TestId.h"
#include "records/PupilIdentity.h"
#include "support/SampleTests.h"

namespace bench {

namespace {

constexpr double kEndOfTestGoalMs = 5.0;
constexpr const char* kEndOfTest = "outbox/end of a test on the window's thread: settings, id, write + fsync";
constexpr const char* kWithFolder = "outbox/the same, and the folder's fsync";

// A folder on the local disk: /var/tmp stays on disk where /tmp may be tmpfs.
std::string DiskFolder() {
    const std::string base =
        access("/var/tmp", W_OK) == 0 ? "/var/tmp" : std::filesystem::temp_directory_path().string();
    std::string pattern = base + "/radiksa-bench-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

void EndOfTest(benchmark::State& state, bool syncFolder) {
    const std::string folder = DiskFolder();
    if (folder.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    app::StartOptions options;
    options.database = QStringLiteral("host=db.mokykla.test dbname=radiksa");
    const delivery::Outbox outbox(folder + "/radiksa");
    const drill::TestRecord test = testing_support::SampleTest(1).test;
    for (auto _ : state) {
        if (app::DatabaseSetting(options).empty()) state.SkipWithError("no database");
        const delivery::OutboxEntry entry{delivery::NewTestId(), records::OwnIdentity(), test};
        if (const delivery::Fault written = outbox.Add(entry, syncFolder)) {
            state.SkipWithError(written.Text().c_str());
            break;
        }
        state.PauseTiming();
        outbox.Remove({entry.id});
        state.ResumeTiming();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace

void RegisterOutboxBenchmarks() {
    benchmark::RegisterBenchmark(kEndOfTest, EndOfTest, false)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(kWithFolder, EndOfTest, true)->Unit(benchmark::kMillisecond)->UseRealTime();
    AddLimit(kEndOfTest, kEndOfTestGoalMs);
}

}  // namespace bench
