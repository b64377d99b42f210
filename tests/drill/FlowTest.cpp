// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/Flow.h"

#include <gtest/gtest.h>

#include <numeric>

#include "support/ScriptedDraws.h"

using drill::DrillState;

namespace {

// Drives a whole test through its flow: a start, then for each problem a check followed by a
// repeat or a next, until the tenth next gives results instead of a problem. One DrillState
// carries everything between the calls, so the order of calls decides what each test sees:
// ProblemNo picks the slot that is checked, and Attempts and RepeatCount grow as problems are
// presented. ScriptedDraws replaces the random source and counts reseeds. Slots 1 to 10 belong to
// the problems; slot 11 is written by the tenth next and stays out of the sums. The tick counter,
// which also lives in the state, is tested separately at the end.
int AttemptsSum(const DrillState& s) { return std::accumulate(s.Attempts.begin() + 1, s.Attempts.begin() + 11, 0); }

class FlowTest : public ::testing::Test {
protected:
    // Reads the expected answer of the current problem, so a problem must have been presented
    // first. "x" is a digit in none of the bases and is therefore a wrong answer to any problem.
    void Answer(bool correct) { drill::CheckAnswer(state, correct ? state.ExpectedAnswers[state.ProblemNo] : "x"); }
    DrillState state;
    ScriptedDraws draws;
};

TEST_F(FlowTest, StartResetsTheTestAndPresentsPositionOne) {
    // Leftovers of an earlier test go into the fields, so the checks below tell what a start
    // clears from what it keeps.
    state.RepeatCount = 4;
    state.CorrectCount = 7;
    state.ProblemNo = 11;
    state.Attempts.fill(3);
    state.ExpectedAnswers.fill("old");
    state.ShownNumbers.fill("old");
    state.GivenAnswers.fill("given");
    state.TotalAttempts = 14;

    const drill::ProblemView view = drill::BeginTest(state, draws, 2);
    EXPECT_EQ(state.TestKind, 2);
    EXPECT_EQ(state.ProblemNo, 1);
    EXPECT_EQ(state.RepeatCount, 0);
    EXPECT_EQ(state.CorrectCount, 0);
    // Presenting a problem already counts as its first attempt, so slot 1 is 1 while the other
    // positions are 0.
    EXPECT_EQ(state.Attempts[1], 1);
    for (int p = 2; p <= 10; ++p) {
        EXPECT_EQ(state.Attempts[p], 0);
        EXPECT_EQ(state.ExpectedAnswers[p], "");
        EXPECT_EQ(state.ShownNumbers[p], "");
    }
    // Left alone: slot 11, the given answers, the total.
    EXPECT_EQ(state.Attempts[11], 3);
    EXPECT_EQ(state.GivenAnswers[1], "given");
    EXPECT_EQ(state.TotalAttempts, 14);
    EXPECT_EQ(draws.reseeds, 1);
    EXPECT_EQ(view.problem, state.ShownNumbers[1]);
    // The first number's digits take as many slots as AnswerText has characters; above them the
    // buffer must hold the filler, not digits.
    for (int k = static_cast<int>(state.AnswerText.size()) + 1; k <= drill::kDigitSlots; ++k)
        EXPECT_EQ(state.Digits[k], drill::kDigitFiller);
}

TEST_F(FlowTest, StartOfTest3ReseedsOnceRepeatAndNextTwice) {
    drill::BeginTest(state, draws, 3);
    EXPECT_EQ(draws.reseeds, 1);
    Answer(false);
    drill::RepeatProblem(state, draws);
    // One reseed comes from the flow and one from the generator of test 3, so repeat and next add
    // two each: 1, then 3, then 5. A start adds the flow's alone.
    EXPECT_EQ(draws.reseeds, 3);
    Answer(true);
    drill::NextProblem(state, draws);
    EXPECT_EQ(draws.reseeds, 5);
}

// The repetition part is missing while RepeatCount is 0. Afterwards it shows the total of the
// whole test and does not restart at a new problem: problem 5 reports 2, one of them made at
// problem 2. A repeat puts two spaces before it and a next three, and the comparison is exact.
TEST_F(FlowTest, StatusLinesCountRepetitionsOfTheWholeTest) {
    drill::BeginTest(state, draws, 1);
    Answer(true);
    EXPECT_EQ(drill::NextProblem(state, draws).statusLine.Lithuanian(), "Uždavinio Nr.2.");
    Answer(false);
    EXPECT_EQ(drill::RepeatProblem(state, draws).statusLine.Lithuanian(), "Uždavinio Nr.2.  Pakartojimai 1.");
    Answer(true);
    EXPECT_EQ(drill::NextProblem(state, draws).statusLine.Lithuanian(), "Uždavinio Nr.3.   Pakartojimai 1.");
    Answer(true);
    drill::NextProblem(state, draws);
    Answer(true);
    drill::NextProblem(state, draws);
    Answer(false);
    EXPECT_EQ(drill::RepeatProblem(state, draws).statusLine.Lithuanian(), "Uždavinio Nr.5.  Pakartojimai 2.");
    Answer(true);
    drill::NextProblem(state, draws);
    Answer(true);
    drill::NextProblem(state, draws);
    Answer(true);
    EXPECT_EQ(drill::NextProblem(state, draws).statusLine.Lithuanian(), "Uždavinio Nr.8.   Pakartojimai 2.");
    // Each problem reached counts one attempt and each repeat one more: here 8 + 2 = 10.
    EXPECT_EQ(AttemptsSum(state), state.ProblemNo + state.RepeatCount);
}

TEST_F(FlowTest, TenthNextCountsSlotElevenAndShowsTheResults) {
    drill::BeginTest(state, draws, 1);
    for (int i = 0; i < 3; ++i) {
        Answer(false);
        drill::RepeatProblem(state, draws);
    }
    EXPECT_EQ(state.Attempts[1], 4);
    drill::NextOutcome outcome;
    for (int p = 1; p <= 10; ++p) {
        Answer(true);
        outcome = drill::NextProblem(state, draws);
        // A next gives either a problem or results, never both: problems for the first nine calls,
        // results for the tenth.
        EXPECT_EQ(outcome.problem.has_value(), p < 10);
        EXPECT_EQ(outcome.results.has_value(), p == 10);
    }
    EXPECT_EQ(outcome.statusLine.Lithuanian(), "Uždavinio Nr.11.   Pakartojimai 3.");
    EXPECT_EQ(state.ProblemNo, 11);
    EXPECT_EQ(state.Attempts[11], 1);
    // Three repeats on ten problems make 13; the 1 in slot 11 is not part of the total.
    EXPECT_EQ(state.TotalAttempts, 13);
    EXPECT_EQ(state.CorrectCount, 10);
    EXPECT_EQ(outcome.results->gradeLine.Lithuanian(), "Pažymys  10");
}

TEST_F(FlowTest, CheckStoresTheTextAndJudgesItExactly) {
    drill::BeginTest(state, draws, 1);
    const std::string expected = state.ExpectedAnswers[1];
    // No trimming and no numeric comparison takes place: a space, a leading zero or a plus sign
    // makes an otherwise right answer wrong. The text is stored as typed even when it is refused.
    for (const std::string& typed : {std::string(""), " " + expected, expected + " ", "0" + expected, "+" + expected}) {
        const drill::CheckOutcome outcome = drill::CheckAnswer(state, typed);
        EXPECT_FALSE(outcome.correct) << '"' << typed << '"';
        EXPECT_EQ(outcome.correctAnswer, expected);
        EXPECT_EQ(state.GivenAnswers[1], typed);
    }
    // Comes after the refused answers to show that they left the expected one untouched.
    EXPECT_TRUE(drill::CheckAnswer(state, expected).correct);
}

TEST_F(FlowTest, CheckInBase16IsCaseSensitive) {
    state.TestKind = 1;
    state.ProblemNo = 10;
    state.ExpectedAnswers[10] = state.AnswerText = "3F7";
    EXPECT_FALSE(drill::CheckAnswer(state, "3f7").correct);
    EXPECT_TRUE(drill::CheckAnswer(state, "3F7").correct);
}

TEST_F(FlowTest, Test2ShowsTheStoredAnswerNotTheLastConversion) {
    drill::BeginTest(state, draws, 2);
    state.AnswerText = "101";  // what a hint may have left there
    // The answer shown must come from ExpectedAnswers; AnswerText is a work field that any later
    // conversion overwrites.
    EXPECT_EQ(drill::CheckAnswer(state, "").correctAnswer, state.ExpectedAnswers[1]);
}

// Test 3's last conversion is the second operand; the answer shown is the sum or product.
TEST_F(FlowTest, Test3ShowsTheStoredResultNotTheSecondOperand) {
    for (int p = 1; p <= 10; ++p) {
        if (p == 1) {
            drill::BeginTest(state, draws, 3);
        } else {
            // Next moves on although the answer before it was the wrong "x"; the flow does not
            // require a correct one.
            drill::NextProblem(state, draws);
        }
        // If the two texts were equal, the check below would pass whichever field the answer was
        // taken from.
        ASSERT_NE(state.AnswerText, state.ExpectedAnswers[p]) << "position " << p;
        const drill::CheckOutcome outcome = drill::CheckAnswer(state, "x");
        EXPECT_EQ(outcome.correctAnswer, state.ExpectedAnswers[p]) << "position " << p;
    }
}

// A repeat is offered only while a problem is on screen, a start only for tests 1 to 3: anything
// else is a fault of the program, which stops rather than present an empty problem.
TEST(FlowDeathTest, BrokenInvariantsStopTheProgram) {
    // In this style the child process runs the test program anew up to the death statement, rather
    // than going on from a bare fork, which is unreliable once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScriptedDraws draws;
    DrillState results;
    results.TestKind = 1;
    // Position 11 is the results page, so there is no problem to repeat.
    results.ProblemNo = 11;
    EXPECT_DEATH(drill::RepeatProblem(results, draws), "broken invariant: a repeat is offered only while");
    DrillState idle;
    EXPECT_DEATH(drill::BeginTest(idle, draws, 4), "broken invariant: a start presents");
}

// 0 is the value before the first tick and does not come back: after 200 the counter goes to 1.
TEST(Tick, RunsFromOneToTwoHundredAndWraps) {
    DrillState s;
    EXPECT_EQ(s.Tick, 0);
    for (int i = 1; i <= 200; ++i) {
        drill::AdvanceTick(s);
        ASSERT_EQ(s.Tick, i);
    }
    drill::AdvanceTick(s);
    EXPECT_EQ(s.Tick, 1);
    // Hours of ticks never leave 1..200.
    for (int i = 0; i < 36000; ++i) {
        drill::AdvanceTick(s);
        ASSERT_GE(s.Tick, 1);
        ASSERT_LE(s.Tick, 200);
    }
    // After n ticks from 0 the counter is (n - 1) % 200 + 1. Here n is 36201, and 36200 is a
    // multiple of 200, so it ends at 1.
    EXPECT_EQ(s.Tick, (201 + 36000 - 1) % 200 + 1);
}

}  // namespace
