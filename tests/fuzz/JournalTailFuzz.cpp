// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a journal file, read from a real file backwards in pieces of every small size,
// against a plain reading of the same bytes held whole; then an append to that file, which
// must keep every byte before the last line end, and either end the last line or move it,
// and nothing else, to the .torn file.
//
// The first byte of the input chooses the piece size; the rest is the journal.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "drill/DrillState.h"
#include "drill/Results.h"
#include "drill/TestRecord.h"
#include "records/Csv.h"
#include "records/Journal.h"
#include "records/JournalTail.h"

namespace {

// The fields of one line, read one character at a time: none when a quote is left open.
struct PlainLine {
    std::vector<std::string> fields{""};
    bool lastQuoted = false;
};

std::optional<PlainLine> PlainRead(std::string_view line) {
    enum { kStart, kQuoted, kQuoteInQuoted, kPlain } at = kStart;
    PlainLine out;
    for (const char c : line) {
        std::string& field = out.fields.back();
        switch (at) {
            case kStart:
                if (c == '"') {
                    at = kQuoted;
                    out.lastQuoted = true;
                    continue;
                }
                at = kPlain;
                break;
            case kQuoted:
                if (c == '"')
                    at = kQuoteInQuoted;
                else
                    field += c;
                continue;
            case kQuoteInQuoted:
                if (c == '"') {
                    field += c;
                    at = kQuoted;
                    continue;
                }
                at = kPlain;
                if (c != ',') out.lastQuoted = false;
                break;
            case kPlain: break;
        }
        if (c == ',') {
            out.fields.emplace_back();
            out.lastQuoted = false;
            at = kStart;
        } else {
            field += c;
            out.lastQuoted = false;
        }
    }
    if (at == kQuoted) return std::nullopt;
    return out;
}

std::string WithoutCr(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// The rule, read plainly: eleven fields, none open; a quoted last field is whole; a heading
// ends in "Pažymys"; a grade of "" or "1" is whole unless the line before, of the same test
// (same first four fields), has another grade.
bool PlainComplete(const std::string& last, const std::string& before) {
    const std::optional<PlainLine> record = PlainRead(WithoutCr(last));
    if (!record || record->fields.size() != 11) return false;
    if (record->lastQuoted) return true;
    const std::vector<std::string>& headings = records::JournalHeadings();
    bool heading = true;
    for (std::size_t i = 0; i < 10; ++i) heading = heading && record->fields[i] == headings[i];
    if (heading) return record->fields[10] == "Pažymys";
    if (record->fields[10] != "" && record->fields[10] != "1") return true;
    const std::optional<PlainLine> other = PlainRead(WithoutCr(before));
    if (!other || other->fields.size() != 11) return true;
    for (std::size_t i = 0; i < 4; ++i)
        if (record->fields[i] != other->fields[i]) return true;
    return other->fields[10] == record->fields[10];
}

struct Expected {
    std::size_t start;
    bool complete;
    std::string lineEnd;
};

Expected Plain(const std::string& journal) {
    const std::size_t lastLf = journal.rfind('\n');
    const std::size_t start = lastLf == std::string::npos ? 0 : lastLf + 1;
    if (start == journal.size()) return {start, true, ""};
    std::string before;
    if (lastLf != std::string::npos && lastLf > 0) {
        const std::size_t lf = journal.rfind('\n', lastLf - 1);
        const std::size_t from = lf == std::string::npos ? 0 : lf + 1;
        before = journal.substr(from, lastLf - from);
    }
    const std::string last = journal.substr(start);
    return {start, PlainComplete(last, before), last.back() == '\r' ? "\n" : "\r\n"};
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWhole(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    fuzz::Require(file != nullptr, "the journal can be written");
    fuzz::Require(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size(), "the journal is written");
    std::fclose(file);
}

const std::string& Folder() {
    static const std::string folder = [] {
        std::string pattern =
            (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + std::string("/radiksa-fuzz-XXXXXX");
        fuzz::Require(mkdtemp(pattern.data()) != nullptr, "a temporary folder");
        return pattern;
    }();
    return folder;
}

// One finished test's rows, the same every time.
const std::vector<records::JournalRow>& Rows() {
    static const std::vector<records::JournalRow> rows = [] {
        drill::DrillState s;
        s.TestKind = 1;
        s.ProblemNo = 11;
        for (int p = 1; p <= drill::kPositions; ++p) {
            s.ShownNumbers[p] = std::to_string(10 + p);
            s.ExpectedAnswers[p] = s.GivenAnswers[p] = "1010";
            s.Attempts[p] = 1;
        }
        s.Attempts[11] = 1;
        drill::ShowResults(s);
        return records::JournalRows(drill::FinishedTest(s, drill::Mode::kControl, 0, 0), "ona");
    }();
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = 1 + data[0] % 64;
    const std::string journal(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string path = Folder() + "/zurnalas.csv", torn = path + ".torn";
    WriteWhole(path, journal);
    unlink(torn.c_str());

    const Expected expected = Plain(journal);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    fuzz::Require(fd >= 0, "the journal opens");
    records::JournalTail tail;
    fuzz::Require(records::ReadJournalTail(fd, static_cast<off_t>(journal.size()), piece, tail) == 0,
                  "the tail is read");
    close(fd);
    fuzz::Require(tail.start == static_cast<off_t>(expected.start), "the tail starts after the last line end", journal);
    fuzz::Require(tail.complete == expected.complete, "the tail is judged as the plain reading judges it", journal);
    fuzz::Require(tail.lineEnd == expected.lineEnd, "the line end the tail needs", journal);

    const records::AppendResult result = records::AppendToJournal(path, Rows());
    fuzz::Require(!result, "the append succeeds", result.Text());
    const std::string rows = records::JournalCsv(Rows());
    const std::string kept = expected.complete ? journal + expected.lineEnd : journal.substr(0, expected.start);
    const std::string heading = kept.empty() ? records::CsvRecord(records::JournalHeadings()) : "";
    fuzz::Require(ReadWhole(path) == kept + heading + rows, "the journal keeps what it must, then the rows", journal);
    fuzz::Require(ReadWhole(torn) == (expected.complete ? "" : journal.substr(expected.start) + expected.lineEnd),
                  "the torn tail, and only it, is in the .torn file", journal);
    fuzz::Require(result.notice.has_value() == !expected.complete, "a moved tail is told", journal);
    return 0;
}
