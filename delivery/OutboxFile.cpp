// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "delivery/OutboxFile.h"

#include <charconv>
#include <map>
#include <vector>

#include "i18n/Marked.h"

namespace delivery {

namespace {

// Turns a test into the outbox's text and back. OutboxText writes a heading, one line for each
// column, one for each problem, and a closing line; ParseOutboxText checks that frame first and
// then the lines within it. Both are driven by the tables TestColumns and ProblemColumns, so a
// field's name, writer and reader stay together. Escaping keeps raw TABs and line feeds out of
// values, which lets the parser split on them blindly.
constexpr std::string_view kMagic = "radiksa-outbox";

// Gives one part more than there are separators, so the result is not empty and front() or [0] is
// valid: "a\t" gives "a" and "". The parts are views into the caller's text and must not outlive
// it.
std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = line.find(separator);
        parts.push_back(line.substr(0, at));
        if (at == std::string_view::npos) return parts;
        line.remove_prefix(at + 1);
    }
}

// The whole text must be a number, so "1x" is refused because parsing stops before its end. Nine
// characters at most keep the value within an int. A minus sign does pass, which is why the caller
// also checks for values below 1.
std::optional<int> Version(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.size() > 9 || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

i18n::Message Why(const char* text, std::vector<std::string> arguments = {}) {
    return {i18n::kDelivery, text, std::move(arguments)};
}

}  // namespace

// The backslash is escaped too; otherwise a value holding a real backslash followed by "t" would
// come back as a TAB.
std::string EscapedValue(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

std::optional<std::string> UnescapedValue(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash as the last character has nothing to escape, so the value is refused, as it
        // is for an unknown letter after one.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

std::string OutboxText(const OutboxEntry& entry) {
    std::string text = std::string(kMagic) + " " + std::to_string(kOutboxFormat) + "\n";
    // Each field is written, even when its value is empty, since the parser refuses a file in
    // which a field of its version is missing.
    for (const TestColumn& column : TestColumns())
        text += std::string(column.field) + '\t' + EscapedValue(column.write(entry)) + '\n';
    for (const drill::ProblemRecord& p : entry.test.problems) {
        text += "problem";
        for (const ProblemColumn& column : ProblemColumns()) text += '\t' + EscapedValue(column.write(p));
        text += '\n';
    }
    text += "end\n";
    return text;
}

// On refusal `problem` says why and no entry is returned, even if some lines had already been
// read; on success `problem` is left cleared.
std::optional<OutboxEntry> ParseOutboxText(std::string_view text, FileProblem& problem) {
    problem = {};
    const auto refuse = [&](i18n::Message why) -> std::optional<OutboxEntry> {
        problem.why = std::move(why);
        return std::nullopt;
    };
    const auto refuseLine = [&](const char* why, std::size_t line) { return refuse(Why(why, {std::to_string(line)})); };
    //: Why a file in the outbox holds no test: it ends before its last line.
    const char* const unfinished = RADIKSA_TEXT("delivery", "failas nebaigtas");
    // The last line feed proves that the closing line was written to its end. It is then removed
    // so that Split does not add an empty line after "end".
    if (text.empty() || text.back() != '\n') return refuse(Why(unfinished));
    text.remove_suffix(1);
    const std::vector<std::string_view> lines = Split(text, '\n');
    const std::vector<std::string_view> heading = Split(lines.front(), ' ');
    const std::optional<int> version = heading.size() == 2 && heading[0] == kMagic ? Version(heading[1]) : std::nullopt;
    if (!version || *version < 1) return refuse(Why(RADIKSA_TEXT("delivery", "tai ne laukiančio testo failas")));
    // Checked before anything below the heading, since a later format may arrange the rest
    // differently. `newer` lets the caller tell such a file from a damaged one.
    if (*version > kOutboxFormat) {
        problem.newer = true;
        //: A file in the outbox of a later format: %1 its version, %2 the one this program writes.
        return refuse(Why(RADIKSA_TEXT("delivery", "failo formato versija %1, o ši programa skaito %2"),
                          {std::string(heading[1]), std::to_string(kOutboxFormat)}));
    }
    // A file cut off at a line's end passes the earlier check for a line feed and is caught here.
    // The heading cannot match "end", so past this point there are at least two lines.
    if (lines.back() != "end") return refuse(Why(unfinished));

    // The fields and the problem fields of this file's version.
    std::vector<const ProblemColumn*> problemColumns;
    for (const ProblemColumn& column : ProblemColumns())
        if (column.since <= *version) problemColumns.push_back(&column);
    OutboxEntry entry;
    // The fields are gathered before they are read, so their order in the file does not matter.
    // std::less<> allows a lookup by string_view without building a string.
    std::map<std::string, std::string, std::less<>> fields;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::vector<std::string_view> parts = Split(lines[i], '\t');
        std::vector<std::string> values;
        for (std::size_t k = 1; k < parts.size(); ++k) {
            std::optional<std::string> value = UnescapedValue(parts[k]);
            if (!value) return refuseLine(RADIKSA_TEXT("delivery", "netinkama reikšmė eilutėje %1"), i + 1);
            values.push_back(std::move(*value));
        }
        if (parts[0] == "problem") {
            //: A problem's line of a file in the outbox is not one: %1 the line's number.
            const char* const badProblem = RADIKSA_TEXT("delivery", "netinkama uždavinio eilutė %1");
            // Comparing the counts first keeps the index into problemColumns within range below.
            if (values.size() != problemColumns.size()) return refuseLine(badProblem, i + 1);
            drill::ProblemRecord& p = entry.test.problems.emplace_back();
            for (std::size_t k = 0; k < values.size(); ++k)
                if (!problemColumns[k]->read(values[k], p)) return refuseLine(badProblem, i + 1);
            continue;
        }
        // A field needs exactly one value and may appear once. "grade" followed by a TAB and
        // nothing more passes with an empty value, and the column's reader decides whether that
        // will do; without the TAB there is no value and the line is refused.
        if (values.size() != 1 || fields.count(parts[0]))
            return refuseLine(RADIKSA_TEXT("delivery", "netinkama eilutė %1"), i + 1);
        fields.emplace(std::string(parts[0]), values[0]);
    }
    std::size_t known = 0;
    for (const TestColumn& column : TestColumns()) {
        // A column added after the file's version is not asked for, so its member keeps its
        // default value.
        if (column.since > *version) continue;
        const auto found = fields.find(std::string_view(column.field));
        if (found == fields.end()) return refuse(Why(RADIKSA_TEXT("delivery", "nėra lauko „%1“"), {column.field}));
        //: A field of a file in the outbox holds no value of its kind: %1 the field's name.
        if (!column.read(found->second, entry))
            return refuse(Why(RADIKSA_TEXT("delivery", "netinkamas lauko „%1“ turinys"), {column.field}));
        ++known;
    }
    // Each column found was counted once, so a larger map holds a name that no column of this
    // version has: 10 known out of 11 means one stranger.
    if (known != fields.size()) return refuse(Why(RADIKSA_TEXT("delivery", "nežinomas laukas")));
    return entry;
}

}  // namespace delivery
