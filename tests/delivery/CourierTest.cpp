// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The courier's timing: the wait after each number of failed passes, and the regular period
// again once a pass goes well.

#include "delivery/Courier.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <vector>

#include "delivery/DeliverySupport.h"
#include "records/RecordsSupport.h"
#include "support/SampleTests.h"

namespace {

using namespace std::chrono_literals;

TEST(RetryDelay, IsThePeriodThenLongerAfterEachFailureUpToAQuarterOfAnHour) {
    const std::vector<std::chrono::seconds> expected{5min, 1min, 2min, 4min, 8min, 15min, 15min};
    for (int failures = 0; failures < static_cast<int>(expected.size()); ++failures)
        EXPECT_EQ(delivery::RetryDelay(failures), expected[static_cast<std::size_t>(failures)]) << failures;
}

// One pass fails (another program holds the send lock), the next goes well (nothing waits):
// the wait after it is the regular period's, not the second failure's.
TEST(Courier, ASuccessEndsTheBackoff) {
    TempDir dir;
    const delivery::Outbox outbox(dir.path());
    const delivery::OutboxEntry entry = testing_support::SampleTest(1);
    ASSERT_TRUE(delivery::Ok(outbox.Add(entry)));
    const int held = open(outbox.LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    std::mutex mutex;
    std::vector<int> asked;  // the failures each wait was asked for
    delivery::Courier::Settings settings;
    settings.outboxFolder = dir.path();
    settings.conninfo = [] { return std::string("host=127.0.0.1 port=1 dbname=radiksa"); };
    settings.options.lockTimeout = 50ms;
    settings.delay = [&](int failures) {
        const std::lock_guard<std::mutex> lock(mutex);
        asked.push_back(failures);
        return std::chrono::milliseconds(1h);  // passes only when kicked
    };
    delivery::Courier courier(std::move(settings));
    courier.Kick();
    ASSERT_TRUE(courier.WaitUntilIdle(10s));
    ASSERT_EQ(courier.LastReport().error.kind, delivery::FaultKind::kSenderBusy);

    close(held);
    ASSERT_TRUE(delivery::Ok(outbox.Remove({entry.id})));
    courier.Kick();
    ASSERT_TRUE(courier.WaitUntilIdle(10s));
    EXPECT_EQ(courier.Passes(), 2);
    EXPECT_FALSE(courier.LastReport().error);
    const std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 0}));
}

// A test whose file cannot be written (a file stands where the outbox's folder should be) is
// held in memory; each pass tries to write it again, and once the folder can be made, it
// waits in the outbox as any other, the same test, and is held no more.
TEST(Courier, WritesAHeldTestOnceItCan) {
    TempDir dir;
    const std::string folder = dir.path() + "/state";
    ASSERT_TRUE(std::ofstream(folder).good());
    delivery::Courier::Settings settings;
    settings.outboxFolder = folder + "/radiksa";
    settings.conninfo = [] { return std::string(); };  // no database: the passes only write
    settings.delay = [](int) { return std::chrono::milliseconds(1h); };
    delivery::Courier courier(std::move(settings));
    const delivery::OutboxEntry entry = testing_support::SampleTest(3);
    courier.Hold(entry);
    ASSERT_TRUE(courier.WaitUntilIdle(10s));
    EXPECT_EQ(courier.Held(), 1);
    EXPECT_EQ(courier.WriteHeld(), 1);

    ASSERT_EQ(unlink(folder.c_str()), 0);
    courier.Kick();
    ASSERT_TRUE(courier.WaitUntilIdle(10s));
    EXPECT_EQ(courier.Held(), 0);
    const std::vector<delivery::WaitingTest> waiting = delivery::Outbox(folder + "/radiksa").Waiting();
    ASSERT_EQ(waiting.size(), 1u);
    ASSERT_TRUE(waiting[0].entry);
    EXPECT_EQ(delivery::OutboxText(*waiting[0].entry), delivery::OutboxText(entry));
}

}  // namespace
