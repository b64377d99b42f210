// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "delivery/Statements.h"

#include <charconv>

namespace delivery {

namespace {

// "$n, $n+1, …" for `count` parameters from `next` on.
std::string Placeholders(int& next, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += (i ? ", $" : "$") + std::to_string(next++);
    return text;
}

}  // namespace

Statement SchemaVersionQuery() { return {"SELECT version FROM radiksa.schema_version"}; }

Fault SchemaFault(const Answer& answer, const Fault& answerFault) {
    if (answerFault) return answerFault;
    if (answer.rows.size() != 1 || answer.rows[0].size() != 1 || !answer.rows[0][0]) return {FaultKind::kSchemaBroken};
    const std::string& text = *answer.rows[0][0];
    int version = 0;
    std::from_chars(text.data(), text.data() + text.size(), version);
    if (version == kSchemaVersion) return {};
    return {version < kSchemaVersion ? FaultKind::kSchemaOlder : FaultKind::kSchemaNewer,
            {std::to_string(version), std::to_string(kSchemaVersion)}};
}

Statement InsertTest(const OutboxEntry& entry) {
    Statement statement;
    std::string columns;
    for (const TestColumn& column : TestColumns()) {
        columns += (columns.empty() ? "" : ", ") + std::string(column.column);
        statement.parameters.push_back(column.send(entry));
    }
    int next = 1;
    statement.sql = "INSERT INTO radiksa.tests (" + columns + ") VALUES (" +
                    Placeholders(next, statement.parameters.size()) + ") ON CONFLICT DO NOTHING";
    return statement;
}

Statement InsertProblems(const OutboxEntry& entry) {
    Statement statement;
    if (entry.test.problems.empty()) return statement;
    std::string columns = "test_id";
    for (const ProblemColumn& column : ProblemColumns()) columns += ", " + std::string(column.column);
    statement.sql = "INSERT INTO radiksa.problems (" + columns + ") VALUES ";
    int next = 1;
    for (const drill::ProblemRecord& p : entry.test.problems) {
        statement.parameters.push_back(entry.id);
        for (const ProblemColumn& column : ProblemColumns()) statement.parameters.push_back(column.send(p));
        statement.sql += next == 1 ? "(" : ", (";
        statement.sql += Placeholders(next, ProblemColumns().size() + 1) + ")";
    }
    statement.sql += " ON CONFLICT DO NOTHING";
    return statement;
}

}  // namespace delivery
