// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Classes for journals: named sets of logins the teacher keeps in a small local file, a CSV of
// two columns, the class's name and a login, one row per member.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace classview {

using Classes = std::map<std::string, std::set<std::string>>;

// $XDG_DATA_HOME/radiksa/classes.csv, by default ~/.local/share/radiksa/classes.csv.
std::string ClassesFileFor(const char* xdgDataHome, const char* home);

// The file's classes; rows that are not two fields are left out. A missing file is no classes.
Classes ReadClasses(std::string_view text);
std::string ClassesCsv(const Classes& classes);

// Reads the file; writes it whole, replacing it only once it is complete: "" or the cause.
Classes LoadClasses(const std::string& path);
std::string SaveClasses(const std::string& path, const Classes& classes);

// Logins pasted as a list: separated by blanks, line ends, commas or semicolons.
std::set<std::string> PastedLogins(std::string_view text);

// The members of a system group from its line in `getent group NAME`: "5a:x:1001:jonas,ona".
std::set<std::string> GroupMembers(std::string_view getentLine);

}  // namespace classview
