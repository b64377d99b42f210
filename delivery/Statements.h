// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The statements that deliver a test, made from the table of its columns (TestColumns.h),
// and the check of the database's schema version. The pupil's role may only call
// radiksa.deliver (postgresql/schema.sql), which checks the test by the drill's rules and
// stores a test id once.

#include <chrono>
#include <string>

#include "delivery/Connection.h"
#include "delivery/Faults.h"
#include "delivery/TestColumns.h"

namespace delivery {

// The schema version this program writes to (postgresql/schema.sql).
inline constexpr int kSchemaVersion = 3;

Statement SchemaVersionQuery();
// The fault of the query's answer: a missing schema, no single row, another version; none for
// this program's.
Fault SchemaFault(const Answer& answer, const Fault& answerFault);

// The test as radiksa.deliver takes it: one JSON object, each column of radiksa.tests under its
// name and "problems", an array of objects with the columns of radiksa.problems; times in UTC.
std::string TestJson(const OutboxEntry& entry);

// The call of radiksa.deliver with the test.
Statement DeliverTest(const OutboxEntry& entry);

// The server's bounds of the transaction it runs in, for that transaction alone (a pooler
// hands the connection on after it): how long it may stay idle in it before the server ends
// the session, wait for a lock, run one statement.
Statement BoundTheTransaction(std::chrono::milliseconds idle, std::chrono::milliseconds lock,
                              std::chrono::milliseconds statement);

}  // namespace delivery
