// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/Results.h"

#include <gtest/gtest.h>

using drill::DrillState;

namespace {

// A finished test: `correct` of the ten answers right, the repetitions spread
// over the first positions.
DrillState Finished(int kind, int correct, int repetitions) {
    DrillState s;
    s.TestKind = kind;
    // One past the last problem, the position at which results are shown.
    s.ProblemNo = 11;
    s.RepeatCount = repetitions;
    for (int p = 1; p <= 10; ++p) {
        s.ShownNumbers[p] = "n" + std::to_string(p);
        s.SecondOperands[p] = "s" + std::to_string(p);
        s.ExpectedAnswers[p] = "e" + std::to_string(p);
        // Positions 1 to `correct` repeat the expected text; the later ones get a "w" text that
        // cannot match it. CorrectCount is not set here: the results must count the matches
        // themselves.
        s.GivenAnswers[p] = p <= correct ? s.ExpectedAnswers[p] : "w" + std::to_string(p);
        s.Attempts[p] = 1;
    }
    // Repetitions go round the ten positions: 4 of them give positions 1 to 4 a second attempt,
    // and 10 give one to each.
    for (int i = 0; i < repetitions; ++i) s.Attempts[i % 10 + 1] += 1;
    // The flow leaves a 1 in slot 11 as well. With it in place, a total that wrongly included the
    // slot would be one too high.
    s.Attempts[11] = 1;
    return s;
}

// `line` is the text shown and `grade` the value left in CorrectCount. They are separate because
// the two differ at the low end.
struct GradeRow {
    int correct, repetitions;
    const char* line;
    int grade;
};

class Grades : public ::testing::TestWithParam<GradeRow> {};

TEST_P(Grades, PenaltyAndGradeLine) {
    const GradeRow row = GetParam();
    DrillState s = Finished(1, row.correct, row.repetitions);
    const drill::ResultsView view = drill::ShowResults(s);
    EXPECT_EQ(view.gradeLine.Lithuanian(), row.line);
    EXPECT_EQ(s.CorrectCount, row.grade);
    EXPECT_EQ(s.TotalAttempts, 10 + row.repetitions);
}

// The rows fit a penalty by repetitions: none up to 3, one point for 4 to 6, three for 7 to 9 and
// six for 10. So 10 right with 7 repetitions gives 10 - 3 = 7. At the bottom the line differs from
// the count: 1 is shown as 2, and 0 or less as 1, as in 3 - 6 = -3.
INSTANTIATE_TEST_SUITE_P(Table, Grades,
                         ::testing::Values(GradeRow{10, 0, "Pažymys  10", 10}, GradeRow{10, 3, "Pažymys  10", 10},
                                           GradeRow{10, 4, "Pažymys  9", 9}, GradeRow{10, 6, "Pažymys  9", 9},
                                           GradeRow{10, 7, "Pažymys  7", 7}, GradeRow{10, 9, "Pažymys  7", 7},
                                           GradeRow{10, 10, "Pažymys  4", 4}, GradeRow{1, 0, "Pažymys  2", 1},
                                           GradeRow{0, 0, "Pažymys  1", 0}, GradeRow{2, 4, "Pažymys  2", 1},
                                           // Below zero: the lowest grade, not the stale status line.
                                           GradeRow{3, 10, "Pažymys  1", -3}, GradeRow{0, 4, "Pažymys  1", -1}));

// Results computed again on the state an earlier test left: only the new test's problems
// count, and its attempts from scratch.
TEST(Results, ASecondTestIsGradedOnItsOwnAttempts) {
    DrillState s = Finished(1, 10, 6);
    drill::ShowResults(s);
    ASSERT_EQ(s.TotalAttempts, 16);
    // Six repetitions cost one point, so CorrectCount now holds the grade 9 and no longer the
    // number of right answers.
    ASSERT_EQ(s.CorrectCount, 9);

    // The next test: no repetition at all.
    s.CorrectCount = 0;
    s.RepeatCount = 0;
    for (int p = 1; p <= 10; ++p) s.Attempts[p] = 1;
    const drill::ResultsView view = drill::ShowResults(s);
    // A total that went on from the earlier 16 would be 26 here.
    EXPECT_EQ(s.TotalAttempts, 10);
    EXPECT_EQ(s.CorrectCount, 10);
    EXPECT_EQ(view.gradeLine.Lithuanian(), "Pažymys  10");
}

TEST(ResultsGrid, Test1Layout) {
    DrillState s = Finished(1, 4, 1);
    // An unanswered problem still gets its verdict, so the cell is " klaida" with the space in
    // front.
    s.GivenAnswers[6] = "";
    const auto cells = drill::ShowResults(s).cells;
    const std::array<std::string, 6> headings{
        "", "Dešimtainis sk.", "Jūsų ats.", "Teisingas ats.", "Iš kelinto karto", "Į ką versta"};
    EXPECT_EQ(cells[0], headings);
    const std::array<std::string, 6> row1{"1.", "n1", "e1 gerai", "e1", "2", "Į dvejetainę"};
    const std::array<std::string, 6> row6{"6.", "n6", " klaida", "e6", "1", "Į ketvirtainę"};
    // Row 0 holds the headings, so a row's index equals the problem's position. Row 1 shows 2
    // attempts because the single repetition went there.
    EXPECT_EQ(cells[1], row1);
    EXPECT_EQ(cells[6], row6);
    const char* bases[] = {"Į dvejetainę",  "Į dvejetainę", "Į dvejetainę", "Į dvejetainę",    "Į dvejetainę",
                           "Į ketvirtainę", "Į aštuntainę", "Į devintainę", "Į šešioliktainę", "Į šešioliktainę"};
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(cells[r][0], std::to_string(r) + ".");
        EXPECT_EQ(cells[r][5], bases[r - 1]);
    }
    EXPECT_EQ(cells[5][2], "w5 klaida");
}

// The columns are those of test 1, but the last one names the base converted from instead of the
// base converted to.
TEST(ResultsGrid, Test2Layout) {
    DrillState s = Finished(2, 10, 0);
    const auto cells = drill::ShowResults(s).cells;
    const std::array<std::string, 6> headings{
        "", "Ne dešimtainis sk.", "Jūsų ats. - dešimtainis sk. ", "Teisingas ats.", "Iš kelinto karto", "Iš ko versta"};
    EXPECT_EQ(cells[0], headings);
    const char* bases[] = {"Iš dvejetainio",    "Iš dvejetainio",   "Iš dvejetainio", "Iš dvejetainio",
                           "Iš dvejetainio",    "Iš ketvirtainio",  "Iš aštuntainio", "Iš devintainio",
                           "Iš šešioliktainio", "Iš šešioliktainio"};
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(cells[r][5], bases[r - 1]);
    EXPECT_EQ(cells[9][2], "e9 gerai");
}

// Both operands and the sign need columns of their own, so attempts and base are not shown,
// although this state has two repetitions. The sign changes between rows 5 and 6, as in the
// generator.
TEST(ResultsGrid, Test3LayoutHasOperatorsAndNoAttempts) {
    DrillState s = Finished(3, 5, 2);
    const auto cells = drill::ShowResults(s).cells;
    const std::array<std::string, 6> headings{"",           "Pirmas sk.",      "Veiksmas. ",
                                              "Antras sk.", "Jūsų atsakymas ", "Teisingas ats."};
    EXPECT_EQ(cells[0], headings);
    const std::array<std::string, 6> row2{"2.", "n2", " + ", "s2", "e2 gerai", "e2"};
    const std::array<std::string, 6> row7{"7.", "n7", " X ", "s7", "w7 klaida", "e7"};
    EXPECT_EQ(cells[2], row2);
    EXPECT_EQ(cells[7], row7);
    EXPECT_EQ(cells[5][2], " + ");
    EXPECT_EQ(cells[6][2], " X ");
}

}  // namespace
