// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The journal a teacher may switch on: a CSV file (RFC 4180, UTF-8, records
// ending in CRLF) that gets one row per problem of every finished test. Several
// programs may append to one file; a crash may leave a torn last row, which the
// next append cuts off before it writes.

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "drill/DrillState.h"

namespace records {

inline constexpr int kJournalColumns = 11;

struct JournalRow {
    std::string time;  // ISO 8601 local time with its UTC offset
    std::string login;
    int test = 0;         // 1, 2 or 3
    std::string mode;     // "Mokomės" or "Kontrolinis"
    int position = 0;     // 1..10
    std::string problem;  // as Label2 showed it
    std::string givenAnswer;
    std::string expectedAnswer;
    bool right = false;
    int attempts = 0;  // how many times the position was presented
    int grade = 0;     // the number of the grade line
};

// The rows of a finished test, after drill::ShowResults ran on `state`.
std::vector<JournalRow> FinishedTestRows(const drill::DrillState& state, const std::string& time,
                                         const std::string& login, const std::string& mode);

// The number the grade line shows for a grade value: 1 below 1, 2 for 1.
int ShownGrade(int grade);

// "2026-12-16T10:30:05+02:00"; the offset east of UTC in seconds.
std::string IsoLocalTime(const std::tm& local, long utcOffsetSeconds);
std::string IsoLocalTimeNow();

// --- CSV ------------------------------------------------------------------------------------

// A field, quoted when it holds a comma, a quote, CR or LF, or starts or ends
// with a blank; quotes inside are doubled.
std::string CsvField(std::string_view field);

// The fields of a row in column order, and the heading row's.
std::vector<std::string> JournalFields(const JournalRow& row);
const std::vector<std::string>& JournalHeadings();

// Records, each ending in CRLF.
std::string CsvRecord(const std::vector<std::string>& fields);
std::string JournalCsv(const std::vector<JournalRow>& rows);

// The length of the longest prefix of `content` that ends at a complete record:
// after a line end outside quotes (quotes counted from the start). A line end is
// CRLF as written here; a bare LF also ends a record, so that a file saved by
// an editor with LF line ends is never taken for torn.
std::size_t CompleteRecordsEnd(std::string_view content);

// --- The file -------------------------------------------------------------------------------

// The configured path with a leading "~/" meaning `home` and every "%u" the
// login name; nothing else is interpreted. "" stays "" (the journal is off).
std::string ExpandJournalPath(std::string_view configured, std::string_view home, std::string_view login);

struct AppendResult {
    bool ok = true;
    int error = 0;       // errno of the step that failed
    std::string reason;  // in Lithuanian, naming the cause
};

// Appends the rows of one finished test, with the heading row first when the
// file is new or empty, under an exclusive lock of the file; then syncs it.
// Never leaves a torn row: an earlier torn last record is cut off first, and a
// write that fails midway is undone. An empty path does nothing (journal off).
AppendResult AppendFinishedTest(const std::string& path, const std::vector<JournalRow>& rows);

// The cause of an error in Lithuanian.
std::string JournalErrorReason(int error);

// The message box text when an append failed.
std::string JournalFailureMessage(const std::string& path, const AppendResult& result);

}  // namespace records
