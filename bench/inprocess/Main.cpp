// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The in-process benchmarks: the picture, repaints and resizes, and the window's reactions,
// all on the real window under Qt's offscreen platform; the teacher's records; and the
// teacher's program.
#include <QApplication>

#include "Report.h"

namespace bench {
void RegisterClassBenchmarks();
void RegisterJournalBenchmarks();
void RegisterOutboxBenchmarks();
void RegisterPictureBenchmarks();
void RegisterReactionBenchmarks();
void RegisterSheetBenchmarks();
}  // namespace bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bench::RegisterClassBenchmarks();
    bench::RegisterJournalBenchmarks();
    bench::RegisterOutboxBenchmarks();
    bench::RegisterPictureBenchmarks();
    bench::RegisterReactionBenchmarks();
    bench::RegisterSheetBenchmarks();
    return bench::Main(argc, argv);
}
