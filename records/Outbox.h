// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class's outbox: every test that ended while a database is set waits here, one file
// each, until the school's server has it. The folder is $XDG_STATE_HOME/radiksa
// (~/.local/state/radiksa), private to the user:
//
//   outbox/<id>.test     a test waiting to be sent
//   rejected/<id>.test   a test the server refused, set aside, and <id>.reason why
//   last-error           why the last try to send failed; none after a good one
//   send.lock            held by the program that is sending
//
// A test file is written to a new temporary file in outbox/, synced, renamed to its name and
// the folder synced: a crash leaves either the whole file or none, and a reader never sees a
// file being written. The folder's sync may be left to the sender (Add's syncFolder), which
// syncs it before it sends: should the system go down between the two, the rename may be lost
// but not the synced temporary file, which TidyTemporaries puts back. Nothing is created until
// the first test is added.
//
// The file is UTF-8 text, one field a line, the name and the value separated by a TAB:
//
//   radiksa-outbox 1                      the format and its version
//   id            <uuid>                  random (version 4), the test's id on the server
//   host, login, full_name                who and where, as the program knows them
//   test          1..3
//   mode          Mokomės | Kontrolinis
//   started_at, finished_at               ISO 8601 local time with the offset from UTC
//   completed     1 | 0
//   reached_position, right_answers
//   grade         1..10, or empty when the test was not completed
//   problem       position, problem, expected answer, checked (1|0), given answer,
//                 right (1|0), attempts: seven fields, one line per position presented
//   end                                   the last line
//
// In a value, "\\" stands for a backslash, "\t" for a TAB, "\n" for a line feed and "\r" for
// a carriage return. A reader refuses a file without the last line or with a field it does not
// know; a later version of the format gets a new number.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drill/TestRecord.h"

namespace records {

inline constexpr int kOutboxFormat = 1;

// Who did the test, and on which computer.
struct Identity {
    std::string host;
    std::string login;
    std::string fullName;
};

// The account the program runs in and the computer's name.
Identity OwnIdentity();

struct OutboxEntry {
    std::string id;  // "0e9c3f3a-…", lower case
    Identity who;
    drill::TestRecord test;
};

// A random UUID of version 4, from the kernel's generator.
std::string NewTestId();

// Whether `id` is a UUID written as NewTestId writes one.
bool IsTestId(std::string_view id);

// The file's text, and back. Parsing fails with a reason in `problem`; `newer` is set when the
// file is of a later format than this program reads.
std::string OutboxText(const OutboxEntry& entry);
std::optional<OutboxEntry> ParseOutboxText(std::string_view text, std::string& problem, bool* newer = nullptr);

// $XDG_STATE_HOME/radiksa, or $HOME/.local/state/radiksa; "" when neither is known.
std::string OutboxFolderFor(const char* xdgStateHome, const char* home);
std::string OutboxFolderOfEnvironment();

struct OutboxResult {
    bool ok = true;
    std::string reason;  // in Lithuanian, with the file and the cause
};

// A test waiting in the outbox, read back.
struct WaitingTest {
    std::string id;    // from the file's name
    std::string path;  // the file
    std::optional<OutboxEntry> entry;
    std::string problem;  // why it could not be read
    bool newer = false;   // of a later format: it waits for a newer program
};

struct SetAsideTest {
    std::string id;
    std::string path;
    std::string reason;
};

class Outbox {
public:
    explicit Outbox(std::string folder);

    const std::string& Folder() const { return folder_; }

    // Writes the test as a new file, creating the folders (mode 0700) as needed; with
    // `syncFolder` false the folder is not synced (SyncOutboxFolder does it later).
    OutboxResult Add(const OutboxEntry& entry, bool syncFolder = true) const;
    void SyncOutboxFolder() const;

    // The tests waiting, oldest first (by their end, then by id).
    std::vector<WaitingTest> Waiting() const;
    // Their ids alone, sorted, without reading the files.
    std::vector<std::string> WaitingIds() const;

    // Removes the files of these tests, then syncs the folder.
    OutboxResult Remove(const std::vector<std::string>& ids) const;

    // Moves a test into rejected/ with the reason beside it.
    OutboxResult SetAside(const std::string& id, const std::string& reason) const;
    std::vector<SetAsideTest> SetAsideTests() const;

    // Why the last try failed; "" after a good one, or before any.
    void KeepLastError(const std::string& error) const;
    void ClearLastError() const;
    std::string LastError() const;

    // The temporary files older than `seconds`: one that holds a whole test (its writer synced
    // it, and the rename was lost) is renamed into place, any other (a writer died while
    // writing it) is removed.
    void TidyTemporaries(int seconds) const;

    std::string LockPath() const { return folder_ + "/send.lock"; }
    std::string OutboxPath() const { return folder_ + "/outbox"; }
    std::string RejectedPath() const { return folder_ + "/rejected"; }

private:
    std::string folder_;
};

}  // namespace records
