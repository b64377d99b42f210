// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The journal a teacher may switch on: a CSV file (RFC 4180, UTF-8, records ending in CRLF)
// that gets one row per problem presented of every test, finished or abandoned. Every record
// has the same eleven columns. Several programs may append to one file; a crash may leave a
// torn last row, which the next append sets aside before it writes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drill/TestRecord.h"
#include "i18n/Message.h"
#include "records/Fault.h"

namespace records {

inline constexpr int kJournalColumns = 11;

struct JournalRow {
    std::string time;  // when the test ended: ISO 8601 local time with its UTC offset
    std::string login;
    int test = 0;             // 1, 2 or 3
    std::string mode;         // "Mokomės" or "Kontrolinis"
    int position = 0;         // 1..10
    std::string problem;      // as it was presented
    std::string givenAnswer;  // "" when it was not checked
    std::string expectedAnswer;
    std::optional<bool> right;  // none: the answer was not checked (empty column)
    int attempts = 0;           // how many times the position was presented
    std::optional<int> grade;   // the number of the grade line; none: the test was abandoned (empty column)
};

// The rows of a test: one per position presented, in order, with the time it ended.
std::vector<JournalRow> JournalRows(const drill::TestRecord& test, std::string_view login);

// The fields of a row in column order, and the heading row's.
std::vector<std::string> JournalFields(const JournalRow& row);
const std::vector<std::string>& JournalHeadings();

// The rows as CSV records.
std::string JournalCsv(const std::vector<JournalRow>& rows);

// The configured path with a leading "~/" meaning `home` and every "%u" the login name;
// nothing else is interpreted. "" stays "" (the journal is off).
std::string ExpandJournalPath(std::string_view configured, std::string_view home, std::string_view login);

// Why an append failed: the cause of the errno of the step that failed (Fault's errorNumber).
enum class JournalFault {
    kNone,
    kNoFolder,      // ENOENT
    kNotAFolder,    // ENOTDIR
    kNoPermission,  // EACCES, EPERM
    kIsAFolder,     // EISDIR
    kNotAFile,      // neither a regular file nor a device
    kDiskFull,      // ENOSPC
    kTooBig,        // EFBIG
    kReadOnly,      // EROFS
    kQuota,         // EDQUOT
    kNameTooLong,   // ENAMETOOLONG
    kTooManyLinks,  // ELOOP
    kInputOutput,   // EIO
    kOther,         // details: the system's description of the error
};

// The kind's sentence, to translate (Fault::Message).
i18n::Message FaultMessage(JournalFault kind, const std::vector<std::string>& details);

// What an append did: its fault (none when it went well) and, either way, a line for standard
// error, to translate, when a torn last line was set aside.
struct AppendResult : Fault<JournalFault> {
    std::optional<i18n::Message> notice{};
};

// The fault of a step that failed with errno `error`.
Fault<JournalFault> JournalFaultOf(int error);

// Appends the rows of one test, with the heading row first when the file is new or empty,
// under an exclusive lock of the file; then syncs it. Never leaves a torn row, and never
// removes a complete one: the bytes after the last line end, when they are not a complete
// record (records/JournalTail.h), are moved to FILE.torn first, and a complete record there
// gets its line end; a write that fails midway is undone. An empty path does nothing (journal
// off).
AppendResult AppendToJournal(const std::string& path, const std::vector<JournalRow>& rows);

// The cause of an error, as a sentence to translate and in Lithuanian.
i18n::Message JournalErrorCause(int error);
std::string JournalErrorReason(int error);

// The message box text when the append of a finished test failed, with the path and the
// cause (result.Text(), which a window translates from result.Message()) as its arguments; and
// in Lithuanian.
i18n::Message JournalFailure(const std::string& path, const AppendResult& result);
std::string JournalFailureMessage(const std::string& path, const AppendResult& result);

// The line for standard error when the append of an abandoned test failed as the window closed.
i18n::Message AbandonedTestFailure(const std::string& path, const AppendResult& result);

}  // namespace records
