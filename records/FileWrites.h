// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The POSIX file steps the journal, the settings and the outbox share: an open file closed
// when it goes, the loop that writes bytes, a file written whole or not at all, a whole file
// read, folders made private and synced. Each step answers 0 or the errno that stopped it.

#include <string>
#include <string_view>

namespace records {

// A file descriptor, closed when the object goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Writes all of `bytes` to `fd`, again after a short write or a signal: 0, or the errno of the
// write that failed (EIO for a write that wrote nothing).
int WriteAll(int fd, std::string_view bytes);

// mkdir -p, with mode 0700 for what it creates; ENOTDIR when the path is something else.
int MakeFolders(const std::string& path);

// fsync of a folder, so that the names made or removed in it last.
int SyncFolder(const std::string& path);

enum class Sync { kNothing, kFile, kFileAndFolder };

// Writes `text` as the file `folder/name`, whole or not at all: a new temporary file
// ".name.tmp" (mode 0600), locked while it is written, synced, renamed into place, and the
// folder synced, as `sync` asks. A step that fails removes the temporary file.
int WriteWhole(const std::string& folder, const std::string& name, std::string_view text, Sync sync);

// The whole of a regular file (EISDIR for anything else).
struct WholeFile {
    std::string text;
    int error = 0;
};
WholeFile ReadWhole(const std::string& path);

}  // namespace records
