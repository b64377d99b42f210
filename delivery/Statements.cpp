// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "delivery/Statements.h"

#include <charconv>

namespace delivery {

namespace {

// A text as a JSON string.
void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        // Unsigned, since a plain char may be signed and the bytes of a UTF-8 letter would then
        // compare below 0x20 and be escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

// "name": value, after a comma unless it is the object's first.
void AppendMember(std::string& out, std::string_view name, const std::optional<std::string>& value, JsonKind kind) {
    // Needs `out` to hold at least the opening brace. A string value that ends in { causes no
    // confusion, as its closing quote comes last.
    if (out.back() != '{') out += ',';
    // A column name quoted for SQL loses its quotes here, or they would be escaped into the JSON
    // key.
    if (name.size() > 1 && name.front() == '"') name = name.substr(1, name.size() - 2);  // "right"
    AppendJsonString(out, name);
    out += ':';
    // Numbers and booleans go in bare, so `send` must already give valid JSON text for them.
    if (!value)
        out += "null";
    else if (kind == JsonKind::kString)
        AppendJsonString(out, *value);
    else
        out += *value;
}

}  // namespace

Statement SchemaVersionQuery() { return {"SELECT version FROM radiksa.schema_version"}; }

Fault SchemaFault(const Answer& answer, const Fault& answerFault) {
    if (answerFault) return answerFault;
    if (answer.rows.size() != 1 || answer.rows[0].size() != 1 || !answer.rows[0][0]) return {FaultKind::kSchemaBroken};
    const std::string& text = *answer.rows[0][0];
    int version = 0;
    // Text that does not begin with a number leaves version at 0, which is then reported as older.
    std::from_chars(text.data(), text.data() + text.size(), version);
    if (version == kSchemaVersion) return {};
    // With 2 in the database and 3 here the fault is kSchemaOlder with the details "2" and "3".
    return {version < kSchemaVersion ? FaultKind::kSchemaOlder : FaultKind::kSchemaNewer,
            {std::to_string(version), std::to_string(kSchemaVersion)}};
}

std::string TestJson(const OutboxEntry& entry) {
    std::string json = "{";
    for (const TestColumn& column : TestColumns()) AppendMember(json, column.column, column.send(entry), column.json);
    // The comma is written outright, because the test's own columns always come before the
    // problems.
    json += ",\"problems\":[";
    for (const drill::ProblemRecord& p : entry.test.problems) {
        if (json.back() != '[') json += ',';
        json += '{';
        for (const ProblemColumn& column : ProblemColumns())
            AppendMember(json, column.column, column.send(p), column.json);
        json += '}';
    }
    return json + "]}";
}

// The JSON travels as a parameter, so quotes in a pupil's answer never touch the SQL text.
Statement DeliverTest(const OutboxEntry& entry) { return {"SELECT radiksa.deliver($1::jsonb)", {TestJson(entry)}}; }

Statement BoundTheTransaction(std::chrono::milliseconds idle, std::chrono::milliseconds lock,
                              std::chrono::milliseconds statement) {
    // The third argument, true, limits each setting to the current transaction, so this must run
    // after BEGIN. set_config is used because SET takes no parameters; a bare number is read as
    // milliseconds.
    return {
        "SELECT set_config('idle_in_transaction_session_timeout', $1, true), set_config('lock_timeout', $2, true),"
        " set_config('statement_timeout', $3, true)",
        {std::to_string(idle.count()), std::to_string(lock.count()), std::to_string(statement.count())}};
}

}  // namespace delivery
