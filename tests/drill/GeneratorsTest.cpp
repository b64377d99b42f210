// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/Generators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string>

#include "support/ReferenceAnswers.h"
#include "support/ScriptedDraws.h"

using drill::DrillState;
using drill::Occasion;
using reference::InBase;

namespace {

// Checks the problems drawn for the three tests: the number ranges, the prompts and what is stored
// in the state. A case is fixed by test kind, position, occasion and Tick; the draws are queued in
// advance, so a problem is fully determined and can be compared with an independently computed
// answer. Tests 1 and 2 share one table, because both draw one number and differ in which of its
// two notations is shown and which is expected. Test 3 draws two operands and has its own table.
// Both tables probe the two ends of each range, where a wrong offset or Tick term shows. The
// generators change the DrillState they are given, so each case builds a fresh one.
constexpr Occasion S = Occasion::Start, R = Occasion::Repeat, N = Occasion::Next;

int FromBinary(const std::string& text) { return std::stoi(text, nullptr, 2); }

// Builds the state a generator meets when the given problem is about to be drawn. The filler marks
// digit slots that no conversion has written.
DrillState AtPosition(int kind, int position, int tick) {
    DrillState s;
    s.TestKind = kind;
    s.ProblemNo = position;
    s.Tick = tick;
    s.Digits.fill(drill::kDigitFiller);
    return s;
}

// Indexed by position, hence the empty entry 0. Positions 1 to 5 ask for base 2, then come 4, 8
// and 9, and the last two ask for 16.
const char* kTest1Prompts[] = {
    nullptr,
    "Dešimtainį skaičių užrašykite dvejetaine sistema.",
    "Dešimtainį skaičių užrašykite dvejetaine sistema.",
    "Dešimtainį skaičių užrašykite dvejetaine sistema.",
    "Dešimtainį skaičių užrašykite dvejetaine sistema.",
    "Dešimtainį skaičių užrašykite dvejetaine sistema.",
    "Dešimtainį skaičių užrašykite ketvirtaine sistema.",
    "Dešimtainį skaičių užrašykite aštuntaine sistema.",
    "Dešimtainį skaičių užrašykite devintaine sistema.",
    "Dešimtainį skaičių užrašykite šešioliktaine sistema.",
    "Dešimtainį skaičių užrašykite šešioliktaine sistema.",
};
// Same indexing as the table above, with the direction reversed: the base named is that of the
// shown number.
const char* kTest2Prompts[] = {
    nullptr,
    "Dvejetainį skaičių užrašykite dešimtaine sistema.",
    "Dvejetainį skaičių užrašykite dešimtaine sistema.",
    "Dvejetainį skaičių užrašykite dešimtaine sistema.",
    "Dvejetainį skaičių užrašykite dešimtaine sistema.",
    "Dvejetainį skaičių užrašykite dešimtaine sistema.",
    "Ketvirtainį skaičių užrašykite dešimtaine sistema.",
    "Aštuntainį skaičių užrašykite dešimtaine sistema.",
    "Devintainį skaičių užrašykite dešimtaine sistema.",
    "Šešioliktainį skaičių užrašykite dešimtaine sistema.",
    "Šešioliktainį skaičių užrašykite dešimtaine sistema.",
};

// One row per position and occasion of tests 1 and 2: the range of the draw
// and the smallest (draw 0, Tick 0) and largest (last draw, Tick 16) number.
struct SingleRow {
    int kind, position;
    Occasion occasion;
    int range, smallest, largest;
};

// The largest number is the smallest plus range - 1 plus 16: for the start of test 1, 10 + 19 + 16
// = 45. Three repeat rows have no Tick term, so the 16 is missing: positions 2 and 3 of test 1 and
// position 2 of test 2, for example 20 + 39 = 59. A start exists at position 1 alone, and the
// repeat there in test 1 follows other rules and has its own test below.
const SingleRow kSingleRows[] = {
    {1, 1, S, 20, 10, 45},     {1, 2, R, 40, 20, 59},      {1, 2, N, 40, 20, 75},      {1, 3, R, 100, 100, 199},
    {1, 3, N, 100, 100, 215},  {1, 4, R, 100, 200, 315},   {1, 4, N, 100, 200, 315},   {1, 5, R, 324, 700, 1039},
    {1, 5, N, 324, 700, 1039}, {1, 6, R, 100, 200, 315},   {1, 6, N, 100, 200, 315},   {1, 7, R, 100, 300, 415},
    {1, 7, N, 100, 300, 415},  {1, 8, R, 400, 400, 815},   {1, 8, N, 400, 400, 815},   {1, 9, R, 400, 400, 815},
    {1, 9, N, 400, 400, 815},  {1, 10, R, 400, 600, 1015}, {1, 10, N, 400, 600, 1015}, {2, 1, S, 20, 10, 45},
    {2, 1, R, 20, 10, 45},     {2, 2, R, 40, 20, 59},      {2, 2, N, 40, 20, 75},      {2, 3, R, 100, 100, 215},
    {2, 3, N, 100, 100, 215},  {2, 4, R, 100, 200, 315},   {2, 4, N, 100, 200, 315},   {2, 5, R, 324, 700, 1039},
    {2, 5, N, 324, 700, 1039}, {2, 6, R, 100, 200, 315},   {2, 6, N, 100, 200, 315},   {2, 7, R, 100, 300, 415},
    {2, 7, N, 100, 300, 415},  {2, 8, R, 400, 400, 815},   {2, 8, N, 400, 400, 815},   {2, 9, R, 400, 400, 815},
    {2, 9, N, 400, 400, 815},  {2, 10, R, 400, 600, 1015}, {2, 10, N, 400, 600, 1015},
};

class SingleNumberGenerators : public ::testing::TestWithParam<SingleRow> {};

TEST_P(SingleNumberGenerators, RangeEndsAndWhatIsStored) {
    const SingleRow row = GetParam();
    const int p = row.position;
    const int base = reference::BaseOfPosition(p);
    // The third case shows that Tick counts modulo 17: 17 gives the same number as 0, so 16 is the
    // most it can add.
    for (const auto& [draw, tick, number] : {std::tuple{0, 0, row.smallest}, std::tuple{row.range - 1, 16, row.largest},
                                             std::tuple{0, 17, row.smallest}}) {
        DrillState s = AtPosition(row.kind, p, tick);
        ScriptedDraws draws;
        draws.Queue({draw});
        const auto view = drill::DrawProblem(s, draws, row.occasion);
        ASSERT_TRUE(view);
        // Compares the whole list, so a second draw would fail as well as a wrong range.
        EXPECT_EQ(draws.ranges, std::vector<int>{row.range});
        EXPECT_EQ(draws.reseeds, 0) << "the flow reseeds, not the generator";
        // The drawn number does not stay in CurrentNumber; afterwards it can be read from the
        // texts alone.
        EXPECT_EQ(s.CurrentNumber, 0);
        // Tests 1 and 2 leave this unset; test 3 gives it a value.
        EXPECT_FALSE(view->problemLeft);
        const std::string decimal = std::to_string(number), digits = InBase(number, base);
        if (row.kind == 1) {
            EXPECT_EQ(view->prompt, kTest1Prompts[p]);
            EXPECT_EQ(view->problem, decimal);
            EXPECT_EQ(s.ShownNumbers[p], decimal);
            EXPECT_EQ(s.ExpectedAnswers[p], digits);
        } else {
            EXPECT_EQ(view->prompt, kTest2Prompts[p]);
            EXPECT_EQ(view->problem, digits);
            EXPECT_EQ(s.ShownNumbers[p], digits);
            EXPECT_EQ(s.ExpectedAnswers[p], decimal);
        }
        // Holds the number in the position's base for both kinds: in test 1 that is the expected
        // answer, in test 2 the problem shown.
        EXPECT_EQ(s.AnswerText, digits);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SingleNumberGenerators, ::testing::ValuesIn(kSingleRows));

// This repeat has no fixed offset: the number is the draw plus Tick mod 17, which can be 0. The
// conversion gives an empty text for 0, so such a draw would have no answer to type.
TEST(Test1Generator, RepeatAtPositionOneDrawsBelowTenButNeverZero) {
    DrillState s = AtPosition(1, 1, 0);
    ScriptedDraws draws;
    draws.Queue({0, 0, 5});  // 0 + 0 twice: drawn again until positive
    const auto view = drill::DrawTest1Problem(s, draws, R);
    EXPECT_EQ(view->problem, "5");
    EXPECT_EQ(s.ExpectedAnswers[1], "101");
    EXPECT_EQ(draws.ranges, (std::vector<int>{20, 20, 20}));

    s = AtPosition(1, 1, 50);  // 50 mod 17 = 16
    // 19 + 16 = 35, the largest number this repeat can give.
    draws.Queue({19});
    EXPECT_EQ(drill::DrawTest1Problem(s, draws, R)->problem, "35");
    EXPECT_EQ(s.ExpectedAnswers[1], "100011");

    // 34 is a multiple of 17, so Tick adds nothing and the draw of 1 is the whole number.
    s = AtPosition(1, 1, 34);
    draws.Queue({1});
    EXPECT_EQ(drill::DrawTest1Problem(s, draws, R)->problem, "1");
    EXPECT_EQ(s.ExpectedAnswers[1], "1");

    // A source stuck at 0 cannot hang the program.
    s = AtPosition(1, 1, 0);
    draws.SetFallback(0);
    // The redrawing has a limit; past it the number is 1 instead of another draw.
    EXPECT_EQ(drill::DrawTest1Problem(s, draws, R)->problem, "1");
}

// Position 11 is the results page. The generator must return without drawing and without writing
// to the state, since the results are read from it.
TEST(Generators, PositionElevenPresentsNothing) {
    for (int kind : {1, 2, 3}) {
        DrillState s = AtPosition(kind, 11, 5);
        s.ExpectedAnswers[11] = "kept";
        ScriptedDraws draws;
        EXPECT_FALSE(drill::DrawProblem(s, draws, N));
        EXPECT_TRUE(draws.ranges.empty());
        EXPECT_EQ(s.ExpectedAnswers[11], "kept");
        EXPECT_EQ(s.Digits[1], drill::kDigitFiller);
    }
}

// Test 3: both operands drawn separately with the same Tick; the smallest
// problem with draws 0 and Tick 0, the largest with the last draws and a Tick
// that maximises both Tick terms.
struct OperandRow {
    // The two operands have separate ranges and offsets. The maxima belong to maxTick, chosen for
    // each row so that both Tick terms peak at once.
    int position;
    Occasion occasion;
    int firstRange, secondRange;
    int firstMin, secondMin;
    int maxTick, firstMax, secondMax;
};

// An operand is its minimum plus the draw plus a Tick term. In the first row the first operand
// reaches 1 + 4 + 3 = 8 and the second 3 + 4 + 2 = 9: the same Tick of 11 adds different amounts
// to each. In the last row Tick 25 adds 1 to the first, 23 + 1 + 1 = 25, and 12 to the second, 13
// + 2 + 12 = 27.
const OperandRow kOperandRows[] = {
    {1, S, 5, 5, 1, 3, 11, 8, 9},       {1, R, 7, 7, 3, 3, 6, 15, 15},     {2, R, 7, 7, 3, 3, 6, 15, 15},
    {2, N, 7, 7, 5, 5, 9, 20, 20},      {3, R, 10, 10, 3, 3, 6, 18, 18},   {3, N, 10, 10, 8, 8, 6, 23, 23},
    {4, R, 10, 10, 3, 3, 6, 18, 18},    {4, N, 10, 10, 23, 23, 6, 38, 38}, {5, R, 10, 10, 13, 13, 16, 38, 38},
    {5, N, 10, 10, 33, 33, 16, 58, 58}, {6, R, 2, 3, 3, 3, 5, 5, 7},       {6, N, 2, 3, 3, 3, 5, 5, 7},
    {7, R, 2, 3, 3, 3, 5, 5, 7},        {7, N, 2, 3, 3, 3, 5, 5, 7},       {8, R, 2, 3, 4, 4, 5, 6, 8},
    {8, N, 2, 3, 4, 4, 5, 6, 8},        {9, R, 2, 3, 6, 6, 5, 8, 10},      {9, N, 2, 3, 12, 12, 7, 20, 21},
    {10, R, 2, 3, 13, 13, 5, 15, 17},   {10, N, 2, 3, 23, 13, 25, 25, 27},
};

class Test3Generator : public ::testing::TestWithParam<OperandRow> {};

TEST_P(Test3Generator, OperandsResultAndExpression) {
    const OperandRow row = GetParam();
    const int p = row.position;
    for (const auto& [firstDraw, secondDraw, tick, first, second] :
         {std::tuple{0, 0, 0, row.firstMin, row.secondMin},
          std::tuple{row.firstRange - 1, row.secondRange - 1, row.maxTick, row.firstMax, row.secondMax}}) {
        DrillState s = AtPosition(3, p, tick);
        ScriptedDraws draws;
        draws.Queue({firstDraw, secondDraw});
        const auto view = drill::DrawTest3Problem(s, draws, row.occasion);
        ASSERT_TRUE(view);
        // The order matters: the first operand is drawn before the second, and nothing else is
        // drawn.
        EXPECT_EQ(draws.ranges, (std::vector<int>{row.firstRange, row.secondRange}));
        EXPECT_EQ(draws.reseeds, row.occasion == S ? 0 : 1) << "test 3 reseeds once more on repeat and next";
        EXPECT_EQ(FromBinary(s.ShownNumbers[p]), first);
        EXPECT_EQ(FromBinary(s.SecondOperands[p]), second);
        // Positions 1 to 5 add and 6 to 10 multiply; the sign and the prompt below change at the
        // same place.
        const int result = p <= 5 ? first + second : first * second;
        EXPECT_EQ(s.ExpectedAnswers[p], InBase(result, 2));
        EXPECT_EQ(view->problem, s.ShownNumbers[p] + (p <= 5 ? " + " : " X ") + s.SecondOperands[p]);
        EXPECT_EQ(view->prompt,
                  p <= 5 ? "Sudėkite du dvejetainius skaičius." : "Sudauginkite du dvejetainius skaičius.");
        EXPECT_EQ(view->problemLeft, 50);
        // FirstOperand keeps its value, while CurrentNumber and ResultValue are 0 once the problem
        // is ready.
        EXPECT_EQ(s.FirstOperand, first);
        EXPECT_EQ(s.CurrentNumber, 0);
        EXPECT_EQ(s.ResultValue, 0);
        // The second operand is converted last, so the result must already have been copied to
        // ExpectedAnswers by then.
        EXPECT_EQ(s.AnswerText, s.SecondOperands[p]);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Test3Generator, ::testing::ValuesIn(kOperandRows));

TEST(Test3Generator, LargestProductAndKnownExpressions) {
    DrillState s = AtPosition(3, 10, 25);
    ScriptedDraws draws;
    draws.Queue({1, 2});
    EXPECT_EQ(drill::DrawTest3Problem(s, draws, N)->problem, "11001 X 11011");
    // The operands are 23 + 1 + 1 = 25 and 13 + 2 + 12 = 27; their product 675 is the largest in
    // the table.
    EXPECT_EQ(s.ExpectedAnswers[10], "1010100011");

    s = AtPosition(3, 1, 0);
    // Draws 4 and 0 with Tick 0 give 1 + 4 = 5 and 3 + 0 = 3, so the sum is 8, or 1000.
    draws.Queue({4, 0});
    EXPECT_EQ(drill::DrawTest3Problem(s, draws, S)->problem, "101 + 11");
    EXPECT_EQ(s.ExpectedAnswers[1], "1000");
    // The second operand's shorter conversion leaves the result's digits above it.
    EXPECT_EQ(s.Digits[1], 1);
    EXPECT_EQ(s.Digits[2], 1);
    // This 0 comes from the result 1000; the first operand, 101, would have left a 1 here. So the
    // result is converted after the first operand and before the second.
    EXPECT_EQ(s.Digits[3], 0);
    EXPECT_EQ(s.Digits[4], 1);
}

}  // namespace
