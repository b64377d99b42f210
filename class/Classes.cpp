// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/Classes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "records/Csv.h"
#include "records/FileWrites.h"

namespace classview {

namespace {

// Holds logins grouped under class names, stores them as a two-column CSV file, and collects
// logins from pasted text or a group line. LoadClasses passes the whole file to ReadClasses, which
// splits each line with Fields; SaveClasses writes what ClassesCsv builds. Both directions share
// these heading words, so the heading written is the one skipped on reading.
inline constexpr const char* kHeadingClass = "Klasė";
inline constexpr const char* kHeadingLogin = "Mokinys";

// The fields of a CSV line as records/Csv.h writes them (no line ends inside fields here).
std::vector<std::string> Fields(std::string_view line) {
    // Starts with one empty field, so a line with n unquoted commas gives n + 1 fields, and an
    // empty line gives one. For example, 5A,"a""b" gives 5A and a"b.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // A doubled quote inside quotes stands for one quote character; the extra step keeps
            // its second half from closing the field.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"')
                fields.back() += '"', ++i;
            else if (c == '"')
                quoted = false;
            else
                fields.back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Runs of separators give no empty words, and the set drops repeats: "ona,, jonas ona" gives jonas
// and ona.
std::set<std::string> Words(std::string_view text, std::string_view separators) {
    std::set<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto start = text.find_first_not_of(separators, at);
        if (start == std::string_view::npos) break;
        const auto end = text.find_first_of(separators, start);
        words.emplace(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        at = end == std::string_view::npos ? text.size() : end;
    }
    return words;
}

}  // namespace

std::string ClassesFileFor(const char* xdgDataHome, const char* home) {
    // A null, empty or relative xdgDataHome falls through to the folder under home.
    if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/radiksa/classes.csv";
    return std::string(home ? home : "") + "/.local/share/radiksa/classes.csv";
}

Classes ReadClasses(std::string_view text) {
    Classes classes;
    std::size_t at = 0;
    while (at < text.size()) {
        auto end = text.find('\n', at);
        // A last line without a line end is still read; at then passes the end of the text and the
        // loop stops.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto fields = Fields(line);
        // Blank or malformed lines are skipped without an error.
        if (fields.size() != 2 || fields[0].empty() || fields[1].empty()) continue;
        if (fields[0] == kHeadingClass && fields[1] == kHeadingLogin) continue;
        classes[fields[0]].insert(fields[1]);
    }
    return classes;
}

std::string ClassesCsv(const Classes& classes) {
    std::string out = records::CsvRecord({kHeadingClass, kHeadingLogin});
    for (const auto& [name, logins] : classes)
        for (const std::string& login : logins) out += records::CsvRecord({name, login});
    return out;
}

Classes LoadClasses(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives the same empty result as one without entries.
    if (!in) return {};
    std::ostringstream content;
    content << in.rdbuf();
    return ReadClasses(content.str());
}

// Returns an empty string on success, otherwise the system's error text.
std::string SaveClasses(const std::string& path, const Classes& classes) {
    const auto slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        // The folders on the way, as mkdir -p makes them.
        for (std::size_t at = 1; at <= slash; ++at)
            if (at == slash || path[at] == '/') {
                const std::string folder = path.substr(0, at);
                if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return std::strerror(errno);
            }
    }
    // Written beside the target, so the rename stays on one file system and replaces the old list
    // in one step.
    const std::string partial = path + ".new";
    const int fd = open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    int error = records::WriteAll(fd, ClassesCsv(classes));
    // Flushed before the rename, so the final name is not given to data still unwritten.
    if (!error && fsync(fd) != 0) error = errno;
    // Closes even after a failure, but keeps the first error.
    if (close(fd) != 0 && !error) error = errno;
    if (!error && rename(partial.c_str(), path.c_str()) != 0) error = errno;
    if (error) {
        unlink(partial.c_str());
        return std::strerror(error);
    }
    return {};
}

std::set<std::string> PastedLogins(std::string_view text) { return Words(text, " \t\r\n,;"); }

std::set<std::string> GroupMembers(std::string_view getentLine) {
    std::size_t at = 0;
    // Skips three colons to reach the member list: "5a:x:1001:jonas,ona" gives jonas and ona. A
    // line with fewer colons gives an empty set.
    for (int colon = 0; colon < 3; ++colon) {
        at = getentLine.find(':', at);
        if (at == std::string_view::npos) return {};
        ++at;
    }
    return Words(getentLine.substr(at), ",\r\n");
}

}  // namespace classview
