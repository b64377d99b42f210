// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The outbox's file of one test: UTF-8 text, one field a line, the name and the value
// separated by a TAB:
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
// The fields are TestColumns.h's, in its order; a later format adds a field there and gets a
// new number. In a value, "\\" stands for a backslash, "\t" for a TAB, "\n" for a line feed and
// "\r" for a carriage return.
//
// Every earlier format is read too: a test written before an upgrade is sent by the program
// after it. The formats: 1, the first (a fixture of it is kept in tests/delivery/). A reader
// refuses a file without the last line, or with a field it does not know or one missing that
// its version has; a file of a later format than this program's waits for a later program.

#include <optional>
#include <string>
#include <string_view>

#include "delivery/TestColumns.h"
#include "i18n/Message.h"

namespace delivery {

inline constexpr int kOutboxFormat = 1;

std::string OutboxText(const OutboxEntry& entry);

// A value escaped as the file keeps it, and back (none for a stray backslash).
std::string EscapedValue(std::string_view text);
std::optional<std::string> UnescapedValue(std::string_view text);

// Why a file's text is not a test: a sentence to translate.
struct FileProblem {
    i18n::Message why{};
    bool newer = false;  // of a later format: it waits for a later program
};

// The test in `text`, of this format or an earlier one; or why not, in `problem`.
std::optional<OutboxEntry> ParseOutboxText(std::string_view text, FileProblem& problem);

}  // namespace delivery
