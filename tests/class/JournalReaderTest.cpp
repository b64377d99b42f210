// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/JournalReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "support/ClassOfPupils.h"

namespace {

// Two pupils' journal: a heading, then three tests, the last one abandoned.
std::vector<std::string> JournalLines() {
    // The lambda singles out the test with index 2. It is the abandoned one, so the last test in
    // the journal has fewer rows than a finished one.
    const auto made = testing_support::MakeClass(2, 1, 5, 1797000000, [](int i) { return i == 2 ? 1 : 0; });
    std::string csv = testing_support::JournalOf(made);
    std::vector<std::string> lines;
    // Cuts the text at each CRLF and drops the line end, so that a damage function sees the bare
    // record. The text must end in CRLF: without it find gives npos and end + 2 wraps round to 1,
    // which would start the loop over.
    for (std::size_t at = 0; at < csv.size();) {
        const auto end = csv.find("\r\n", at);
        lines.push_back(csv.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// Puts back the line ends that JournalLines took off. With lastLineEnd false the last line stays
// without its CRLF, as when writing stopped in the middle of a record.
std::string Joined(const std::vector<std::string>& lines, bool lastLineEnd = true) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += lines[i] + (i + 1 < lines.size() || lastLineEnd ? "\r\n" : "");
    return text;
}

// One row of the table: how a sound line is spoilt and what the reader must say of it. The reason
// is compared as a template, before %1 and %2 are filled in.
struct Damage {
    const char* what;
    int line;  // 1-based line damaged; 0: the last
    std::string (*damage)(const std::string& line);
    const char* why;  // the reason's template
    bool lastLineEnd = true;
};

const Damage kDamages[] = {
    {"a stray quote in a field", 3, [](const std::string& l) { return l.substr(0, 30) + "\"" + l.substr(30); },
     "kabutė ne vietoje"},
    {"a quote opened and never closed", 4, [](const std::string& l) { return l + ",\"abc"; }, "kabutė ne vietoje"},
    {"a quoted field run over the following lines", 5, [](const std::string& l) { return "\"" + l; },
     "kabutė ne vietoje"},
    {"a column too many", 6, [](const std::string& l) { return l + ",x"; }, "%1 stulpeliai, o turi būti %2"},
    {"a column too few", 7, [](const std::string& l) { return l.substr(0, l.rfind(',')); },
     "%1 stulpeliai, o turi būti %2"},
    {"a test number edited by hand", 8,
     [](const std::string& l) {
         // The offset 11 is the 8 characters of ",mokinys", the two digits of the pupil's number
         // and a comma. The column count stays right, so only the check of the value can refuse
         // the line.
         std::string s = l;
         s[s.find(",mokinys") + 11] = '7';  // ",mokinys01,1" -> ",mokinys01,7"
         return s;
     },
     "netinkama stulpelio „%1“ reikšmė"},
    {"a torn last line", 0, [](const std::string& l) { return l.substr(0, 20); }, "nutrūkusi paskutinė eilutė", false},
};

class DamagedLine : public ::testing::TestWithParam<Damage> {};

// Spoils one line of a sound journal and reads the whole text again. The path is only a label
// here, since the text is passed in directly, and it must come back in the skipped line and in its
// message.
TEST_P(DamagedLine, IsSkippedWithFileAndLineAndTheRestIsRead) {
    const Damage d = GetParam();
    auto lines = JournalLines();
    const int line = d.line > 0 ? d.line : static_cast<int>(lines.size());
    const int rows = static_cast<int>(lines.size()) - 2;  // neither the heading nor the damaged line
    lines[line - 1] = d.damage(lines[line - 1]);
    const auto read = classview::ReadJournalText(Joined(lines, d.lastLineEnd), "/srv/5a/ona.csv");
    // An ASSERT, because the checks below index skipped[0].
    ASSERT_EQ(read.skipped.size(), 1u) << d.what;
    EXPECT_EQ(read.skipped[0].file, "/srv/5a/ona.csv");
    EXPECT_EQ(read.skipped[0].line, line) << d.what;
    EXPECT_STREQ(read.skipped[0].why.text, d.why) << d.what;
    EXPECT_EQ(read.rows, rows) << d.what;
    // The rows after the damaged one are read into their test all the same.
    int problems = 0;
    // Each row read adds one problem to some test, so the sum equals the row count only if no row
    // was dropped or put in twice.
    for (const auto& t : read.tests) problems += static_cast<int>(t.problems.size());
    EXPECT_EQ(problems, rows);
    EXPECT_EQ(read.tests.back().login, "mokinys02");
    const auto message = classview::SkippedLineMessage(read.skipped[0]).Lithuanian();
    EXPECT_NE(message.find("/srv/5a/ona.csv, eilutė " + std::to_string(line)), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedLine, ::testing::ValuesIn(kDamages));

// A journal written and read back must give the same tests in the same order, with the record's
// endedAt coming back as finishedAt.
TEST(JournalReader, TestsAsTheyWereWritten) {
    const auto made = testing_support::MakeClass(3, 4, 9, 1797000000);
    const auto read = classview::ReadJournalText(testing_support::JournalOf(made), "j.csv");
    EXPECT_TRUE(read.skipped.empty());
    ASSERT_EQ(read.tests.size(), made.tests.size());
    for (std::size_t i = 0; i < made.tests.size(); ++i) {
        const auto& want = made.tests[i].record;
        const auto& got = read.tests[i];
        EXPECT_EQ(got.login, made.tests[i].login);
        EXPECT_EQ(got.test, want.test);
        EXPECT_EQ(got.completed, want.completed);
        EXPECT_EQ(got.grade, want.grade);
        EXPECT_EQ(got.finishedAt, want.endedAt);
        ASSERT_EQ(got.problems.size(), want.problems.size());
        for (std::size_t p = 0; p < want.problems.size(); ++p) {
            EXPECT_EQ(got.problems[p].problem, want.problems[p].problem);
            EXPECT_EQ(got.problems[p].givenAnswer, want.problems[p].givenAnswer);
            EXPECT_EQ(got.problems[p].checked, want.problems[p].checked);
            EXPECT_EQ(got.problems[p].attempts, want.problems[p].attempts);
        }
    }
}

// Journals edited with a spreadsheet or an editor: LF line ends, a heading again in the middle
// (two files joined), blank lines, and an answer with a comma and a quote in it.
TEST(JournalReader, WhatEditorsLeave) {
    auto lines = JournalLines();
    std::string text;
    // The heading and the ten records after it, ended by LF alone.
    for (std::size_t i = 0; i < 11; ++i) text += lines[i] + "\n";
    text += "\n" + lines[0] + "\n";
    records::JournalRow odd;
    odd.time = "2026-12-16T10:30:05+02:00";
    odd.login = "ona";
    odd.test = 1;
    odd.mode = "Mokomės";
    odd.position = 1;
    odd.problem = "2";
    // A leading blank, a comma and a quote: the field survives only if it is quoted on writing and
    // neither trimmed nor split on reading.
    odd.givenAnswer = " 1,\"0";
    odd.expectedAnswer = "10";
    odd.right = false;
    odd.attempts = 1;
    std::string oddLine = records::CsvRecord(records::JournalFields(odd));
    // Takes off the CR and the LF that end the record, so that the line can end in LF like the
    // others.
    oddLine.pop_back(), oddLine.pop_back();
    text += oddLine + "\n";
    const auto read = classview::ReadJournalText(text, "j.csv");
    EXPECT_TRUE(read.skipped.empty());
    // Ten copied records and the odd one. The blank line and the second heading count neither as
    // rows nor as skipped lines.
    EXPECT_EQ(read.rows, 11);
    EXPECT_EQ(read.tests.back().problems[0].givenAnswer, " 1,\"0");
}

TEST(JournalReader, AFileThatCannotBeReadIsToldAndTheOthersRead) {
    char path[] = "/tmp/radiksa-journal-XXXXXX";
    // mkstemp writes the name it chose over the X's, so path has to be a writable array.
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const std::string text = Joined(JournalLines());
    ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(fd);
    // The missing file comes first, to show that reading goes on after it.
    const auto read = classview::ReadJournals({"/nonexistent/journal.csv", path});
    // Removed before the checks, so that a failed one does not leave the file behind.
    unlink(path);
    ASSERT_EQ(read.unreadable.size(), 1u);
    EXPECT_EQ(read.unreadable[0].arguments[0], "/nonexistent/journal.csv");
    EXPECT_EQ(read.rows, static_cast<int>(JournalLines().size()) - 1);
}

}  // namespace
