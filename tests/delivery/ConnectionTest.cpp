// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The connection's deadline for a server that never answers, without a server: a listener
// whose connections the kernel accepts and nobody reads.

#include "delivery/Connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <thread>

#include "delivery/DeliverySupport.h"

namespace {

using namespace std::chrono_literals;

TEST(ConnectDeadline, IsTheTimeoutForEachHostAndNeverOverflows) {
    EXPECT_EQ(delivery::ConnectDeadlineSeconds(5, 1), 5);
    EXPECT_EQ(delivery::ConnectDeadlineSeconds(5, 3), 15);
    EXPECT_EQ(delivery::ConnectDeadlineSeconds(INT_MAX, 2), INT_MAX);
    EXPECT_EQ(delivery::ConnectDeadlineSeconds(INT_MAX / 2 + 1, 2), INT_MAX);
}

// The longest timeout libpq takes, for two hosts: the wait lasts until the program quits, not
// "no answer in -2 s" at once.
TEST(Connection, WaitsTheLongestTimeoutForTwoHostsTillTold) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);

    std::atomic<bool> quitting{false};
    delivery::Connection::Settings settings;
    settings.cancel = &quitting;
    delivery::Connection db(settings);
    std::thread quit([&] {
        std::this_thread::sleep_for(300ms);
        quitting = true;
    });
    const delivery::Fault fault = db.Open("host=127.0.0.1,127.0.0.1 port=" + std::to_string(ntohs(address.sin_port)) +
                                          " dbname=radiksa sslmode=disable connect_timeout=2147483647");
    quit.join();
    close(listener);
    EXPECT_EQ(fault.kind, delivery::FaultKind::kCancelled) << ::testing::PrintToString(fault);
}

}  // namespace
