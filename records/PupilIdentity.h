// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Who the pupil is and where: the account the program runs in (its login and the full name of
// its GECOS field) and the machine's host name.

#include <optional>
#include <string>
#include <string_view>

namespace records {

// What the password database says about the account the program runs in.
struct AccountEntry {
    std::string name;   // pw_name
    std::string gecos;  // pw_gecos
};

// The account of the effective user, if the password database knows it.
std::optional<AccountEntry> OwnAccount();

// The full name in a GECOS field: its first comma-separated field without surrounding blanks
// ("" when there is none).
std::string FullNameFromGecos(std::string_view gecos);

// The login name: the account's name, else $USER, else $LOGNAME (either may be null), else "".
std::string LoginNameFrom(const std::optional<AccountEntry>& account, const char* user, const char* logname);

// The full name from the account when it has one, else the login name.
std::string PupilNameFrom(const std::optional<AccountEntry>& account, std::string_view login);

// The same for the running program.
std::string LoginName();
std::string PupilName();

// The machine's host name as the kernel has it (gethostname(2)); "" when it cannot be had.
std::string HostName();

// Who did a test, and on which computer.
struct Identity {
    std::string host;
    std::string login;
    std::string fullName;
};

// The account the program runs in and the computer's name.
Identity OwnIdentity();

}  // namespace records
