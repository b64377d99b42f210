// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The end of a journal file before an append. The program's records never hold a line end
// inside a field (an answer is one line), so a write torn by a crash can only leave bytes after
// the file's last line end. Those bytes, when there are any, are either a complete record that
// lacks its line end (an editor saved the file so) or a torn one; nothing before the last line
// end is ever judged, so a row a teacher edited, a stray quote in it too, stays as it is.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace records {

// Whether `last`, the bytes after the journal's last line end, is a complete record of the
// journal's columns: eleven fields, none left open. A torn write leaves a prefix of what was
// written, so with all eleven fields there only the last, the grade, may be cut short: a
// heading's "Pažymys", or a grade of 10 cut to 1 or to nothing, which the row before tells
// apart when it belongs to the same test (all rows of a test have its grade). `lineBefore` is
// the line before `last`, without its line end ("" when there is none).
bool IsCompleteJournalRecord(std::string_view last, std::string_view lineBefore);

// What a complete record without its line end needs: the line end, or its LF when it ends in
// the CR.
std::string_view MissingLineEnd(std::string_view last);

// The end of the open journal `fd` of `size` bytes, read backwards in pieces of `piece` bytes.
struct JournalTail {
    off_t start = 0;        // where the bytes after the last line end begin; `size` when there are none
    bool complete = true;   // whether they are a complete record (or there are none)
    std::string lineEnd{};  // what they need to end a line of their own
};
// 0, or the errno of a failed read.
int ReadJournalTail(int fd, off_t size, std::size_t piece, JournalTail& tail);

// Appends the bytes [from, to) of `fd` and `lineEnd` to the file `tornPath`, created when there
// is none, and syncs it (and its folder, when it is new): 0, or the errno of the step that
// failed, and then the file is as it was.
int KeepTornTail(int fd, off_t from, off_t to, std::string_view lineEnd, const std::string& tornPath);

}  // namespace records
