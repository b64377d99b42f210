// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/PupilIdentity.h"

#include <limits.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace records {

namespace {

// Works out the login name, full name and host name of the running program. OwnAccount reads the
// effective user's password entry; LoginNameFrom and PupilNameFrom hold the fallback order and
// take their inputs as arguments, and LoginName and PupilName feed them the real account and
// environment. Nothing is cached, so each call looks the account up again.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string WithoutSurroundingBlanks(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

}  // namespace

std::optional<AccountEntry> OwnAccount() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    for (;;) {
        passwd entry{};
        passwd* found = nullptr;
        const int error = getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found);
        // ERANGE means the entry's strings did not fit. The buffer doubles until it holds at least
        // 1 MiB; an ERANGE after that counts as no account.
        if (error == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || found == nullptr) return std::nullopt;
        // The entry's pointers lead into the local buffer, so the text must be copied before
        // returning.
        return AccountEntry{entry.pw_name ? entry.pw_name : "", entry.pw_gecos ? entry.pw_gecos : ""};
    }
}

std::string FullNameFromGecos(std::string_view gecos) {
    return WithoutSurroundingBlanks(gecos.substr(0, gecos.find(',')));
}

std::string LoginNameFrom(const std::optional<AccountEntry>& account, const char* user, const char* logname) {
    if (account && !account->name.empty()) return account->name;
    if (user && *user) return user;
    if (logname && *logname) return logname;
    return "";
}

std::string PupilNameFrom(const std::optional<AccountEntry>& account, std::string_view login) {
    std::string full = account ? FullNameFromGecos(account->gecos) : std::string();
    return full.empty() ? std::string(login) : full;
}

std::string LoginName() { return LoginNameFrom(OwnAccount(), std::getenv("USER"), std::getenv("LOGNAME")); }

std::string PupilName() {
    const std::optional<AccountEntry> account = OwnAccount();
    return PupilNameFrom(account, LoginNameFrom(account, std::getenv("USER"), std::getenv("LOGNAME")));
}

std::string HostName() {
    char name[HOST_NAME_MAX + 1] = {};
    // The size passed leaves the last zero byte untouched, so a name that fills the rest is still
    // terminated.
    if (gethostname(name, sizeof name - 1) != 0) return "";
    return name;
}

Identity OwnIdentity() { return {HostName(), LoginName(), PupilName()}; }

}  // namespace records
