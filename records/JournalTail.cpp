// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/JournalTail.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "records/Csv.h"
#include "records/FileWrites.h"
#include "records/Journal.h"

namespace records {

namespace {

// Longer than any line the program writes (an answer's field at most some 200 KiB): a longer
// last line is no record of the journal's, and the line before it is never read whole.
constexpr off_t kLongestLine = off_t{1} << 20;

std::string_view WithoutCr(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// Reads `n` bytes at `at` into `out`: 0 or the errno (EIO for a file shorter than it was).
int ReadAt(int fd, off_t at, std::size_t n, char* out) {
    while (n > 0) {
        const ssize_t got = pread(fd, out, n, at);
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (got == 0) return EIO;
        out += got;
        n -= static_cast<std::size_t>(got);
        at += got;
    }
    return 0;
}

// Where the last LF in [from, to) is, or -1 (in `found`): 0 or the errno of a failed read.
int FindLastLf(int fd, off_t from, off_t to, std::size_t piece, off_t& found) {
    std::string buffer(piece, '\0');
    found = -1;
    while (to > from) {
        const std::size_t n = static_cast<std::size_t>(std::min<off_t>(static_cast<off_t>(piece), to - from));
        if (const int error = ReadAt(fd, to - static_cast<off_t>(n), n, buffer.data())) return error;
        if (const void* lf = memrchr(buffer.data(), '\n', n)) {
            found = to - static_cast<off_t>(n) + (static_cast<const char*>(lf) - buffer.data());
            return 0;
        }
        to -= static_cast<off_t>(n);
    }
    return 0;
}

int ReadRange(int fd, off_t from, off_t to, std::string& out) {
    out.assign(static_cast<std::size_t>(to - from), '\0');
    return ReadAt(fd, from, out.size(), out.data());
}

}  // namespace

bool IsCompleteJournalRecord(std::string_view last, std::string_view lineBefore) {
    const std::optional<CsvLine> record = ReadCsvLine(WithoutCr(last));
    constexpr std::size_t kColumns = kJournalColumns;
    if (!record || record->fields.size() != kColumns) return false;
    if (record->lastQuoted) return true;  // the closing quote is there: nothing after it was lost
    const std::vector<std::string>& fields = record->fields;
    const std::string& grade = fields.back();
    const std::vector<std::string>& headings = JournalHeadings();
    if (std::equal(fields.begin(), fields.end() - 1, headings.begin())) return grade == headings.back();
    if (grade != "" && grade != "1") return true;
    // The time, the login, the test and the mode tell a row of the same test.
    constexpr std::size_t kSameTest = 4;
    const std::optional<CsvLine> before = ReadCsvLine(WithoutCr(lineBefore));
    if (!before || before->fields.size() != kColumns ||
        !std::equal(fields.begin(), fields.begin() + kSameTest, before->fields.begin()))
        return true;
    return before->fields.back() == grade;
}

std::string_view MissingLineEnd(std::string_view last) { return !last.empty() && last.back() == '\r' ? "\n" : "\r\n"; }

int ReadJournalTail(int fd, off_t size, std::size_t piece, JournalTail& tail) {
    tail = JournalTail{size};
    off_t lastLf = -1;
    if (const int error = FindLastLf(fd, 0, size, piece, lastLf)) return error;
    tail.start = lastLf + 1;
    if (tail.start == size) return 0;
    char lastByte = 0;
    if (const int error = ReadAt(fd, size - 1, 1, &lastByte)) return error;
    tail.lineEnd = MissingLineEnd(std::string_view(&lastByte, 1));
    if (size - tail.start > kLongestLine) {
        tail.complete = false;
        return 0;
    }
    std::string last, before;
    if (const int error = ReadRange(fd, tail.start, size, last)) return error;
    if (lastLf > 0) {
        off_t lf = -1;
        const off_t from = std::max<off_t>(0, lastLf - kLongestLine);
        if (const int error = FindLastLf(fd, from, lastLf, piece, lf)) return error;
        if (lf >= 0 || from == 0)
            if (const int error = ReadRange(fd, lf + 1, lastLf, before)) return error;
    }
    tail.complete = IsCompleteJournalRecord(last, before);
    return 0;
}

int KeepTornTail(int fd, off_t from, off_t to, std::string_view lineEnd, const std::string& tornPath) {
    bool created = false;
    int torn = open(tornPath.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (torn < 0 && errno == ENOENT) {
        torn = open(tornPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        created = torn >= 0;
    }
    if (torn < 0) return errno;
    struct stat before {};
    int error = fstat(torn, &before) == 0 ? 0 : errno;
    std::string buffer;
    for (off_t at = from; error == 0 && at < to; at += static_cast<off_t>(buffer.size())) {
        const off_t n = std::min<off_t>(to - at, kLongestLine);
        error = ReadRange(fd, at, at + n, buffer);
        if (error == 0) error = WriteAll(torn, buffer);
    }
    if (error == 0) error = WriteAll(torn, lineEnd);
    if (error == 0 && fsync(torn) != 0) error = errno;
    if (error == 0 && created) {
        const std::size_t slash = tornPath.rfind('/');
        error = SyncFolder(slash == std::string::npos ? "." : slash == 0 ? "/" : tornPath.substr(0, slash));
    }
    if (error != 0 && ftruncate(torn, before.st_size) == 0) fsync(torn);
    close(torn);
    return error;
}

}  // namespace records
