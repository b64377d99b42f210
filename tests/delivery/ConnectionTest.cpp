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

TEST(ConnectTimeout, IsTheStringsOrFiveSecondsButNeverForever) {
    EXPECT_EQ(delivery::ConnectTimeoutSeconds(""), 5);
    EXPECT_EQ(delivery::ConnectTimeoutSeconds("12"), 12);
    EXPECT_EQ(delivery::ConnectTimeoutSeconds("1"), 1);
    EXPECT_EQ(delivery::ConnectTimeoutSeconds("0"), 5);
    EXPECT_EQ(delivery::ConnectTimeoutSeconds("-3"), 5);
    EXPECT_EQ(delivery::ConnectTimeoutSeconds("x"), 5);
}

TEST(ConnectDeadline, IsTheTimeoutForEachHostAndNeverOverflows) {
    EXPECT_EQ(delivery::ConnectDeadlineSeconds(5, 1), 5);
    EXPECT_EQ(delivery::ConnectDeadlineSeconds(5, 3), 15);
    EXPECT_EQ(delivery::ConnectDeadlineSeconds(INT_MAX, 2), INT_MAX);
    EXPECT_EQ(delivery::ConnectDeadlineSeconds(INT_MAX / 2 + 1, 2), INT_MAX);
}

// A listener whose connections the kernel accepts and nobody reads: its port.
class SilentServer {
public:
    SilentServer() {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(fd_, 4), 0);
        EXPECT_EQ(getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size), 0);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { close(fd_); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    std::string Port() const { return std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

// The caller's own timeout, whatever the connection string says.
TEST(Connection, TimesOutByTheCallersOwnDeadline) {
    const SilentServer silent;
    delivery::Connection::Settings settings;
    settings.connectTimeout = 1s;
    delivery::Connection db(settings);
    const delivery::Fault fault =
        db.Open("host=127.0.0.1 port=" + silent.Port() + " dbname=radiksa sslmode=disable connect_timeout=600");
    EXPECT_EQ(fault, (delivery::Fault{delivery::FaultKind::kTimedOut, {"1"}}));
}

// The longest timeout libpq takes, for two hosts: the wait lasts until the program quits, not
// "no answer in -2 s" at once.
TEST(Connection, WaitsTheLongestTimeoutForTwoHostsTillTold) {
    const SilentServer silent;
    std::atomic<bool> quitting{false};
    delivery::Connection::Settings settings;
    settings.cancel = &quitting;
    delivery::Connection db(settings);
    std::thread quit([&] {
        std::this_thread::sleep_for(300ms);
        quitting = true;
    });
    const delivery::Fault fault = db.Open("host=127.0.0.1,127.0.0.1 port=" + silent.Port() +
                                          " dbname=radiksa sslmode=disable connect_timeout=2147483647");
    quit.join();
    EXPECT_EQ(fault.kind, delivery::FaultKind::kCancelled) << ::testing::PrintToString(fault);
}

}  // namespace
