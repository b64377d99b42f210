// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/TestRecord.h"

#include <gtest/gtest.h>

#include "drill/Results.h"

using drill::DrillState;
using drill::Mode;
using drill::TestRecord;

namespace {

// A test at position `at` of `kind`: the answers of positions 1..at checked, every odd one right.
DrillState Worked(int kind, int at) {
    DrillState s;
    s.TestKind = kind;
    s.ProblemNo = at;
    // With at = 11, the state after the last problem, the tables are still filled only in slots 1
    // to 10; slot 0 keeps its initial value.
    for (int p = 1; p <= at && p <= 10; ++p) {
        s.ShownNumbers[p] = std::to_string(p * 3);
        s.SecondOperands[p] = std::to_string(p);
        s.ExpectedAnswers[p] = "e" + std::to_string(p);
        s.GivenAnswers[p] = p % 2 == 1 ? s.ExpectedAnswers[p] : "w" + std::to_string(p);
        // Position 2 took three presentations, so a full test adds up to 9 + 3 = 12.
        s.Attempts[p] = p == 2 ? 3 : 1;
    }
    return s;
}

TEST(TestRecord, AFinishedTestHasItsTitleModeGradeAndEveryProblem) {
    DrillState s = Worked(drill::kBinaryArithmeticTest, 11);
    // Worked fills the tables but not CorrectCount or TotalAttempts; the results are shown first,
    // then the record is taken from the same state.
    drill::ShowResults(s);
    const TestRecord r = drill::FinishedTest(s, Mode::kControl, 100, 200);
    EXPECT_EQ(r.test, 3);
    EXPECT_EQ(r.testName, "3 testas");
    EXPECT_EQ(r.testDescription, "(sudėtis ir daugyba dvejetainėje sistemoje)");
    EXPECT_EQ(drill::ModeName(r.mode), "Kontrolinis");
    EXPECT_EQ(r.startedAt, 100);
    EXPECT_EQ(r.endedAt, 200);
    EXPECT_TRUE(r.completed);
    // ProblemNo is 11 here, yet the record stops at the last real position.
    EXPECT_EQ(r.reachedPosition, 10);
    EXPECT_EQ(r.rightAnswers, 5);
    EXPECT_EQ(r.grade, 5);  // 12 presentations: no penalty
    // A fatal check, because the lines below index the vector. It counts from 0 while positions
    // count from 1, so problems[1] is position 2.
    ASSERT_EQ(r.problems.size(), 10u);
    EXPECT_EQ(r.problems[0].problem, "3 + 1");
    EXPECT_EQ(r.problems[9].problem, "30 X 10");
    EXPECT_EQ(r.problems[1].givenAnswer, "w2");
    EXPECT_EQ(r.problems[1].attempts, 3);
    EXPECT_FALSE(r.problems[1].right);
    EXPECT_TRUE(r.problems[2].right);
}

// The grade is the number the grade line shows, penalty and floor included.
TEST(TestRecord, TheGradeIsTheShownOne) {
    DrillState s = Worked(drill::kIntoBaseTest, 11);
    // "w" matches no expected answer, as those all start with "e"; only position 1 is then put
    // right.
    for (int p = 1; p <= 10; ++p) s.GivenAnswers[p] = "w";
    s.GivenAnswers[1] = s.ExpectedAnswers[1];
    drill::ShowResults(s);
    // One right answer would count as 1, and 12 presentations cost nothing, so the 2 comes from
    // the floor.
    EXPECT_EQ(drill::FinishedTest(s, Mode::kLearning, 0, 0).grade, 2);
}

// One abandoned test: the position reached, whether its answer was checked, and what the record
// must then hold.
struct AbandonedRow {
    int at;
    bool currentChecked;
    int problems, right;
    const char* lastGiven;
};

class Abandoned : public ::testing::TestWithParam<AbandonedRow> {};

TEST_P(Abandoned, KeepsThePresentedPositionsAndOnlyTheCheckedAnswers) {
    const AbandonedRow row = GetParam();
    DrillState s = Worked(drill::kFromBaseTest, row.at);
    const TestRecord r = drill::AbandonedTest(s, Mode::kLearning, row.currentChecked, 5, 9);
    EXPECT_FALSE(r.completed);
    EXPECT_FALSE(r.grade.has_value());
    EXPECT_EQ(r.testName, "2 testas");
    EXPECT_EQ(r.testDescription, "(vertimas iš kitų sistemų į dešimtainę)");
    EXPECT_EQ(r.reachedPosition, row.at);
    // Must stay fatal: back() on an empty vector is undefined behaviour.
    ASSERT_EQ(static_cast<int>(r.problems.size()), row.problems);
    EXPECT_EQ(r.rightAnswers, row.right);
    EXPECT_EQ(r.problems.back().checked, row.currentChecked);
    // Worked stores an answer for the current position too, so an empty text here shows that the
    // record left out an unchecked one.
    EXPECT_EQ(r.problems.back().givenAnswer, row.lastGiven);
    EXPECT_EQ(r.problems.back().expectedAnswer, "e" + std::to_string(row.at));
}

// Odd positions are right. Leaving at 4 gives 2 right (1 and 3) whether or not 4 was checked,
// while at 1 the check moves the count from 0 to 1. The last row has all ten answers checked and
// still counts as abandoned.
INSTANTIATE_TEST_SUITE_P(Table, Abandoned,
                         ::testing::Values(AbandonedRow{1, false, 1, 0, ""}, AbandonedRow{1, true, 1, 1, "e1"},
                                           AbandonedRow{4, false, 4, 2, ""}, AbandonedRow{4, true, 4, 2, "w4"},
                                           AbandonedRow{10, true, 10, 5, "w10"}));

// An answer left over from before a repetition is not the answer to the problem now shown.
TEST(TestRecord, AnUncheckedRepetitionDropsTheEarlierAnswer) {
    DrillState s = Worked(drill::kIntoBaseTest, 3);  // position 3 was right, then repeated
    const TestRecord r = drill::AbandonedTest(s, Mode::kLearning, false, 0, 0);
    EXPECT_FALSE(r.problems.back().right);
    // Position 1 alone counts: 2 was wrong, and the stored right answer of 3 no longer applies.
    EXPECT_EQ(r.rightAnswers, 1);
}

// The start buttons' captions and tooltips are the tests' names and descriptions: one table.
TEST(TestRecord, TheTitlesAreTheStartButtonsTexts) {
    // The second and third tooltips begin with a space, which the records' testDescription does
    // not have; keep both forms when editing these texts.
    const std::pair<const char*, const char*> shown[] = {{"&1 testas", "(vertimas iš dešimtainės į kitas sistemas)"},
                                                         {"&2 testas", " (vertimas iš kitų sistemų į dešimtainę)"},
                                                         {"&3 testas", " (sudėtis ir daugyba dvejetainėje sistemoje)"}};
    for (int kind = 1; kind <= 3; ++kind) {
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(drill::TitleOfTest(kind).caption, shown[kind - 1].first);
        EXPECT_STREQ(drill::TitleOfTest(kind).tooltip, shown[kind - 1].second);
    }
}

struct CaptionCase {
    const char* caption;
    const char* shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CaptionCase; without it a case would be printed as raw bytes.
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.caption; }

class Captions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(Captions, LoseTheAcceleratorMark) {
    EXPECT_EQ(drill::CaptionWithoutAccelerator(GetParam().caption), GetParam().shown);
}

// A single mark goes wherever it stands, a doubled one leaves one literal "&", a trailing one is
// dropped, and texts without a mark, the empty one included, come back the same.
INSTANTIATE_TEST_SUITE_P(Table, Captions,
                         ::testing::Values(CaptionCase{"&1 testas", "1 testas"}, CaptionCase{"&3 testas", "3 testas"},
                                           CaptionCase{"Spręsiu &kitą", "Spręsiu kitą"}, CaptionCase{"R&&D", "R&D"},
                                           CaptionCase{"galas&", "galas"}, CaptionCase{"be žymės", "be žymės"},
                                           CaptionCase{"", ""}));

}  // namespace
