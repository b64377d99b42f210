// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/JournalReader.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "i18n/Marked.h"
#include "records/DateTime.h"
#include "records/Journal.h"

namespace classview {

namespace {

// One record's fields, or why it cannot be read, and where the next one starts.
struct Parsed {
    std::vector<std::string> fields;
    std::optional<i18n::Message> damage;
    std::size_t next = 0;  // offset after the record's line end
    int lines = 1;         // physical lines it took
};

i18n::Message Why(const char* text) { return {kContext, text, {}}; }

// The record starting at `at`, as RFC 4180 reads it: a quoted field may run over line ends.
// A quote inside an unquoted field, or anything but a comma or the line's end after a closing
// quote, is a stray quote; a quoted field that never closes is one too.
Parsed ParseRecord(std::string_view text, std::size_t at) {
    Parsed parsed;
    std::string field;
    std::size_t i = at;
    const auto endOfLine = [&](std::size_t j) { return j >= text.size() || text[j] == '\n' || text[j] == '\r'; };
    const auto finishLine = [&](std::size_t j) {
        if (j < text.size() && text[j] == '\r') ++j;
        if (j < text.size() && text[j] == '\n') ++j;
        return j;
    };
    const auto strayQuote = [&]() {
        //: Why a journal line was skipped.
        parsed.damage = Why(RADIKSA_TEXT("class", "kabutė ne vietoje"));
        std::size_t j = at;
        while (!endOfLine(j)) ++j;
        parsed.next = finishLine(j);
        parsed.lines = 1;
        return parsed;
    };
    for (;;) {
        field.clear();
        if (i < text.size() && text[i] == '"') {
            ++i;
            for (;;) {
                if (i >= text.size()) return strayQuote();
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (text[i] == '\n') ++parsed.lines;
                field += text[i++];
            }
            if (!endOfLine(i) && text[i] != ',') return strayQuote();
        } else {
            while (!endOfLine(i) && text[i] != ',') {
                if (text[i] == '"') return strayQuote();
                field += text[i++];
            }
        }
        parsed.fields.push_back(field);
        if (endOfLine(i)) break;
        ++i;  // the comma
    }
    parsed.next = finishLine(i);
    return parsed;
}

std::optional<int> Integer(const std::string& text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < low || value > high)
        return std::nullopt;
    return value;
}

// A journal row's fields in the journal's column order (records/Journal.h).
enum Column { kTime, kLogin, kTest, kMode, kPosition, kProblem, kGiven, kExpected, kVerdict, kAttempts, kGrade };

struct Row {
    std::string time;
    std::time_t when = 0;
    std::string login;
    int test = 0;
    std::string mode;
    std::string grade;
    std::optional<int> gradeValue;
    ProblemRow problem;
};

std::optional<i18n::Message> BadValue(const char* column) {
    //: Why a journal line was skipped: %1 is the column's heading.
    return i18n::Message{kContext, RADIKSA_TEXT("class", "netinkama stulpelio „%1“ reikšmė"), {column}};
}

// The row, or why it is not one the journal writes.
std::optional<i18n::Message> ReadRow(const std::vector<std::string>& f, Row& row) {
    const auto& headings = records::JournalHeadings();
    const auto bad = [&](Column c) { return BadValue(headings[c].c_str()); };
    const auto when = records::ParseIsoTime(f[kTime]);
    if (!when) return bad(kTime);
    row.time = f[kTime];
    row.when = *when;
    if (f[kLogin].empty()) return bad(kLogin);
    row.login = f[kLogin];
    const auto test = Integer(f[kTest], 1, 3);
    if (!test) return bad(kTest);
    row.test = *test;
    if (f[kMode] != "Mokomės" && f[kMode] != "Kontrolinis") return bad(kMode);
    row.mode = f[kMode];
    const auto position = Integer(f[kPosition], 1, 10);
    if (!position) return bad(kPosition);
    row.problem.position = *position;
    row.problem.problem = f[kProblem];
    row.problem.expectedAnswer = f[kExpected];
    if (f[kVerdict] == "gerai" || f[kVerdict] == "klaida") {
        row.problem.checked = true;
        row.problem.givenAnswer = f[kGiven];
        row.problem.right = f[kVerdict] == "gerai";
        if (row.problem.right != (f[kGiven] == f[kExpected])) return bad(kVerdict);
    } else if (!f[kVerdict].empty() || !f[kGiven].empty()) {
        return bad(kVerdict);
    }
    const auto attempts = Integer(f[kAttempts], 0, 1000000);
    if (!attempts) return bad(kAttempts);
    row.problem.attempts = *attempts;
    row.grade = f[kGrade];
    if (!f[kGrade].empty()) {
        row.gradeValue = Integer(f[kGrade], 1, 10);
        if (!row.gradeValue) return bad(kGrade);
    }
    return std::nullopt;
}

bool SameTest(const TestRow& test, const Row& row, const std::string& time, const std::string& grade) {
    return row.time == time && row.login == test.login && row.test == test.test && row.mode == test.mode &&
           row.grade == grade && !test.problems.empty() && row.problem.position > test.problems.back().position;
}

}  // namespace

JournalRead ReadJournalText(std::string_view text, const std::string& file) {
    JournalRead read;
    const auto& headings = records::JournalHeadings();
    std::string lastTime, lastGrade;
    bool open = false;  // the last test can take more rows
    int line = 1;
    for (std::size_t at = 0; at < text.size();) {
        const int here = line;
        Parsed parsed = ParseRecord(text, at);
        Row row;
        // A quoted field over several lines that does not make a row is a stray quote on the
        // first of them: the lines after it are read again on their own.
        if (parsed.lines > 1 && !parsed.damage &&
            (static_cast<int>(parsed.fields.size()) != records::kJournalColumns || ReadRow(parsed.fields, row))) {
            parsed.damage = Why(RADIKSA_TEXT("class", "kabutė ne vietoje"));
            const std::size_t lineEnd = text.find('\n', at);
            parsed.next = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
            parsed.lines = 1;
        }
        // A record that reaches the end without a line end was cut off as it was written.
        const bool torn = parsed.next >= text.size() && text.back() != '\n';
        at = parsed.next;
        line += parsed.lines;
        if (parsed.fields.size() == 1 && parsed.fields[0].empty() && !parsed.damage) continue;  // an empty line
        const auto skip = [&](i18n::Message why) {
            read.skipped.push_back({file, here, std::move(why)});
            open = false;
        };
        if (parsed.damage) {
            skip(torn ? Why(RADIKSA_TEXT("class", "nutrūkusi paskutinė eilutė")) : *parsed.damage);
            continue;
        }
        if (parsed.fields == headings) continue;
        if (static_cast<int>(parsed.fields.size()) != records::kJournalColumns) {
            if (torn)
                skip(Why(RADIKSA_TEXT("class", "nutrūkusi paskutinė eilutė")));
            else
                //: Why a journal line was skipped: %1 columns found, %2 expected.
                skip({kContext,
                      RADIKSA_TEXT("class", "%1 stulpeliai, o turi būti %2"),
                      {std::to_string(parsed.fields.size()), std::to_string(records::kJournalColumns)}});
            continue;
        }
        if (auto why = ReadRow(parsed.fields, row)) {
            skip(std::move(*why));
            continue;
        }
        ++read.rows;
        if (!open || !SameTest(read.tests.back(), row, lastTime, lastGrade)) {
            TestRow test;
            test.id = file + ":" + std::to_string(here);
            test.login = row.login;
            test.test = row.test;
            test.mode = row.mode;
            test.startedAt = row.when;
            test.finishedAt = row.when;
            test.completed = row.gradeValue.has_value();
            test.grade = row.gradeValue;
            read.tests.push_back(std::move(test));
            lastTime = row.time;
            lastGrade = row.grade;
            open = true;
        }
        read.tests.back().problems.push_back(std::move(row.problem));
    }
    return read;
}

JournalRead ReadJournals(const std::vector<std::string>& files) {
    JournalRead all;
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        if (in) content << in.rdbuf();
        if (!in || in.bad()) {
            const int error = errno;
            //: A journal that could not be read: %1 the file, %2 the cause.
            all.unreadable.push_back(
                {kContext, RADIKSA_TEXT("class", "Nepavyko perskaityti %1: %2"), {file, std::strerror(error)}});
            continue;
        }
        JournalRead read = ReadJournalText(content.str(), file);
        all.rows += read.rows;
        std::move(read.tests.begin(), read.tests.end(), std::back_inserter(all.tests));
        std::move(read.skipped.begin(), read.skipped.end(), std::back_inserter(all.skipped));
    }
    return all;
}

i18n::Message SkippedLineMessage(const SkippedLine& skipped) {
    //: A skipped journal line: %1 the file, %2 the line's number, %3 why.
    return {kContext,
            RADIKSA_TEXT("class", "%1, eilutė %2 praleista: %3"),
            {skipped.file, std::to_string(skipped.line), skipped.why.Lithuanian()}};
}

}  // namespace classview
