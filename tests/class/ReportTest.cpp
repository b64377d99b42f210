// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/Report.h"

#include <gtest/gtest.h>

#include "class/JournalReader.h"
#include "drill/Flow.h"
#include "support/ClassChecks.h"
#include "support/ClassOfPupils.h"
#include "support/SeededDraws.h"

using classview::TestRow;

namespace {

// A test of one pupil: its grade (none: abandoned), at a time.
TestRow PupilTest(const std::string& login, int kind, std::optional<int> grade, std::time_t at) {
    // The id joins login and time, so two tests of one pupil need different times to have
    // different ids.
    TestRow t;
    t.id = login + std::to_string(at);
    t.login = login;
    t.test = kind;
    t.mode = "Mokomės";
    t.finishedAt = at;
    t.completed = grade.has_value();
    t.grade = grade;
    // Ten problems for a finished test, three for an abandoned one, all checked and right at the
    // first attempt. Tests then spoil single problems; problems[i] is position i + 1.
    for (int p = 1; p <= (grade ? 10 : 3); ++p) t.problems.push_back({p, "5", "101", true, "101", true, 1});
    return t;
}

struct HelpCase {
    const char* what;
    std::vector<std::pair<int, std::optional<int>>> tests;  // kind and grade, oldest first
    bool needsHelp;
};

class NeedsHelp : public ::testing::TestWithParam<HelpCase> {};

// Builds one pupil's history from the table row and looks only at the mark that Summaries gives.
TEST_P(NeedsHelp, TheRuleMarksThePupil) {
    const HelpCase c = GetParam();
    std::vector<TestRow> tests;
    std::time_t at = 1000;
    // Each test is a minute later than the one before (1060, 1120, ...), so the order in the table
    // is also the order in time, on which "last" depends.
    for (const auto& [kind, grade] : c.tests) tests.push_back(PupilTest("ona", kind, grade, at += 60));
    const auto pupils = classview::Summaries(tests);
    ASSERT_EQ(pupils.size(), 1u);
    EXPECT_EQ(pupils[0].needsHelp, c.needsHelp) << c.what;
}

// The cases fix both halves of the rule and their limits: a kind whose last grade is 4 or lower,
// or the last two tests both abandoned. Kinds are judged apart, so grades 9 and 10 in kind 2 do
// not mend a 2 in kind 1.
const HelpCase kHelpCases[] = {
    {"the last grade of a kind is 4", {{1, 9}, {2, 4}}, true},
    {"the last grade of a kind is 5", {{1, 9}, {2, 5}}, false},
    {"a low grade mended by a later one of its kind", {{1, 3}, {1, 8}}, false},
    {"a low grade of one kind, later good grades of another", {{1, 2}, {2, 9}, {2, 10}}, true},
    {"the last two tests abandoned", {{1, 9}, {2, std::nullopt}, {3, std::nullopt}}, true},
    {"only the last test abandoned", {{1, 9}, {2, 8}, {3, std::nullopt}}, false},
    {"two abandoned, then a finished one", {{1, std::nullopt}, {1, std::nullopt}, {1, 7}}, false},
    {"the lowest grade shown, 1", {{3, 1}}, true},
};
INSTANTIATE_TEST_SUITE_P(Table, NeedsHelp, ::testing::ValuesIn(kHelpCases));

TEST(Summaries, CountsMeansLastGradesAndActivity) {
    // The tests are out of time order on purpose: ona's come at 100, 200, 150 and 400, with one of
    // jonas before them. Nothing may rest on the caller having sorted them.
    std::vector<TestRow> tests{PupilTest("jonas", 1, 6, 300), PupilTest("ona", 1, 8, 100), PupilTest("ona", 1, 5, 200),
                               PupilTest("ona", 3, 10, 150), PupilTest("ona", 2, std::nullopt, 400)};
    // Only one of ona's four tests carries the full name, and not her latest; the summary must
    // still find it.
    tests[1].fullName = "Ona Onaitytė";
    tests[2].problems[2].attempts = 3;  // two repetitions
    const auto pupils = classview::Summaries(tests);
    ASSERT_EQ(pupils.size(), 2u);
    EXPECT_EQ(pupils[1].login, "jonas");  // in the order of the names: "Ona Onaitytė", then "jonas"
    const auto& ona = pupils[0];
    EXPECT_EQ(ona.name, "Ona Onaitytė");
    // Indexed by kind less one. The abandoned test of kind 2 is not counted as finished, so its
    // place holds 0, and it gives no last grade either.
    EXPECT_EQ(ona.finished, (std::array<int, 3>{2, 0, 1}));
    EXPECT_EQ(ona.lastGrade[0], 5);
    EXPECT_EQ(ona.lastGrade[1], std::nullopt);
    // The mean of 8 and 5, the two finished tests of kind 1.
    EXPECT_DOUBLE_EQ(*ona.meanGrade[0], 6.5);
    EXPECT_EQ(ona.abandoned, 1);
    EXPECT_EQ(ona.repetitions, 2);
    // The time of the abandoned test: it counts as activity although it has no grade.
    EXPECT_EQ(ona.lastActivity, 400);

    const auto table = classview::OverviewTable(pupils);
    ASSERT_EQ(table.rows.size(), 2u);
    ASSERT_EQ(table.rows[0].size(), table.headings.size());
    EXPECT_EQ(classview::LithuanianText(table.rows[0][0]), "Ona Onaitytė");
    EXPECT_EQ(classview::LithuanianText(table.rows[0][9]), "6,5");  // mean of test 1
    EXPECT_EQ(classview::LithuanianText(table.rows[0][10]), "");    // no test 2 finished
    EXPECT_EQ(classview::LithuanianText(table.rows[0][2]), "");     // grade 5 is enough
    // The other side of the limit: a last grade of 4 fills the help column, which stayed empty for
    // ona's 5.
    EXPECT_EQ(
        classview::LithuanianText(classview::OverviewTable(classview::Summaries({PupilTest("x", 1, 4, 1)})).rows[0][2]),
        "Taip");
}

// Two tests of one kind, spoilt at positions 2 and 3, show what counts as a wrong first answer:
// more than one attempt, even if the last was right, or a single checked answer that is wrong.
TEST(HardProblems, FirstAnswersWrongAndRepetitionsPerPosition) {
    TestRow a = PupilTest("ona", 1, 7, 100), b = PupilTest("jonas", 1, std::nullopt, 200);
    a.problems[1].attempts = 3;  // position 2 repeated twice: its first answer was wrong
    a.problems[2].right = false, a.problems[2].givenAnswer = "111";
    b.problems[1].attempts = 1;
    b.problems[2].checked = false, b.problems[2].givenAnswer = "", b.problems[2].right = false;  // left unanswered
    const auto hard = classview::HardProblems({a, b});
    // All ten positions get a row, although the abandoned test has only three problems.
    ASSERT_EQ(hard.size(), 10u);
    EXPECT_EQ(hard[0].judged, 2);
    EXPECT_EQ(hard[0].firstWrong, 0);
    EXPECT_EQ(hard[1].judged, 2);
    EXPECT_EQ(hard[1].firstWrong, 1);
    // One wrong first answer out of two judged. The repetitions are 2 and 0, so their mean is 1.0,
    // and the table shows the share as 50.
    EXPECT_DOUBLE_EQ(hard[1].wrongShare, 0.5);
    EXPECT_DOUBLE_EQ(hard[1].meanRepetitions, 1.0);
    EXPECT_EQ(hard[2].judged, 1);  // the unanswered one does not count
    EXPECT_EQ(hard[2].firstWrong, 1);
    const auto table = classview::HardProblemsTable(hard);
    EXPECT_EQ(classview::LithuanianText(table.rows[1][5]), "50");
}

// Positions 5 and 6 of test 3 lie on either side of the change from addition to multiplication.
TEST(PositionNames, AsThePupilSeesThem) {
    EXPECT_STREQ(classview::PositionName(1, 8).text, "Į devintainę");
    EXPECT_STREQ(classview::PositionName(2, 9).text, "Iš šešioliktainio");
    EXPECT_STREQ(classview::PositionName(3, 5).text, "dvejetainė sudėtis");
    EXPECT_STREQ(classview::PositionName(3, 6).text, "dvejetainė daugyba");
}

// A test made by the drill's flows shows, in the class view, the very grid the pupil's
// results showed, and its grade.
TEST(ShowTest, TheGridAsThePupilSawIt) {
    for (int kind = 1; kind <= 3; ++kind) {
        SeededDraws draws(7u + kind);
        drill::DrillState s;
        drill::BeginTest(s, draws, kind);
        std::optional<drill::ResultsView> shown;
        for (int p = 1; p <= 10; ++p) {
            // Positions 3, 6 and 9 get the expected answer with a 1 added at its end, so the grid
            // has three wrong answers and seven right ones to show.
            drill::CheckAnswer(s, p % 3 ? s.ExpectedAnswers[p] : s.ExpectedAnswers[p] + "1");
            // Overwritten in each round; what remains after the loop is the results view that came
            // with the tenth answer.
            shown = drill::NextProblem(s, draws).results;
        }
        ASSERT_TRUE(shown);
        const auto record = drill::FinishedTest(s, drill::Mode::kLearning, 1, 2);
        // The test goes through the journal's text, so ShowTest has only what the journal keeps
        // and nothing of the drill's own state.
        const auto read = classview::ReadJournalText(records::JournalCsv(records::JournalRows(record, "ona")), "j.csv");
        ASSERT_EQ(read.tests.size(), 1u);
        const auto again = classview::ShowTest(read.tests[0]);
        EXPECT_EQ(again.grid.cells, shown->cells) << "test " << kind;
        EXPECT_EQ(again.grid.gradeLine.Lithuanian(), shown->gradeLine.Lithuanian());
        EXPECT_EQ(again.presented, 10);
    }
}

TEST(ShowTest, AnAbandonedTestShowsOnlyWhatWasPresented) {
    SeededDraws draws(3);
    drill::DrillState s;
    drill::BeginTest(s, draws, 3);
    // Three problems are answered, and the last NextProblem presents a fourth that gets no answer.
    // That is why four are presented below.
    for (int p = 1; p <= 3; ++p) {
        drill::CheckAnswer(s, s.ExpectedAnswers[p]);
        drill::NextProblem(s, draws);
    }
    const auto record = drill::AbandonedTest(s, drill::Mode::kControl, false, 1, 2);
    const auto read = classview::ReadJournalText(records::JournalCsv(records::JournalRows(record, "ona")), "j");
    ASSERT_EQ(read.tests.size(), 1u);
    const auto shown = classview::ShowTest(read.tests[0]);
    EXPECT_EQ(shown.presented, 4);
    // The row is the position, column 1 holds the number shown and column 4 the answer with its
    // verdict. Row 4 therefore has a number but no answer, and row 5 has neither.
    EXPECT_EQ(shown.grid.cells[3][4], s.ExpectedAnswers[3] + " gerai");
    EXPECT_EQ(shown.grid.cells[4][1], s.ShownNumbers[4]);
    EXPECT_EQ(shown.grid.cells[4][4], "");  // never checked
    EXPECT_EQ(shown.grid.cells[5][1], "");  // never reached
    // An abandoned test has no grade, so the line for it is empty.
    EXPECT_EQ(shown.grid.gradeLine.Lithuanian(), "");
}

// A class of 30 made by the drill's generators, through its journal to the report: every
// figure against what the maker made.
TEST(ClassReport, FiguresAgainstWhatThePupilsDid) {
    const auto made = testing_support::MakeClass(30, 6, 2027, 1797000000);
    const auto read = classview::ReadJournalText(testing_support::JournalOf(made), "class.csv");
    EXPECT_TRUE(read.skipped.empty());
    ASSERT_EQ(read.tests.size(), made.tests.size());
    // The tests read from the server go through this same check, so a journal and the database
    // must lead to the same report.
    testing_support::ExpectReportOf(made, read.tests);
}

}  // namespace
