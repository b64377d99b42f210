// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The statements that deliver a test, made from the table of its columns (TestColumns.h),
// and the check of the database's schema version. The pupil's role may only insert: no
// RETURNING, no DO UPDATE; a test or a problem the server has already is not added again.

#include "delivery/Connection.h"
#include "delivery/Faults.h"
#include "delivery/TestColumns.h"

namespace delivery {

// The schema version this program writes to (postgresql/schema.sql).
inline constexpr int kSchemaVersion = 1;

Statement SchemaVersionQuery();
// The fault of the query's answer: a missing schema, no single row, another version; none for
// this program's.
Fault SchemaFault(const Answer& answer, const Fault& answerFault);

// The test's row of radiksa.tests, and one statement for all its rows of radiksa.problems
// (none without problems: an empty sql).
Statement InsertTest(const OutboxEntry& entry);
Statement InsertProblems(const OutboxEntry& entry);

}  // namespace delivery
