// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A long day at the program: a thousand complete tests in one run of the
// window, with ten hours of timer ticks between them. The heap must not grow
// from test to test (the sanitizer build also checks at exit that nothing
// leaked), and Tick must keep wrapping within 1..200. The answers are pasted
// into the field, which records them for undo as typing does; the event loop
// runs between tests, as it does between a pupil's actions.

#include <malloc.h>

#include <QTimer>
#include <cstddef>

#include "WindowFixture.h"
#include "support/ReferenceAnswers.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes the program holds on the heap just now, and how far that may drift
// over the measured tests. The sanitizer's allocator counts exactly the bytes
// asked for; glibc's figure also moves with its free lists by a few kilobytes.
#if defined(__SANITIZE_ADDRESS__)
std::size_t HeapInUse() { return __sanitizer_get_current_allocated_bytes(); }
constexpr std::ptrdiff_t kDrift = 4 * 1024;
#else
std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
constexpr std::ptrdiff_t kDrift = 16 * 1024;
#endif

class LongRunTest : public WindowFixture {
protected:
    // One complete test through the buttons: some answers right, some wrong,
    // some problems repeated, every position judged, then the results.
    void CompleteTest(int kind, int variant) {
        QPushButton* start[] = {nullptr, form->BitBtn1, form->BitBtn2, form->BitBtn3};
        start[kind]->click();
        for (int p = 1; p <= 10; ++p) {
            const bool right = (p + variant) % 3 != 0;
            const drill::DrillState& s = state();
            const QString expected =
                QString::fromStdString(reference::Answer(kind, p, s.ShownNumbers[p], s.SecondOperands[p]));
            form->Edit1->insert(right ? expected : expected + QStringLiteral("0"));
            form->BitBtn5->click();
            if (!right && (p + variant) % 2 == 0) {
                form->BitBtn6->click();
                form->Edit1->insert(QStringLiteral("tai ne skaičius"));
                form->BitBtn5->click();
            }
            form->BitBtn7->click();
        }
        // The test's own records of boxes and draws are no part of the program.
        boxes.Clear();
        draws.ranges.clear();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(LongRunTest, AThousandTestsKeepTheHeapFlatAndTickWithinRange) {
    constexpr int kTests = 1000;
    // Qt fills its font and glyph caches during the first tests; from then on
    // the heap stays within a few kilobytes, while a leak of even the smallest
    // block per test would come to more than the bound below.
    constexpr int kWarmUp = 300;
    constexpr int kTicksPerTest = 36;  // 36,000 ticks: ten hours
    std::size_t afterWarmUp = 0;
    int ticks = 0;
    // Timer1 keeps running: its own ticks count as well.
    int realTicks = 0;
    QObject::connect(form->Timer1, &QTimer::timeout, form.get(), [&realTicks] { ++realTicks; });
    for (int t = 1; t <= kTests; ++t) {
        CompleteTest(t % 3 + 1, t);
        ASSERT_EQ(state().ProblemNo, 11) << "test " << t;
        ASSERT_TRUE(form->StringGrid1->isVisible()) << "test " << t;
        for (int i = 0; i < kTicksPerTest; ++i) form->Timer1Timer();
        ticks += kTicksPerTest;
        const int all = ticks + realTicks;
        ASSERT_EQ(state().Tick, (all - 1) % 200 + 1) << "after " << all << " ticks";
        if (t == kWarmUp) afterWarmUp = HeapInUse();
    }
    const std::size_t atEnd = HeapInUse();
    const std::ptrdiff_t growth = static_cast<std::ptrdiff_t>(atEnd) - static_cast<std::ptrdiff_t>(afterWarmUp);
    std::printf("heap in use after %d tests: %zu bytes, after %d: %zu bytes (%+td)\n", kWarmUp, afterWarmUp, kTests,
                atEnd, growth);
    EXPECT_LT(growth, kDrift) << "the heap grew by " << growth << " bytes over " << kTests - kWarmUp << " tests";
}

}  // namespace
