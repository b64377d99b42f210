// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one table of a delivered test's columns: each column's name, how the outbox file writes
// it and reads it back, and how it is sent to the school's server. The outbox file
// (OutboxFile.h) and the test's JSON for the server (Statements.h) are both made from it, so a
// new column is one row here (with the outbox format that first has it) and one in
// postgresql/schema.sql (its column, and what radiksa.deliver checks of it).

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "drill/TestRecord.h"
#include "records/PupilIdentity.h"

namespace delivery {

// A test as it waits in the outbox and goes to the server.
struct OutboxEntry {
    std::string id;  // TestId.h
    records::Identity who;
    drill::TestRecord test;
};

// How a column's value goes into the test's JSON object: as a string, or as the number or the
// boolean (true, false) that `send` writes. A value `send` gives none of is null.
enum class JsonKind { kString, kNumber, kBoolean };

struct TestColumn {
    const char* field;   // its name in the outbox file
    const char* column;  // its column in radiksa.tests
    int since;           // the outbox format that first has it
    std::string (*write)(const OutboxEntry&);
    bool (*read)(std::string_view, OutboxEntry&);            // false: not a value of the column
    std::optional<std::string> (*send)(const OutboxEntry&);  // none: NULL
    JsonKind json = JsonKind::kString;
};

// One field of a problem line of the file, one column of radiksa.problems (with the test's id).
struct ProblemColumn {
    const char* column;
    int since;
    std::string (*write)(const drill::ProblemRecord&);
    bool (*read)(std::string_view, drill::ProblemRecord&);
    std::optional<std::string> (*send)(const drill::ProblemRecord&);
    JsonKind json = JsonKind::kString;
};

std::span<const TestColumn> TestColumns();
std::span<const ProblemColumn> ProblemColumns();

}  // namespace delivery
