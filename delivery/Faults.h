// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What went wrong in the delivery, as a value (records/Fault.h): a kind, which the backoff, the
// logging and the tests decide on, and the details its sentence puts in (the server's or the
// system's own words, a path, a number). Each kind has one sentence, marked for translation,
// and a name its reason files keep: a new kind is one enumerator here and one row in Faults.cpp's
// table.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/Message.h"
#include "records/Fault.h"

namespace delivery {

enum class FaultKind {
    kNone,              // nothing went wrong
    kLibraryMissing,    // libpq could not be loaded; details: why
    kConnectionFailed,  // no connection, or it broke; details: libpq's words
    kTimedOut,          // the server did not answer in time; details: the seconds
    kCancelled,         // the program quits
    kSenderBusy,        // another program of the user is sending
    kSchemaMissing,     // the database has no radiksa schema
    kSchemaBroken,      // radiksa.schema_version holds no single row
    kSchemaOlder,       // details: the database's version, this program's
    kSchemaNewer,       // details: the database's version, this program's
    kRefused,           // the server refused a statement (rights, …); details: its words
    kRefusedRow,        // the server refused a test for its values alone; details: its words
    kRolledBack,        // the COMMIT answered ROLLBACK
    kNoFolder,          // no home folder for the outbox
    kFile,              // a file step failed; details: the path, the system's words
    kNotRemoved,        // the tests were delivered but their files stay; details: the file fault
    kDamagedFile,       // a file in the outbox is no test; details: why, a sentence and its details
    kNewerFormat,       // tests of a later outbox format wait for a later program (the last kind)
};

// The kind's sentence, to translate (Fault::Message).
i18n::Message FaultMessage(FaultKind kind, const std::vector<std::string>& details);

using Fault = records::Fault<FaultKind>;

// The fault's sentence in a run's language: `translate` gives a marked sentence translated and
// filled in (Message::Lithuanian gives the source language's). A damaged file's reason, whose
// details are a sentence of the outbox's with its own details, is translated too.
using Translate = std::function<std::string(const i18n::Message&)>;
std::string FaultText(const Fault& fault, const Translate& translate);

// A file step that failed with errno `error` on `path`.
Fault FileFault(const std::string& path, int error);

// The kind of a failed answer from its SQLSTATE ("" for none) and libpq's state of the
// connection: any answer on a broken connection is the connection's; data exceptions (22) and
// integrity constraints (23) refuse a row for its values alone; a missing schema or table
// (3F000, 42P01) is the schema's; the rest the server refused.
FaultKind Classify(std::string_view sqlstate, bool connectionBroken);

// `text` on one line, as a log line or a terminal's line needs it: each line break, with the
// blanks around it, becomes "; ", and trailing breaks and blanks go (libpq ends its messages
// with a line feed and puts a hint on a line of its own after a TAB).
std::string OneLine(std::string_view text);

// The kind's name, as a reason file keeps it ("refused-row", …), and back (kNone for a name
// this program does not know).
std::string_view KindName(FaultKind kind);
FaultKind KindNamed(std::string_view name);

}  // namespace delivery
