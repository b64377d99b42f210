// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "delivery/TestColumns.h"

#include <array>
#include <charconv>
#include <ctime>

#include "delivery/TestId.h"
#include "records/DateTime.h"

namespace delivery {

namespace {

using drill::ProblemRecord;

// Reads the whole text as a decimal integer, or gives none. "12" and "-12" pass; "+12", " 12" and
// "12a" do not, since from_chars skips neither a plus sign nor spaces.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    // Nine characters hold at most 999999999, which fits a 32-bit int, so a longer text is refused
    // before it is parsed, even one padded with zeros.
    if (text.empty() || text.size() > 9) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars succeeds on a leading number alone: for "12a" it gives 12 and stops at the a, so
    // the end has to be compared too.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Writes `to` only on success; a refused text leaves the old value in place.
bool ReadNumber(std::string_view text, int& to) {
    const std::optional<int> value = Number(text);
    if (value) to = *value;
    return value.has_value();
}

// Accepts exactly what FileFlag writes; "true", an empty text or "01" is refused rather than taken
// as false.
bool ReadFlag(std::string_view text, bool& to) {
    if (text != "1" && text != "0") return false;
    to = text == "1";
    return true;
}

// Two spellings of one flag: the outbox file holds 1 or 0, which ReadFlag reads back, while
// SqlFlag's word goes unquoted into the JSON and so must be a JSON boolean.
std::string FileFlag(bool value) { return value ? "1" : "0"; }
std::string SqlFlag(bool value) { return value ? "true" : "false"; }

// The file's form of a time, which ReadTime parses again; the server gets UtcTime's form instead.
// A change to the form here has to stay readable by ParseIsoTime.
std::string LocalIso(std::time_t when) { return records::TimeText(when, records::TimeForm::kIso8601); }

bool ReadTime(std::string_view text, std::time_t& to) {
    const std::optional<std::time_t> when = records::ParseIsoTime(text);
    if (when) to = *when;
    return when.has_value();
}

// Formats in UTC with the offset spelled out, so the server's session time zone cannot shift the
// value: 0 gives "1970-01-01 00:00:00+00".
std::string UtcTime(std::time_t when) {
    std::tm utc{};
    // The _r form fills our own struct instead of a buffer shared by the process, which matters as
    // sending may run on a thread of its own.
    gmtime_r(&when, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S+00", &utc);
    return text;
}

// Compares with the same ModeName that the column's `write` uses, so the two cannot drift apart. A
// mode missing from this list would be written to a file but refused when read back.
bool ReadMode(std::string_view text, drill::Mode& to) {
    for (const drill::Mode mode : {drill::Mode::kControl, drill::Mode::kLearning}) {
        if (text != drill::ModeName(mode)) continue;
        to = mode;
        return true;
    }
    return false;
}

// Any text is a value, an empty one included; the constant true gives text columns the same shape
// of `read` as the others.
bool ReadText(std::string_view text, std::string& to) {
    to = text;
    return true;
}

using E = const OutboxEntry&;
using P = const ProblemRecord&;
using Sent = std::optional<std::string>;

// clang-format off
constexpr std::array kTestColumns{
    TestColumn{"id", "test_id", 1,
        [](E e) { return e.id; },
        [](std::string_view v, OutboxEntry& e) { e.id = v; return IsTestId(v); },
        [](E e) -> Sent { return e.id; }},
    TestColumn{"host", "host", 1,
        [](E e) { return e.who.host; },
        [](std::string_view v, OutboxEntry& e) { return ReadText(v, e.who.host); },
        [](E e) -> Sent { return e.who.host; }},
    TestColumn{"login", "login", 1,
        [](E e) { return e.who.login; },
        [](std::string_view v, OutboxEntry& e) { return ReadText(v, e.who.login); },
        [](E e) -> Sent { return e.who.login; }},
    TestColumn{"full_name", "full_name", 1,
        [](E e) { return e.who.fullName; },
        [](std::string_view v, OutboxEntry& e) { return ReadText(v, e.who.fullName); },
        [](E e) -> Sent { return e.who.fullName; }},
    TestColumn{"test", "test", 1,
        [](E e) { return std::to_string(e.test.test); },
        [](std::string_view v, OutboxEntry& e) { return ReadNumber(v, e.test.test); },
        [](E e) -> Sent { return std::to_string(e.test.test); }, JsonKind::kNumber},
    TestColumn{"mode", "mode", 1,
        [](E e) { return std::string(drill::ModeName(e.test.mode)); },
        [](std::string_view v, OutboxEntry& e) { return ReadMode(v, e.test.mode); },
        [](E e) -> Sent { return std::string(drill::ModeName(e.test.mode)); }},
    TestColumn{"started_at", "started_at", 1,
        [](E e) { return LocalIso(e.test.startedAt); },
        [](std::string_view v, OutboxEntry& e) { return ReadTime(v, e.test.startedAt); },
        [](E e) -> Sent { return UtcTime(e.test.startedAt); }},
    TestColumn{"finished_at", "finished_at", 1,
        [](E e) { return LocalIso(e.test.endedAt); },
        [](std::string_view v, OutboxEntry& e) { return ReadTime(v, e.test.endedAt); },
        [](E e) -> Sent { return UtcTime(e.test.endedAt); }},
    TestColumn{"completed", "completed", 1,
        [](E e) { return FileFlag(e.test.completed); },
        [](std::string_view v, OutboxEntry& e) { return ReadFlag(v, e.test.completed); },
        [](E e) -> Sent { return SqlFlag(e.test.completed); }, JsonKind::kBoolean},
    TestColumn{"reached_position", "reached_position", 1,
        [](E e) { return std::to_string(e.test.reachedPosition); },
        [](std::string_view v, OutboxEntry& e) { return ReadNumber(v, e.test.reachedPosition); },
        [](E e) -> Sent { return std::to_string(e.test.reachedPosition); }, JsonKind::kNumber},
    TestColumn{"right_answers", "right_answers", 1,
        [](E e) { return std::to_string(e.test.rightAnswers); },
        [](std::string_view v, OutboxEntry& e) { return ReadNumber(v, e.test.rightAnswers); },
        [](E e) -> Sent { return std::to_string(e.test.rightAnswers); }, JsonKind::kNumber},
    // Empty, and NULL on the server, when the test was not completed.
    TestColumn{"grade", "grade", 1,
        [](E e) { return e.test.grade ? std::to_string(*e.test.grade) : std::string(); },
        [](std::string_view v, OutboxEntry& e) {
            // Leaves the grade as it is, which is none in a fresh entry, and counts as a good
            // read.
            if (v.empty()) return true;
            // Assigned before the check: "8" stores 8, while "x" clears the grade and makes the
            // read fail.
            e.test.grade = Number(v);
            return e.test.grade.has_value(); },
        [](E e) -> Sent { return e.test.grade ? Sent(std::to_string(*e.test.grade)) : std::nullopt; }, JsonKind::kNumber},
};

// The columns of one problem, in the order TestJson writes them. The lambdas capture nothing, so
// they convert to the plain function pointers of ProblemColumn and the table can be constexpr. In
// each row `read` must accept what `write` gives, and the text from `send` must suit the row's
// JsonKind: a number or boolean is not quoted later. The name of the "right" column carries its
// SQL quotes, which AppendMember takes off for the JSON key.
constexpr std::array kProblemColumns{
    ProblemColumn{"position", 1,
        [](P p) { return std::to_string(p.position); },
        [](std::string_view v, ProblemRecord& p) { return ReadNumber(v, p.position); },
        [](P p) -> Sent { return std::to_string(p.position); }, JsonKind::kNumber},
    ProblemColumn{"problem", 1,
        [](P p) { return p.problem; },
        [](std::string_view v, ProblemRecord& p) { return ReadText(v, p.problem); },
        [](P p) -> Sent { return p.problem; }},
    ProblemColumn{"expected_answer", 1,
        [](P p) { return p.expectedAnswer; },
        [](std::string_view v, ProblemRecord& p) { return ReadText(v, p.expectedAnswer); },
        [](P p) -> Sent { return p.expectedAnswer; }},
    ProblemColumn{"checked", 1,
        [](P p) { return FileFlag(p.checked); },
        [](std::string_view v, ProblemRecord& p) { return ReadFlag(v, p.checked); },
        [](P p) -> Sent { return SqlFlag(p.checked); }, JsonKind::kBoolean},
    // NULL on the server for an answer never checked.
    ProblemColumn{"given_answer", 1,
        [](P p) { return p.givenAnswer; },
        [](std::string_view v, ProblemRecord& p) { return ReadText(v, p.givenAnswer); },
        [](P p) -> Sent { return p.checked ? Sent(p.givenAnswer) : std::nullopt; }},
    ProblemColumn{"\"right\"", 1,
        [](P p) { return FileFlag(p.right); },
        [](std::string_view v, ProblemRecord& p) { return ReadFlag(v, p.right); },
        [](P p) -> Sent { return SqlFlag(p.right); }, JsonKind::kBoolean},
    ProblemColumn{"attempts", 1,
        [](P p) { return std::to_string(p.attempts); },
        [](std::string_view v, ProblemRecord& p) { return ReadNumber(v, p.attempts); },
        [](P p) -> Sent { return std::to_string(p.attempts); }, JsonKind::kNumber},
};
// clang-format on

}  // namespace

// The span points at a constant table that lives as long as the program, so callers may keep it.
// When a row's `read` returns false the entry may already be changed, as the id is stored before
// IsTestId judges it; such an entry should not be used further.
std::span<const TestColumn> TestColumns() { return kTestColumns; }
// Same lifetime as the table above; these rows work on a single ProblemRecord, so the test's id is
// not among them.
std::span<const ProblemColumn> ProblemColumns() { return kProblemColumns; }

}  // namespace delivery
