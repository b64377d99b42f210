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
#include "delivery/Passwords.h"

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

namespace {

// Connection strings libpq refuses before it connects, each quoting the password in its own
// words: the whole URI, or the value with a bad percent escape. What the delivery reports of
// them is one line without the password, written or decoded.
struct Refusal {
    const char* name;
    std::string conninfo;
    std::vector<std::string> passwords;  // as written and as meant
    bool quoted = true;                  // libpq's words quote it, or a piece of it
};

class RefusedByLibPq : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedByLibPq, IsOneLineWithoutThePassword) {
    const Refusal& r = GetParam();
    delivery::Connection db({});
    const delivery::Fault fault = delivery::MaskPasswords(db.Open(r.conninfo), r.conninfo);
    ASSERT_EQ(fault.kind, delivery::FaultKind::kConnectionFailed) << fault.Text();
    ASSERT_EQ(fault.details.size(), 1u);
    const std::string& said = fault.details[0];
    EXPECT_EQ(said.find('\n'), std::string::npos) << said;
    if (r.quoted) {
        EXPECT_NE(said.find("********"), std::string::npos) << "libpq quoted no password here: " << said;
    }
    for (const std::string& password : r.passwords) EXPECT_EQ(said.find(password), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedByLibPq,
    ::testing::Values(
        Refusal{"bad_percent_escape", "postgresql://lab:Slapt%zzas@db/radiksa", {"Slapt%zzas", "Slapt"}},
        Refusal{"percent_escape_of_nul", "postgresql://lab:Slap%00tas@db/radiksa", {"Slap%00tas", "Slap"}},
        Refusal{"unclosed_ipv6_host", "postgresql://lab:Slaptas-1@[::1/radiksa", {"Slaptas-1"}},
        Refusal{"empty_ipv6_host", "postgresql://lab:Slaptas%2F2@[]/radiksa", {"Slaptas%2F2", "Slaptas/2"}},
        // libpq takes "lab:Sla" for a host and a port, and says the port is no number
        Refusal{"a_slash_in_the_password", "postgresql://lab:Sla/ptas@[::1/radiksa", {"Sla/ptas", "Sla"}},
        Refusal{"an_at_in_the_password", "postgresql://lab:Sla@ptas@[::1/radiksa", {"Sla@ptas", "Sla"}, false},
        Refusal{"bad_escape_in_the_query", "postgresql://db/radiksa?password=Slapt%zzas&user=lab", {"Slapt%zzas"}}),
    [](const auto& info) { return std::string(info.param.name); });

// libpq's messages on one line: the hint after a TAB, a detail of several lines, the last
// line feed.
TEST(OneLine, JoinsTheLinesOfAMessage) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"connection to server at \"db\" (10.0.0.1), port 5432 failed: Connection refused\n"
         "\tIs the server running on that host and accepting TCP/IP connections?\n",
         "connection to server at \"db\" (10.0.0.1), port 5432 failed: Connection refused; Is the server running on "
         "that host and accepting TCP/IP connections?"},
        {"one\r\ntwo\n\n  three  \n", "one; two; three"},
        {"no break", "no break"},
        {"\n\n", ""},
        {"a\tb", "a b"},
    };
    for (const auto& [text, line] : cases) EXPECT_EQ(delivery::OneLine(text), line) << text;
}

}  // namespace
