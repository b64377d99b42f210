// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class's outbox: every test that ended while a database is set waits here, one file
// each (OutboxFile.h), until the school's server has it. The folder is $XDG_STATE_HOME/radiksa
// (~/.local/state/radiksa), private to the user:
//
//   outbox/<id>.test     a test waiting to be sent
//   rejected/<id>.test   a test set aside: the server refused it, or the file is damaged;
//                        <id>.reason says which and why
//   last-error           why the last try to send failed; none after a good one
//   send.lock            held by the program that is sending
//
// A test file is written to a new temporary file in outbox/, synced, renamed to its name and
// the folder synced: a crash leaves either the whole file or none, and a reader never sees a
// file being written. The folder's sync may be left to the sender (Add's syncFolder), which
// syncs it before it sends: should the system go down between the two, the rename may be lost
// but not the synced temporary file, which TidyTemporaries puts back. Nothing is created until
// the first test is added.

#include <optional>
#include <string>
#include <vector>

#include "delivery/Faults.h"
#include "delivery/OutboxFile.h"

namespace delivery {

// $XDG_STATE_HOME/radiksa, or $HOME/.local/state/radiksa; "" when neither is known.
std::string OutboxFolderFor(const char* xdgStateHome, const char* home);
std::string OutboxFolderOfEnvironment();

// A test waiting in the outbox, read back.
struct WaitingTest {
    std::string id;    // from the file's name
    std::string path;  // the file
    std::optional<OutboxEntry> entry;
    FileProblem problem;  // why it could not be read
};

struct SetAsideTest {
    std::string id;
    std::string path;
    Fault reason;  // FaultKind::kRefusedRow or kDamagedFile, with its details
};

class Outbox {
public:
    explicit Outbox(std::string folder);

    const std::string& Folder() const { return folder_; }

    // Writes the test as a new file, creating the folders (mode 0700) as needed; with
    // `syncFolder` false the folder is not synced (SyncOutboxFolder does it later).
    Fault Add(const OutboxEntry& entry, bool syncFolder = true) const;
    void SyncOutboxFolder() const;

    // The tests waiting, oldest first (by their end, then by id).
    std::vector<WaitingTest> Waiting() const;
    // Their ids alone, sorted, without reading the files.
    std::vector<std::string> WaitingIds() const;

    // Removes the files of these tests, then syncs the folder.
    Fault Remove(const std::vector<std::string>& ids) const;

    // Moves a test into rejected/ with the reason beside it.
    Fault SetAside(const std::string& id, const Fault& reason) const;
    // A test that has no file (it could not be written): written into rejected/ with the reason.
    Fault SetAside(const OutboxEntry& entry, const Fault& reason) const;
    std::vector<SetAsideTest> SetAsideTests() const;
    // Puts every test set aside back into the outbox, its reason dropped, for the next pass;
    // `restored` counts them.
    Fault RetryRejected(int& restored) const;

    // Why the last try failed; none after a good one, or before any.
    void KeepLastError(const Fault& error) const;
    void ClearLastError() const;
    Fault LastError() const;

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

}  // namespace delivery
