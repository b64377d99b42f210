// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "delivery/Outbox.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "i18n/Marked.h"
#include "records/FileWrites.h"

namespace delivery {

namespace {

using records::Sync;

// Keeps each waiting test as one file on disk and moves it between folders by rename. Add writes a
// test into outbox/, Waiting reads the files back, and Remove or SetAside takes them out again;
// RetryRejected reverses SetAside. The object holds only the base folder, so all shared state is
// in the file system and another program may change it between two calls. Failures come back as a
// Fault, and an empty Fault means success. The order of writes, renames and folder syncs is what
// keeps a test from being lost in a crash.
constexpr std::string_view kSuffix = ".test";

// A fault as a file keeps it: its kind's name, then one detail a line, escaped as the outbox's
// values are.
std::string FaultFileText(const Fault& fault) {
    // The kind stands alone on the first line so FaultOfFile can look it up by name. Escaping
    // keeps a detail that holds a line feed on one line, so the count of details survives the
    // round trip.
    std::string text = std::string(KindName(fault.kind)) + "\n";
    for (const std::string& detail : fault.details) text += EscapedValue(detail) + "\n";
    return text;
}

// Reads back what FaultFileText wrote. A missing, unreadable or empty file gives an empty Fault,
// which is how LastError reports that nothing failed.
Fault FaultOfFile(const std::string& path) {
    const records::WholeFile file = records::ReadWhole(path);
    if (file.error != 0 || file.text.empty()) return {};
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < file.text.size();) {
        // Without a line feed, find gives npos and min turns it into the text's end, so an
        // unterminated last line is still kept. A final line feed adds no empty line: "a\nb\n"
        // gives "a" and "b".
        const std::size_t end = std::min(file.text.find('\n', at), file.text.size());
        lines.push_back(file.text.substr(at, end - at));
        at = end + 1;
    }
    if (const FaultKind kind = KindNamed(lines.front()); kind != FaultKind::kNone) {
        Fault fault{kind};
        // A detail that does not unescape is kept as it stands, so a damaged reason still shows
        // something.
        for (std::size_t i = 1; i < lines.size(); ++i)
            fault.details.push_back(UnescapedValue(lines[i]).value_or(lines[i]));
        return fault;
    }
    // A reason of an earlier program, one sentence: the database's refusal or a damaged file.
    constexpr std::string_view kDamaged = "sugadintas failas: ", kRefused = "duomenų bazė atmetė: ";
    // The text is not empty here, so there is at least one line. A known prefix decides the kind
    // and is cut off, leaving the rest as the only detail; a sentence with neither prefix is kept
    // whole as a refused row.
    const std::string& line = lines.front();
    if (line.rfind(kDamaged, 0) == 0) return {FaultKind::kDamagedFile, {line.substr(kDamaged.size())}};
    if (line.rfind(kRefused, 0) == 0) return {FaultKind::kRefusedRow, {line.substr(kRefused.size())}};
    return {FaultKind::kRefusedRow, {line}};
}

// The ids of the "<id><suffix>" files of a folder, sorted; none when it does not exist.
std::vector<std::string> IdsIn(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> ids;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return ids;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        // The name must be longer than the suffix, so an id is not empty: "ab.test" gives "ab",
        // while ".test" alone is skipped. The test for a leading dot also passes over hidden
        // files.
        if (name.size() <= suffix.size() || name.front() == '.' || name.substr(name.size() - suffix.size()) != suffix)
            continue;
        ids.emplace_back(name.substr(0, name.size() - suffix.size()));
    }
    closedir(dir);
    // readdir promises no order; Waiting relies on this one to settle ties.
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

// A relative XDG_STATE_HOME is ignored, as the XDG rules ask, and HOME is used instead. With
// HOME=/home/u the result is /home/u/.local/state/radiksa. An empty result makes Add answer
// kNoFolder.
std::string OutboxFolderFor(const char* xdgStateHome, const char* home) {
    if (xdgStateHome && xdgStateHome[0] == '/') return std::string(xdgStateHome) + "/radiksa";
    if (home && home[0] != '\0') return std::string(home) + "/.local/state/radiksa";
    return {};
}

std::string OutboxFolderOfEnvironment() { return OutboxFolderFor(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")); }

Outbox::Outbox(std::string folder) : folder_(std::move(folder)) {}

Fault Outbox::Add(const OutboxEntry& entry, bool syncFolder) const {
    if (folder_.empty()) return {FaultKind::kNoFolder};
    if (const int error = records::MakeFolders(OutboxPath())) return FileFault(OutboxPath(), error);
    const std::string name = entry.id + std::string(kSuffix);
    // Even without the folder's sync the file's contents are synced. What a crash could still undo
    // is the rename, so the caller then owes a SyncOutboxFolder.
    if (const int error =
            records::WriteWhole(OutboxPath(), name, OutboxText(entry), syncFolder ? Sync::kFileAndFolder : Sync::kFile))
        return FileFault(OutboxPath() + "/" + name, error);
    return {};
}

// A file that cannot be read or parsed stays in the list, with no entry and its problem filled in,
// so the caller can see it and decide what to do with it.
std::vector<WaitingTest> Outbox::Waiting() const {
    std::vector<WaitingTest> waiting;
    for (const std::string& id : IdsIn(OutboxPath(), kSuffix)) {
        WaitingTest test;
        test.id = id;
        test.path = OutboxPath() + "/" + id + std::string(kSuffix);
        const records::WholeFile file = records::ReadWhole(test.path);
        if (file.error == ENOENT) continue;  // sent and removed meanwhile
        if (file.error != 0) {
            test.problem.why = {i18n::kDelivery, "%1", {std::strerror(file.error)}};
        } else {
            test.entry = ParseOutboxText(file.text, test.problem);
            // Remove and SetAside rebuild the path from the id, so a test whose own id differs
            // from its file's name is not handed out as readable.
            if (test.entry && test.entry->id != id) {
                test.entry.reset();
                test.problem.why = {i18n::kDelivery,
                                    RADIKSA_TEXT("delivery", "failo vardas nesutampa su testo identifikatoriumi")};
            }
        }
        waiting.push_back(std::move(test));
    }
    // Entries without a test count as ended at 0 and so come ahead of tests that ended later than
    // that: ends of 300, unreadable and 200 come out as unreadable, 200, 300. The stable sort
    // keeps equal ends in id order.
    std::stable_sort(waiting.begin(), waiting.end(), [](const WaitingTest& a, const WaitingTest& b) {
        const std::time_t endA = a.entry ? a.entry->test.endedAt : 0, endB = b.entry ? b.entry->test.endedAt : 0;
        return endA < endB;
    });
    return waiting;
}

std::vector<std::string> Outbox::WaitingIds() const { return IdsIn(OutboxPath(), kSuffix); }

// A file already gone counts as removed, so the same ids can be passed again. The first other
// error ends the loop, leaving the files of later ids in place.
Fault Outbox::Remove(const std::vector<std::string>& ids) const {
    for (const std::string& id : ids) {
        const std::string path = OutboxPath() + "/" + id + std::string(kSuffix);
        if (unlink(path.c_str()) != 0 && errno != ENOENT) return FileFault(path, errno);
    }
    if (ids.empty()) return {};
    if (const int error = records::SyncFolder(OutboxPath())) return FileFault(OutboxPath(), error);
    return {};
}

// The reason is written and synced before the test moves. A crash in between leaves the test
// waiting in the outbox with a stray reason, which SetAsideTests does not list because it looks
// for test files.
Fault Outbox::SetAside(const std::string& id, const Fault& reason) const {
    if (const int error = records::MakeFolders(RejectedPath())) return FileFault(RejectedPath(), error);
    const std::string reasonName = id + ".reason";
    unlink((RejectedPath() + "/" + reasonName).c_str());
    if (const int error = records::WriteWhole(RejectedPath(), reasonName, FaultFileText(reason), Sync::kFileAndFolder))
        return FileFault(RejectedPath() + "/" + reasonName, error);
    const std::string from = OutboxPath() + "/" + id + std::string(kSuffix);
    const std::string to = RejectedPath() + "/" + id + std::string(kSuffix);
    if (rename(from.c_str(), to.c_str()) != 0) return FileFault(from, errno);
    // The folder that gained the name is synced before the one that lost it, so the new name is on
    // disk before the old one's removal is made lasting.
    if (const int error = records::SyncFolder(RejectedPath())) return FileFault(RejectedPath(), error);
    if (const int error = records::SyncFolder(OutboxPath())) return FileFault(OutboxPath(), error);
    return {};
}

Fault Outbox::SetAside(const OutboxEntry& entry, const Fault& reason) const {
    if (folder_.empty()) return {FaultKind::kNoFolder};
    if (const int error = records::MakeFolders(RejectedPath())) return FileFault(RejectedPath(), error);
    const std::string name = entry.id + std::string(kSuffix);
    // Only the file is synced here; the folder sync of the next write covers both names. The test
    // goes last, so a listed test already has its reason.
    if (const int error = records::WriteWhole(RejectedPath(), entry.id + ".reason", FaultFileText(reason), Sync::kFile))
        return FileFault(RejectedPath() + "/" + entry.id + ".reason", error);
    if (const int error = records::WriteWhole(RejectedPath(), name, OutboxText(entry), Sync::kFileAndFolder))
        return FileFault(RejectedPath() + "/" + name, error);
    return {};
}

// With nothing set aside it returns before creating any folder. On a failed rename, `restored`
// still counts the tests already moved.
Fault Outbox::RetryRejected(int& restored) const {
    restored = 0;
    const std::vector<std::string> ids = IdsIn(RejectedPath(), kSuffix);
    if (ids.empty()) return {};
    if (const int error = records::MakeFolders(OutboxPath())) return FileFault(OutboxPath(), error);
    for (const std::string& id : ids) {
        const std::string from = RejectedPath() + "/" + id + std::string(kSuffix);
        const std::string to = OutboxPath() + "/" + id + std::string(kSuffix);
        if (rename(from.c_str(), to.c_str()) != 0) return FileFault(from, errno);
        // The reason goes only after the rename has succeeded, so a test that stays in rejected/
        // keeps its explanation.
        unlink((RejectedPath() + "/" + id + ".reason").c_str());
        ++restored;
    }
    if (const int error = records::SyncFolder(OutboxPath())) return FileFault(OutboxPath(), error);
    if (const int error = records::SyncFolder(RejectedPath())) return FileFault(RejectedPath(), error);
    return {};
}

std::vector<SetAsideTest> Outbox::SetAsideTests() const {
    std::vector<SetAsideTest> tests;
    for (const std::string& id : IdsIn(RejectedPath(), kSuffix))
        tests.push_back(
            {id, RejectedPath() + "/" + id + std::string(kSuffix), FaultOfFile(RejectedPath() + "/" + id + ".reason")});
    return tests;
}

// Failures are ignored and nothing is synced: losing this file costs a message, not a test. The
// leftover temporary is removed here because TidyTemporaries looks only in outbox/.
void Outbox::KeepLastError(const Fault& error) const {
    if (records::MakeFolders(folder_) == 0) {
        unlink((folder_ + "/.last-error.tmp").c_str());
        records::WriteWhole(folder_, "last-error", FaultFileText(error), Sync::kNothing);
    }
}

void Outbox::ClearLastError() const { unlink((folder_ + "/last-error").c_str()); }

Fault Outbox::LastError() const { return FaultOfFile(folder_ + "/last-error"); }

void Outbox::SyncOutboxFolder() const {
    // Before the first Add there may be no folder, and then there is nothing to sync.
    if (access(OutboxPath().c_str(), F_OK) == 0) records::SyncFolder(OutboxPath());
}

// The age limit leaves alone files that another program may still be writing; with 60 seconds, a
// file exactly 60 seconds old stays. Names are collected first and acted on after closedir, so the
// folder is not changed while it is being read.
void Outbox::TidyTemporaries(int seconds) const {
    DIR* dir = opendir(OutboxPath().c_str());
    if (!dir) return;
    std::vector<std::string> old;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() < 5 || name.front() != '.' || name.substr(name.size() - 4) != ".tmp") continue;
        const std::string path = OutboxPath() + "/" + std::string(name);
        struct stat info {};
        if (stat(path.c_str(), &info) == 0 && now - info.st_mtime > seconds) old.emplace_back(name);
    }
    closedir(dir);
    for (const std::string& name : old) {
        // ".<id>.test.tmp": a whole test whose rename was lost goes on waiting; the rest goes.
        const std::string path = OutboxPath() + "/" + name;
        // Drops the leading dot and the four characters of ".tmp": ".ab.test.tmp" has 12
        // characters, so 7 are taken from the second one, giving "ab.test".
        const std::string final = name.substr(1, name.size() - 5);
        const records::WholeFile file = records::ReadWhole(path);
        FileProblem problem;
        // A half-written file lacks its closing line and does not parse, so parsing is the test of
        // wholeness. The id must also match the name, or Waiting would reject the file after the
        // rename.
        const std::optional<OutboxEntry> entry = file.error == 0 ? ParseOutboxText(file.text, problem) : std::nullopt;
        if (entry && final == entry->id + std::string(kSuffix))
            rename(path.c_str(), (OutboxPath() + "/" + final).c_str());
        else
            unlink(path.c_str());
    }
}

}  // namespace delivery
