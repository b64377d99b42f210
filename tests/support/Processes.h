// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the tests' own servers (PostgreSQL, pgbouncer, a Kerberos KDC) share: a free port, a
// program run as another user with its output in a file, a file's text.

#include <string>
#include <vector>

namespace testing_support {

// A free TCP port of 127.0.0.1 (free when asked: a server given it may still find it taken).
int FreePort();

// Runs a program as `uid`/`gid` (when not 0), its output into `log`; its exit status, or -1.
// With `wait` false it returns the process id instead, the process in a group of its own and
// ended by the kernel should this process die.
int RunProgram(const std::vector<std::string>& argv, unsigned uid, unsigned gid, const std::string& log,
               bool wait = true);

// The user to run a server as: none (0, 0) unless this process is root, when it is "postgres"
// (PostgreSQL and pgbouncer refuse to run as root). False when root and there is no such user.
bool ServerUser(unsigned& uid, unsigned& gid);

std::string ReadText(const std::string& path);

}  // namespace testing_support
