// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal's rows and their CSV text; the file itself is in JournalFileTest.cpp.

#include "records/Journal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "CsvReader.h"
#include "RecordsSupport.h"
#include "records/Csv.h"
#include "records/DateTime.h"

using records::JournalRow;

namespace {

// Each row is checked against the state it was built from. The five given answers cover a right
// one, a wrong one, an empty one, another right one and one with a leading blank.
TEST(JournalRows, OneRowPerPositionAsTheGridJudgedIt) {
    // FinishedState fills answers missing from the list with the expected ones, so positions 6 to
    // 10 are right without being named here.
    const drill::DrillState s = FinishedState(1, {"e1", "1011", "", "e4", " e5"}, {1, 3, 1, 1, 2, 1, 1, 1, 1, 4});
    // The two times differ by 600 seconds, so a row that took the start instead of the end would
    // fail the time check below.
    constexpr std::time_t kStarted = 1797400000, kEnded = 1797400600;
    const auto rows = records::JournalRows(drill::FinishedTest(s, drill::Mode::kLearning, kStarted, kEnded), "ona");
    // ASSERT rather than EXPECT, because the loop indexes ten rows and must not run on a shorter
    // list.
    ASSERT_EQ(rows.size(), 10u);
    // The state's arrays are indexed by position from 1, the rows from 0, hence p - 1 for the row
    // and plain p for the state.
    for (int p = 1; p <= 10; ++p) {
        const JournalRow& row = rows[static_cast<std::size_t>(p - 1)];
        // When the test ended, as the journal always wrote it.
        EXPECT_EQ(row.time, records::TimeText(kEnded, records::TimeForm::kIso8601));
        EXPECT_EQ(row.login, "ona");
        EXPECT_EQ(row.test, 1);
        EXPECT_EQ(row.mode, "Mokomės");
        EXPECT_EQ(row.position, p);
        EXPECT_EQ(row.problem, std::to_string(10 + p));
        EXPECT_EQ(row.givenAnswer, s.GivenAnswers[p]);
        EXPECT_EQ(row.expectedAnswer, "e" + std::to_string(p));
        EXPECT_EQ(row.attempts, s.Attempts[p]);
    }
    // Exact text compare, as the results: a blank makes an answer wrong.
    const bool right[] = {true, false, false, true, false, true, true, true, true, true};
    // `right` can be empty, and an empty value equals neither true nor false, so this also proves
    // that each position of a finished test has a verdict.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)].right, right[i]) << "position " << i + 1;
    // 7 right, 15 presented: one point off.
    for (const JournalRow& row : rows) EXPECT_EQ(row.grade, 6);
}

// FinishedState sets a second operand for every kind of test. Only test 3 may show it, joined by +
// in positions 1 to 5 and by X in 6 to 10; test 2 shows the bare number, "20" at position 10.
TEST(JournalRows, Test3ShowsTheExpressionTest2TheNumber) {
    const auto sums = records::JournalRows(FinishedRecord(3), "ona");
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(sums[static_cast<std::size_t>(p - 1)].problem, "101 + 11");
    for (int p = 6; p <= 10; ++p) EXPECT_EQ(sums[static_cast<std::size_t>(p - 1)].problem, "101 X 11");
    EXPECT_EQ(sums[0].test, 3);
    EXPECT_EQ(sums[0].mode, "Kontrolinis");
    const auto conversions = records::JournalRows(FinishedRecord(2), "ona");
    EXPECT_EQ(conversions[9].problem, "20");
    EXPECT_EQ(conversions[9].test, 2);
}

// A finished test's records, byte for byte as journals have held them: existing journals and
// whatever reads them stay valid.
TEST(JournalRows, AFinishedTestsRecordsAreAsBefore) {
    // Two wrong answers leave 8 right, and the single repeat at position 2 costs nothing, so the
    // grade column reads 8. The second answer has a comma and quotes to force quoting: x,"y" is
    // written as "x,""y""".
    std::vector<JournalRow> rows = records::JournalRows(FinishedRecord(3, {"1000", "x,\"y\""}, {1, 2}), "ona");
    // The record itself ends at time 0. A fixed text keeps the expected bytes independent of how
    // that time is formatted.
    for (JournalRow& row : rows) row.time = "2026-12-16T10:30:05+02:00";
    const std::string csv = records::JournalCsv(rows);
    const std::string firstThree =
        "2026-12-16T10:30:05+02:00,ona,3,Kontrolinis,1,101 + 11,1000,e1,klaida,1,8\r\n"
        "2026-12-16T10:30:05+02:00,ona,3,Kontrolinis,2,101 + 11,\"x,\"\"y\"\"\",e2,klaida,2,8\r\n"
        "2026-12-16T10:30:05+02:00,ona,3,Kontrolinis,3,101 + 11,e3,e3,gerai,1,8\r\n";
    // The text starts directly with a data record: JournalCsv writes no headings, which appear
    // only once rows are appended to a file.
    EXPECT_EQ(csv.substr(0, firstThree.size()), firstThree);
}

// An abandoned test: the positions presented, the answers checked, the one it stopped at
// with its answer only once judged, and no grade.
struct AbandonedCase {
    int at;               // the position on screen
    bool judged;          // whether its answer was checked (a verdict is shown)
    const char* lastTwo;  // the records of the last two positions (the last alone at position 1)
};

// GoogleTest finds PrintTo through the parameter's namespace and uses it to describe the case in
// failure messages, so it has to stay in the same namespace as the struct.
void PrintTo(const AbandonedCase& c, std::ostream* os) { *os << "at " << c.at << (c.judged ? ", judged" : ""); }

// Test 2 at position `at`: the answers up to it checked, the even ones wrong, position 2 shown twice.
drill::DrillState AbandonedState(int at) {
    drill::DrillState s;
    s.TestKind = drill::kFromBaseTest;
    s.ProblemNo = at;
    // Positions after `at` keep their default values; a row made for one of them would show up in
    // the row count.
    for (int p = 1; p <= at; ++p) {
        // Multiples of 11 and of 7 keep the problem and expected columns distinct: position 4
        // shows 44 and expects 28.
        s.ShownNumbers[p] = std::to_string(p * 11);
        s.ExpectedAnswers[p] = std::to_string(p * 7);
        // The answer at position `at` is filled in even when the case says it was not judged.
        // AbandonedTest has to leave it out: at 4 unjudged, the state holds "0" but the answer
        // column must be empty.
        s.GivenAnswers[p] = p % 2 == 0 ? "0" : s.ExpectedAnswers[p];
        s.Attempts[p] = p == 2 ? 2 : 1;
    }
    return s;
}

// The plain TEST below uses the same suite name. The parameterised cases are registered as
// Table/AbandonedRows, so the two do not collide.
class AbandonedRows : public ::testing::TestWithParam<AbandonedCase> {};

// The rows are checked twice: parsed back for width, position and empty grade, then the last two
// compared as exact text.
TEST_P(AbandonedRows, KeepWhatWasPresentedAndCheckedWithEmptyGrades) {
    const AbandonedCase& c = GetParam();
    const drill::TestRecord test = drill::AbandonedTest(AbandonedState(c.at), drill::Mode::kLearning, c.judged, 0, 0);
    std::vector<JournalRow> rows = records::JournalRows(test, "ona");
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.at));
    for (JournalRow& row : rows) row.time = "t";
    const CsvText csv = ReadCsv(records::JournalCsv(rows));
    ASSERT_TRUE(csv.ok) << csv.error;
    ASSERT_EQ(csv.records.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Columns 4 (position) and 10 (grade), counted from 0, are read next, so a narrower record
        // must stop the test here.
        ASSERT_EQ(csv.records[i].size(), static_cast<std::size_t>(records::kJournalColumns)) << "as wide as any";
        EXPECT_EQ(csv.records[i][10], "") << "position " << i + 1 << " has a grade";
        EXPECT_EQ(csv.records[i][4], std::to_string(i + 1));
    }
    // The sizes are unsigned, so 1 - 2 would wrap round to a huge index. One row starts at 0, four
    // rows start at 2.
    const std::size_t from = rows.size() < 2 ? 0 : rows.size() - 2;
    std::string lastTwo;
    for (std::size_t i = from; i < rows.size(); ++i) lastTwo += records::CsvRecord(records::JournalFields(rows[i]));
    EXPECT_EQ(lastTwo, c.lastTwo);
}

// Unjudged cases leave both answer and verdict empty but still count the presentation. The last
// case has all ten answers judged and still gets no grade, since being abandoned decides that, not
// the number of answers.
INSTANTIATE_TEST_SUITE_P(
    Table, AbandonedRows,
    ::testing::Values(
        AbandonedCase{1, false, "t,ona,2,Mokomės,1,11,,7,,1,\r\n"},
        AbandonedCase{1, true, "t,ona,2,Mokomės,1,11,7,7,gerai,1,\r\n"},
        AbandonedCase{2, false, "t,ona,2,Mokomės,1,11,7,7,gerai,1,\r\nt,ona,2,Mokomės,2,22,,14,,2,\r\n"},
        AbandonedCase{4, false, "t,ona,2,Mokomės,3,33,21,21,gerai,1,\r\nt,ona,2,Mokomės,4,44,,28,,1,\r\n"},
        AbandonedCase{4, true, "t,ona,2,Mokomės,3,33,21,21,gerai,1,\r\nt,ona,2,Mokomės,4,44,0,28,klaida,1,\r\n"},
        AbandonedCase{10, true, "t,ona,2,Mokomės,9,99,63,63,gerai,1,\r\nt,ona,2,Mokomės,10,110,0,70,klaida,1,\r\n"}));

// Finished and abandoned tests in one file read as one table of equal records.
TEST(AbandonedRows, ShareTheJournalWithFinishedOnes) {
    TempDir dir;
    const std::string path = dir / "zurnalas.csv";
    const auto abandoned =
        records::JournalRows(drill::AbandonedTest(AbandonedState(3), drill::Mode::kControl, false, 0, 0), "ona");
    // An AppendResult is true when the append failed, so ASSERT_FALSE means the rows were written.
    ASSERT_FALSE(records::AppendToJournal(path, TestRows("a")));
    ASSERT_FALSE(records::AppendToJournal(path, abandoned));
    ASSERT_FALSE(records::AppendToJournal(path, TestRows("b")));
    const CsvText csv = ReadCsv(ReadWhole(path));
    ASSERT_TRUE(csv.ok) << csv.error;
    // One heading, then 10, 3 and 10 rows: the headings are written for the new file and not
    // repeated by later appends.
    ASSERT_EQ(csv.records.size(), 1u + 10 + 3 + 10);
    for (const auto& record : csv.records) EXPECT_EQ(record.size(), static_cast<std::size_t>(records::kJournalColumns));
    // Record 0 is the heading and 1 to 10 are the first finished test, so the abandoned rows begin
    // at 11.
    for (std::size_t i = 0; i < abandoned.size(); ++i) ExpectRecordIs(csv.records[11 + i], abandoned[i]);
    // Records 10 and 23 are the last rows of the two finished tests. Their grades show that the
    // ungraded rows between them changed nothing on either side.
    EXPECT_EQ(csv.records[10][10], "10");
    EXPECT_EQ(csv.records[23][10], "10");
}

struct GradeCase {
    int wrong;       // wrong answers, from position 1
    int extraTimes;  // presentations beyond the first, spread over the positions
    int shown;       // the number of the grade line
};

void PrintTo(const GradeCase& c, std::ostream* os) { *os << c.wrong << " wrong, " << c.extraTimes << " repeated"; }

class GradeColumn : public ::testing::TestWithParam<GradeCase> {};

TEST_P(GradeColumn, IsTheNumberOfTheGradeLine) {
    const GradeCase& c = GetParam();
    // Wrong answers fill the positions from 1 upwards, and FinishedState makes the rest right.
    // With 0 wrong the list is empty and all ten are right.
    std::vector<std::string> answers(static_cast<std::size_t>(c.wrong), "wrong");
    std::vector<int> attempts(10, 1);
    // The remainder wraps round after position 10: 7 extra times give positions 1 to 7 two
    // presentations each, 10 give every position two.
    for (int i = 0; i < c.extraTimes; ++i) attempts[static_cast<std::size_t>(i % 10)] += 1;
    const auto rows = records::JournalRows(FinishedRecord(1, answers, attempts), "ona");
    for (const JournalRow& row : rows) EXPECT_EQ(row.grade, c.shown);
}

// Four repeats take a faultless test from 10 to 9. At the low end the shown number is raised: 1
// becomes 2, while 0 and below become 1. Eight wrong with four repeats therefore shows 2, the same
// as nine wrong with none.
INSTANTIATE_TEST_SUITE_P(Table, GradeColumn,
                         ::testing::Values(GradeCase{0, 0, 10}, GradeCase{0, 4, 9}, GradeCase{3, 7, 4},
                                           GradeCase{9, 0, 2},    // value 1 shows as 2
                                           GradeCase{10, 0, 1},   // value 0 shows as 1
                                           GradeCase{7, 10, 1},   // value -3 shows as 1
                                           GradeCase{8, 4, 2}));  // value 1 after the penalty

// The headings are written and parsed like any other record, so their quoting is covered along
// with their wording and order.
TEST(JournalHeadings, AreLithuanianAndFitTheRows) {
    const CsvText heading = ReadCsv(records::CsvRecord(records::JournalHeadings()));
    ASSERT_TRUE(heading.ok) << heading.error;
    ASSERT_EQ(heading.records.size(), 1u);
    // clang-format off
    const std::vector<std::string> expected{"Laikas",      "Mokinys",           "Testas",
                                            "Režimas",     "Uždavinys",         "Užduotis",
                                            "Mokinio atsakymas", "Teisingas atsakymas", "Įvertinimas",
                                            "Kiek kartų pateiktas", "Pažymys"};
    // clang-format on
    EXPECT_EQ(heading.records[0], expected);
    // A column added to the rows but not to the headings, or the other way round, fails here.
    EXPECT_EQ(records::JournalFields(TestRows("t")[0]).size(), expected.size());
}

// What a pupil can put into the answer field, and what a login or a mode could hold.
struct Nasty {
    // The name also becomes part of the GoogleTest test name, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    // A std::string, because one of the texts contains a NUL byte, which would end a C string
    // early.
    std::string text;
};

void PrintTo(const Nasty& c, std::ostream* os) { *os << c.name; }

// clang-format off
std::vector<Nasty> NastyTexts() {
    // Some literals are split on purpose: a hex escape would otherwise swallow the digits after
    // it, and \0 followed by 0 would read as one octal escape. The NUL text also needs its
    // explicit length of 3.
    return {{"empty", ""},
            {"comma", ","},
            {"quote", "\""},
            {"two_quotes", "\"\""},
            {"quoted_comma", "\"a,b\""},
            {"speech", "jis sakė \"101\", ne 110"},
            {"crlf", "\r\n"},
            {"lf", "\n"},
            {"cr", "\r"},
            {"two_lines", "101\r\n110"},
            {"quote_crlf_quote", "\"\r\n\""},
            {"crlf_then_record_like", "1\r\n2026-01-01T00:00:00+02:00,ona,1"},
            {"leading_blank", " 101"},
            {"trailing_blank", "101 "},
            {"tab", "\t"},
            {"lithuanian", "ąčęėįšųūž ĄČĘĖĮŠŲŪŽ „kabutės“"},
            {"emoji", "😀 👩‍👩‍👧 𝟙𝟘𝟙"},
            {"bom", "\xEF\xBB\xBF" "101"},
            {"formula", "=1+1"},
            {"nul", std::string("1\0" "0", 3)},
            {"not_utf8", "\xff\xfe\x80"},
            {"long", std::string(32767, '1')},
            {"long_mixed", [] {
                 std::string s;
                 // Each step adds two bytes, a line break on every third one and a quote with a
                 // comma otherwise, 8000 bytes in all.
                 for (int i = 0; i < 4000; ++i) s += i % 3 ? "\"," : "\r\n";
                 return s;
             }()}};
}
// clang-format on

class RoundTrip : public ::testing::TestWithParam<Nasty> {};

TEST_P(RoundTrip, AnyTextComesBackFromTheCsv) {
    const std::string& text = GetParam().text;
    // The text stands in the answers of positions 1 and 3 with an ordinary "e2" between them, so a
    // quoting mistake in one record would also disturb a plain neighbour.
    std::vector<JournalRow> rows = TestRows("2026-12-16T10:30:05+02:00", {text, "e2", text});
    // Login, mode and problem each carry the text in a row of their own, so a failure points to
    // one column.
    rows[3].login = text;
    rows[4].mode = text;
    rows[5].problem = text;
    rows[9].givenAnswer = text;  // the last field of the last record but two
    rows[9].expectedAnswer = text;
    const CsvText csv = ReadCsv(records::JournalCsv(rows));
    ASSERT_TRUE(csv.ok) << csv.error;
    // A line break left unquoted would split a record, and this count would catch it before the
    // rows are compared.
    ASSERT_EQ(csv.records.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) ExpectRecordIs(csv.records[i], rows[i]);
}

INSTANTIATE_TEST_SUITE_P(Table, RoundTrip, ::testing::ValuesIn(NastyTexts()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every nasty answer through the file: each a finished test of its own.
TEST(RoundTrip, AllThroughOneJournalFile) {
    TempDir dir;
    const std::string path = dir / "zurnalas.csv";
    std::vector<std::vector<JournalRow>> tests;
    for (const Nasty& nasty : NastyTexts()) {
        // The case's name serves as the time, so a mismatched record tells which text it came
        // from. The second answer is the text doubled, which puts its end directly against its own
        // beginning.
        tests.push_back(TestRows(nasty.name, {nasty.text, nasty.text + nasty.text}, 3));
        const records::AppendResult result = records::AppendToJournal(path, tests.back());
        ASSERT_FALSE(result) << nasty.name << ": " << result.Text();
    }
    const std::string bytes = ReadWhole(path);
    const CsvText csv = ReadCsv(bytes);
    ASSERT_TRUE(csv.ok) << csv.error;
    // ASSERT, because the loop below indexes one record per row after the heading.
    ASSERT_EQ(csv.records.size(), 1 + 10 * tests.size());
    EXPECT_EQ(csv.records[0], records::JournalHeadings());
    // Counts on across all tests, starting past the heading, so the rows must lie in the file in
    // the order they were appended.
    std::size_t next = 1;
    for (const auto& test : tests)
        for (const JournalRow& row : test) ExpectRecordIs(csv.records[next++], row);
}

struct PathCase {
    const char* configured;
    const char* home;
    const char* login;
    const char* path;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.configured << " (home " << c.home << ")"; }

class JournalPaths : public ::testing::TestWithParam<PathCase> {};

// Both replacements are plain text work on the configured path; no file or folder is needed for
// these cases.
TEST_P(JournalPaths, ExpandHomeAndLoginOnly) {
    const PathCase& c = GetParam();
    EXPECT_EQ(records::ExpandJournalPath(c.configured, c.home, c.login), c.path);
}

// "~/" counts only at the very start, and a slash ending the home is not doubled. %u is replaced
// wherever it stands in the configured path, and there is no escape for it: "%%u" gives "%ona". An
// empty login simply leaves nothing in its place.
INSTANTIATE_TEST_SUITE_P(Table, JournalPaths,
                         ::testing::Values(PathCase{"", "/home/ona", "ona", ""},  // off
                                           PathCase{"~/radiksa.csv", "/home/ona", "ona", "/home/ona/radiksa.csv"},
                                           PathCase{"~/radiksa.csv", "/home/ona/", "ona", "/home/ona/radiksa.csv"},
                                           PathCase{"~/radiksa.csv", "/", "root", "/radiksa.csv"},
                                           PathCase{"/srv/klase/%u.csv", "/home/ona", "ona", "/srv/klase/ona.csv"},
                                           PathCase{"~/%u/%u-%u.csv", "/home/ona", "ona", "/home/ona/ona/ona-ona.csv"},
                                           PathCase{"/srv/bendras.csv", "/home/ona", "ona", "/srv/bendras.csv"},
                                           // Nothing else has a meaning.
                                           PathCase{"~ona/x.csv", "/home/jonas", "jonas", "~ona/x.csv"},
                                           PathCase{"/srv/~/x.csv", "/home/ona", "ona", "/srv/~/x.csv"},
                                           PathCase{"~", "/home/ona", "ona", "~"},
                                           PathCase{"$HOME/x-${USER}-$(id).csv", "/home/ona", "ona",
                                                    "$HOME/x-${USER}-$(id).csv"},
                                           PathCase{"/srv/%U%d%%.csv", "/home/ona", "ona", "/srv/%U%d%%.csv"},
                                           PathCase{"/srv/%%u.csv", "/home/ona", "ona", "/srv/%ona.csv"},
                                           PathCase{"/srv/%u.csv", "/home/ona", "", "/srv/.csv"},
                                           // A home with %u in it is taken as it is.
                                           PathCase{"~/x.csv", "/home/%u", "ona", "/home/%u/x.csv"},
                                           // No home known: "~/" stays, and the append fails visibly.
                                           PathCase{"~/x.csv", "", "ona", "~/x.csv"}));

TEST(JournalOff, EmptyPathWritesNothing) {
    // An empty path means the journal is off, which must come back as no failure, or each finished
    // test would report an error.
    const records::AppendResult result = records::AppendToJournal("", TestRows("t"));
    EXPECT_FALSE(result);
}

TEST(JournalReasons, NameTheCauseInLithuanian) {
    // Each of these must have its own translated sentence. EPERM is left out because it shares the
    // one for EACCES, which would fail the uniqueness check.
    const int named[] = {ENOENT, EACCES, EISDIR, ENOSPC, EFBIG, EROFS, EDQUOT, ENOTDIR};
    // EPROTO stands for errors without a sentence of their own: the general one is used, with the
    // system's text inside it.
    const std::string general = records::JournalErrorReason(EPROTO);
    EXPECT_NE(general.find(std::strerror(EPROTO)), std::string::npos) << general;
    std::set<std::string> seen;
    for (const int error : named) {
        const std::string reason = records::JournalErrorReason(error);
        EXPECT_TRUE(seen.insert(reason).second) << "two causes read alike: " << reason;
        EXPECT_EQ(reason.find(std::strerror(error)), std::string::npos) << "not translated: " << reason;
        // The general sentence up to its colon is its fixed part. Searching with rfind from 0
        // tests only whether the reason begins with it.
        EXPECT_NE(reason.rfind(general.substr(0, general.find(':')), 0), 0u) << "the general sentence: " << reason;
    }
    EXPECT_EQ(records::JournalErrorReason(EPERM), records::JournalErrorReason(EACCES));
}

TEST(JournalReasons, MessageNamesFileReasonAndWhatNow) {
    // The failure is built straight from the error number, so no full disk is needed.
    const records::AppendResult failed{records::JournalFaultOf(ENOSPC)};
    const std::string message = records::JournalFailureMessage("/srv/klasė/ona.csv", failed);
    // The message must carry the path and the same reason text that JournalErrorReason gives, plus
    // the words for what can still be done; the wording around them is free to change.
    for (const std::string& part :
         {std::string("/srv/klasė/ona.csv"), records::JournalErrorReason(ENOSPC), std::string("lentelėje"),
          std::string("nukopijuoti"), std::string("išspausdinti"), std::string("išsaugoti"), std::string("kitą testą")})
        EXPECT_NE(message.find(part), std::string::npos) << part << "\n" << message;
}

}  // namespace
