// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/FileWrites.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace records {

Descriptor::~Descriptor() {
    // A negative number means open failed, so there is nothing to close.
    if (fd_ >= 0) close(fd_);
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        // A write may take only part of the bytes; the next round goes on with what is left.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int MakeFolders(const std::string& path) {
    // Starting at 1 skips a leading slash: /a/b makes /a, then /a/b.
    for (std::size_t at = 1; at <= path.size(); ++at) {
        if (at != path.size() && path[at] != '/') continue;
        const std::string part = path.substr(0, at);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    }
    // EEXIST above may also come from a plain file of that name, so the finished path is looked at
    // once more.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

int SyncFolder(const std::string& path) {
    const Descriptor fd(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // errno is read into the return value before the descriptor's destructor calls close, which
    // could change it.
    if (fd.get() < 0) return errno;
    return fsync(fd.get()) == 0 ? 0 : errno;
}

int WriteWhole(const std::string& folder, const std::string& name, std::string_view text, Sync sync) {
    const std::string temporary = folder + "/." + name + ".tmp";
    const std::string final = folder + "/" + name;
    int error = 0;
    {
        // O_EXCL makes an existing temporary file an error. The return below then skips the
        // cleanup, so a file this call did not create is not removed.
        const Descriptor fd(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (fd.get() < 0) return errno;
        error = flock(fd.get(), LOCK_EX) == 0 ? 0 : errno;
        if (error == 0) error = WriteAll(fd.get(), text);
        // The contents must reach the disk before the rename, or a crash could leave the final
        // name on an incomplete file.
        if (error == 0 && sync != Sync::kNothing && fsync(fd.get()) != 0) error = errno;
    }
    // Both names are in one folder, so the rename replaces an older file in a single step.
    if (error == 0 && rename(temporary.c_str(), final.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return error;
    }
    // An error from here leaves the new file in place: only the lasting of its name is in doubt.
    return sync == Sync::kFileAndFolder ? SyncFolder(folder) : 0;
}

WholeFile ReadWhole(const std::string& path) {
    WholeFile file;
    const Descriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        file.error = errno;
        return file;
    }
    struct stat info {};
    // The check is made on the open descriptor, so it concerns the same file that is read below,
    // even if the path is renamed meanwhile.
    if (fstat(fd.get(), &info) != 0) {
        file.error = errno;
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        file.error = EISDIR;
        return file;
    }
    char buffer[8192];
    for (;;) {
        const ssize_t n = read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            file.error = errno;
            // What was read so far is dropped, so a failed read never passes for a shorter file.
            file.text.clear();
            return file;
        }
        if (n == 0) return file;
        file.text.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace records
