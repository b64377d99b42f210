// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reads the journals the pupil's program writes (records/Journal.h) back into tests, for a
// school without a server. A line that is damaged or edited by hand (a torn last line, a stray
// quote, a wrong number of columns, a value that is not the journal's) is skipped and told with
// its file and line; the lines after it are read all the same.

#include <string>
#include <string_view>
#include <vector>

#include "class/TestRows.h"
#include "i18n/Message.h"

namespace classview {

struct SkippedLine {
    std::string file;
    int line = 0;       // 1-based, of the record's first line
    i18n::Message why;  // what is wrong with it
};

struct JournalRead {
    std::vector<TestRow> tests;
    std::vector<SkippedLine> skipped;
    std::vector<i18n::Message> unreadable;  // files that could not be read, with the cause
    int rows = 0;                           // the journal rows taken
};

// A journal's text as one file of that name.
JournalRead ReadJournalText(std::string_view text, const std::string& file);

// Every file in turn; a file that cannot be read is told and the rest are read.
JournalRead ReadJournals(const std::vector<std::string>& files);

// "FILE, line N: why", for the window's list and standard error.
i18n::Message SkippedLineMessage(const SkippedLine& skipped);

}  // namespace classview
