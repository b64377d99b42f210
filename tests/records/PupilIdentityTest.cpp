// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Who the pupil is and where: the login and full name from the account and the environment,
// and the host name.

#include "records/PupilIdentity.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <optional>
#include <string>

namespace {

// Checks how a login and a full name are worked out from a password-database entry and two
// environment values, and how the host name is read. Each NameCase row goes through LoginNameFrom
// first, and the login it returns is then handed to PupilNameFrom, which falls back on it. The
// last two tests call the argument-free functions and compare them with what the system itself
// reports.
struct NameCase {
    const char* what;
    std::optional<records::AccountEntry> account;
    const char* user;
    const char* logname;
    const char* login;
    const char* pupil;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

class PupilNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(PupilNames, FromAccountAndEnvironment) {
    const NameCase& c = GetParam();
    // The computed login, not the expected one, goes on to the name, so a wrong login can fail
    // both checks of a row.
    const std::string login = records::LoginNameFrom(c.account, c.user, c.logname);
    EXPECT_EQ(login, c.login);
    EXPECT_EQ(records::PupilNameFrom(c.account, login), c.pupil);
}

using records::AccountEntry;
// A name is the part of the GECOS text before the first comma, with outer blanks cut: "  Jonas
// Jonaitis ," gives "Jonas Jonaitis". If that part is blank, as in "   ,Kab. 12", the login "ona"
// takes its place.
INSTANTIATE_TEST_SUITE_P(
    Table, PupilNames,
    ::testing::Values(
        NameCase{"full GECOS", AccountEntry{"ona", "Ona Onaitė,Kab. 12,+370 600,"}, "x", "y", "ona", "Ona Onaitė"},
        NameCase{"name only", AccountEntry{"ona", "Žemaitė"}, nullptr, nullptr, "ona", "Žemaitė"},
        NameCase{"blanks around", AccountEntry{"jonas", "  Jonas Jonaitis ,"}, nullptr, nullptr, "jonas",
                 "Jonas Jonaitis"},
        NameCase{"empty GECOS", AccountEntry{"ona", ""}, "x", nullptr, "ona", "ona"},
        NameCase{"only commas", AccountEntry{"ona", ",,,"}, nullptr, nullptr, "ona", "ona"},
        NameCase{"blank first field", AccountEntry{"ona", "   ,Kab. 12"}, nullptr, nullptr, "ona", "ona"},
        NameCase{"no account: USER", std::nullopt, "jonas", "petras", "jonas", "jonas"},
        NameCase{"no account, empty USER: LOGNAME", std::nullopt, "", "petras", "petras", "petras"},
        NameCase{"no account, no USER: LOGNAME", std::nullopt, nullptr, "petras", "petras", "petras"},
        NameCase{"account without a name", AccountEntry{"", "Ona Onaitė"}, "jonas", nullptr, "jonas", "Ona Onaitė"},
        NameCase{"nothing known", std::nullopt, nullptr, nullptr, "", ""}),
    [](const auto& info) {
        std::string name;
        // GoogleTest wants letters, digits and underscores in a case name, so "only commas"
        // becomes "only_commas". The cast matters because isalnum is undefined for negative char
        // values.
        for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(OwnAccount, IsTheEffectiveUsersEntry) {
    const passwd* entry = getpwuid(geteuid());
    // A user id without an entry, common in containers, leaves nothing to compare with.
    if (entry == nullptr) GTEST_SKIP() << "the password database does not know this user";
    EXPECT_EQ(records::LoginName(), entry->pw_name);
    EXPECT_FALSE(records::PupilName().empty());
}

// The kernel's node name, as uname(2) and the outbox's "host" read it.
TEST(HostName, IsTheKernelsNodeName) {
    utsname names{};
    ASSERT_EQ(uname(&names), 0);
    EXPECT_EQ(records::HostName(), names.nodename);
    EXPECT_FALSE(records::HostName().empty());
}

}  // namespace
