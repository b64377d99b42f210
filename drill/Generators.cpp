// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/Generators.h"

#include <array>
#include <string>

#include "drill/Bases.h"
#include "drill/DigitString.h"
#include "i18n/Marked.h"

namespace drill {

namespace {

// One draw: Random(range) + offset + Tick mod tickModulus (no Tick term when
// the modulus is 0).
struct Formula {
    // Random(range) yields 0..range-1, so range counts the possible draws rather than naming the
    // largest one.
    int range;
    int offset;
    int tickModulus;
};

// The result lies between offset and offset + range - 1, plus up to tickModulus - 1 from the clock
// tick. For {20, 10, 17}, a draw of 7 at tick 40 gives 7 + 10 + 6 = 23.
int32_t Evaluate(const Formula& f, DrawSource& draws, int32_t tick) {
    // The test for 0 keeps the remainder from dividing by zero. AdvanceTick keeps the tick within
    // 0..200, so the term is never negative.
    const int32_t term = f.tickModulus > 0 ? tick % f.tickModulus : 0;
    return draws.Random(f.range) + f.offset + term;
}

// Rows by position, columns start / repeat / next. Start only presents position
// 1 and next never does; those cells repeat a reachable formula of the row.
using FormulaRow = std::array<Formula, 3>;

// The column is the numeric value of Occasion, so the order of that enum and of these columns must
// change together. The repeat at position 1 is the one cell with offset 0, hence the one that can
// produce 0.
constexpr std::array<FormulaRow, kPositions> kTest1Formulas{{
    /* 1 */ {{{20, 10, 17}, {20, 0, 17}, {20, 10, 17}}},
    /* 2 */ {{{40, 20, 17}, {40, 20, 0}, {40, 20, 17}}},
    /* 3 */ {{{100, 100, 17}, {100, 100, 0}, {100, 100, 17}}},
    /* 4 */ {{{100, 200, 17}, {100, 200, 17}, {100, 200, 17}}},
    /* 5 */ {{{324, 700, 17}, {324, 700, 17}, {324, 700, 17}}},
    /* 6 */ {{{100, 200, 17}, {100, 200, 17}, {100, 200, 17}}},
    /* 7 */ {{{100, 300, 17}, {100, 300, 17}, {100, 300, 17}}},
    /* 8 */ {{{400, 400, 17}, {400, 400, 17}, {400, 400, 17}}},
    /* 9 */ {{{400, 400, 17}, {400, 400, 17}, {400, 400, 17}}},
    /* 10 */ {{{400, 600, 17}, {400, 600, 17}, {400, 600, 17}}},
}};

// Differs from test 1's table only in the repeats of positions 1 and 3. Every offset is at least
// 10, so a number from this table is always positive and test 2 needs no redraw loop.
constexpr std::array<FormulaRow, kPositions> kTest2Formulas{{
    /* 1 */ {{{20, 10, 17}, {20, 10, 17}, {20, 10, 17}}},
    /* 2 */ {{{40, 20, 17}, {40, 20, 0}, {40, 20, 17}}},
    /* 3 */ {{{100, 100, 17}, {100, 100, 17}, {100, 100, 17}}},
    /* 4 */ {{{100, 200, 17}, {100, 200, 17}, {100, 200, 17}}},
    /* 5 */ {{{324, 700, 17}, {324, 700, 17}, {324, 700, 17}}},
    /* 6 */ {{{100, 200, 17}, {100, 200, 17}, {100, 200, 17}}},
    /* 7 */ {{{100, 300, 17}, {100, 300, 17}, {100, 300, 17}}},
    /* 8 */ {{{400, 400, 17}, {400, 400, 17}, {400, 400, 17}}},
    /* 9 */ {{{400, 400, 17}, {400, 400, 17}, {400, 400, 17}}},
    /* 10 */ {{{400, 600, 17}, {400, 600, 17}, {400, 600, 17}}},
}};

// Test 3 draws two operands, each with its own formula and its own draw.
struct OperandFormulas {
    Formula first;
    Formula second;
};
using OperandRow = std::array<OperandFormulas, 3>;

// Both operands share the formula but not the draw: each is evaluated separately, so they can
// still differ.
constexpr OperandFormulas Same(Formula f) { return {f, f}; }
constexpr OperandFormulas Pair(Formula first, Formula second) { return {first, second}; }

// Every offset is at least 1, so no operand is 0 and no digit string comes out empty. The largest
// product is at position 10, at most 25 * 27 = 675, which takes ten binary digits and fits the
// digit buffer.
constexpr std::array<OperandRow, kPositions> kTest3Formulas{
    /* 1 */ OperandRow{Pair({5, 1, 4}, {5, 3, 3}), Same({7, 3, 7}), Same({7, 3, 7})},
    /* 2 */ OperandRow{Same({7, 5, 10}), Same({7, 3, 7}), Same({7, 5, 10})},
    /* 3 */ OperandRow{Same({10, 8, 7}), Same({10, 3, 7}), Same({10, 8, 7})},
    /* 4 */ OperandRow{Same({10, 23, 7}), Same({10, 3, 7}), Same({10, 23, 7})},
    /* 5 */ OperandRow{Same({10, 33, 17}), Same({10, 13, 17}), Same({10, 33, 17})},
    /* 6 */ OperandRow{Pair({2, 3, 2}, {3, 3, 3}), Pair({2, 3, 2}, {3, 3, 3}), Pair({2, 3, 2}, {3, 3, 3})},
    /* 7 */ OperandRow{Pair({2, 3, 2}, {3, 3, 3}), Pair({2, 3, 2}, {3, 3, 3}), Pair({2, 3, 2}, {3, 3, 3})},
    /* 8 */ OperandRow{Pair({2, 4, 2}, {3, 4, 3}), Pair({2, 4, 2}, {3, 4, 3}), Pair({2, 4, 2}, {3, 4, 3})},
    /* 9 */ OperandRow{Pair({2, 12, 8}, {3, 12, 8}), Pair({2, 6, 2}, {3, 6, 3}), Pair({2, 12, 8}, {3, 12, 8})},
    /* 10 */ OperandRow{Pair({2, 23, 2}, {3, 13, 13}), Pair({2, 13, 2}, {3, 13, 3}), Pair({2, 23, 2}, {3, 13, 13})},
};

constexpr const char* kSumPrompt = RADIKSA_TEXT("drill", "Sudėkite du dvejetainius skaičius.");
constexpr const char* kProductPrompt = RADIKSA_TEXT("drill", "Sudauginkite du dvejetainius skaičius.");

//: Test 3: the sign between two binary numbers added, in the results, with a blank either side.
constexpr const char* kPlusSign = RADIKSA_TEXT("drill", " + ");
//: Test 3: the sign between two binary numbers multiplied, in the results, with a blank either side.
constexpr const char* kTimesSign = RADIKSA_TEXT("drill", " X ");
//: Test 3: two binary numbers to add, %1 and %2.
constexpr const char* kSumExpression = RADIKSA_TEXT("drill", "%1 + %2");
//: Test 3: two binary numbers to multiply, %1 and %2.
constexpr const char* kProductExpression = RADIKSA_TEXT("drill", "%1 X %2");

constexpr int kMaxRedraws = 64;

// Guards the p - 1 table lookups. After the tenth problem ProblemNo becomes 11, which Present
// still lets through; this check is what then turns the draw into "no problem".
bool IsPosition(int p) { return p >= 1 && p <= kPositions; }

}  // namespace

const char* OperatorText(int position) { return IsAdditionPosition(position) ? kPlusSign : kTimesSign; }

std::optional<ProblemView> DrawTest1Problem(DrillState& s, DrawSource& draws, Occasion occasion) {
    const int p = s.ProblemNo;
    if (!IsPosition(p)) return std::nullopt;
    const Formula& f = kTest1Formulas[p - 1][static_cast<int>(occasion)];
    s.CurrentNumber = Evaluate(f, draws, s.Tick);
    // The repeat at position 1 can come out as 0, whose digit string is empty
    // and would leave nothing to type; draw again until the number is positive.
    // (A fair source gives 0 one time in twenty; the bound only guards against
    // a source that keeps giving 0.)
    for (int redraw = 0; s.CurrentNumber <= 0; ++redraw)
        s.CurrentNumber = redraw < kMaxRedraws ? Evaluate(f, draws, s.Tick) : 1;

    // Not null here, because p has already been checked to be in 1..10.
    const BaseWords& words = *WordsAtPosition(p);
    // The decimal text has to be taken before ToDigitString, which divides CurrentNumber down to
    // 0.
    ProblemView view{std::string(words.intoBasePrompt), std::to_string(s.CurrentNumber), std::nullopt};
    s.ShownNumbers[p] = view.problem;
    // For 23 in base 2 this leaves AnswerText "10111", Digits[1..5] = 1, 1, 1, 0, 1 and
    // CurrentNumber 0.
    ToDigitString(s, s.CurrentNumber, words.base);
    s.ExpectedAnswers[p] = s.AnswerText;
    return view;
}

// The mirror of test 1: the decimal text becomes the expected answer and the digit string is what
// the pupil sees.
std::optional<ProblemView> DrawTest2Problem(DrillState& s, DrawSource& draws, Occasion occasion) {
    const int p = s.ProblemNo;
    if (!IsPosition(p)) return std::nullopt;
    const Formula& f = kTest2Formulas[p - 1][static_cast<int>(occasion)];
    s.CurrentNumber = Evaluate(f, draws, s.Tick);

    const BaseWords& words = *WordsAtPosition(p);
    // Stored before the conversion below, which consumes CurrentNumber; afterwards this would read
    // "0".
    s.ExpectedAnswers[p] = std::to_string(s.CurrentNumber);
    ToDigitString(s, s.CurrentNumber, words.base);
    s.ShownNumbers[p] = s.AnswerText;
    return ProblemView{std::string(words.fromBasePrompt), s.AnswerText, std::nullopt};
}

std::optional<ProblemView> DrawTest3Problem(DrillState& s, DrawSource& draws, Occasion occasion) {
    const int p = s.ProblemNo;
    if (!IsPosition(p)) return std::nullopt;
    // Test 3 reseeds once more itself; on start this is the flow's only reseed.
    if (occasion != Occasion::Start) draws.Reseed();
    const OperandFormulas& f = kTest3Formulas[p - 1][static_cast<int>(occasion)];

    s.CurrentNumber = Evaluate(f.first, draws, s.Tick);
    s.FirstOperand = s.CurrentNumber;
    ToDigitString(s, s.CurrentNumber, 2);
    s.ShownNumbers[p] = s.AnswerText;

    s.CurrentNumber = Evaluate(f.second, draws, s.Tick);
    s.ResultValue = IsAdditionPosition(p) ? s.FirstOperand + s.CurrentNumber : s.FirstOperand * s.CurrentNumber;
    ToDigitString(s, s.ResultValue, 2);
    s.ExpectedAnswers[p] = s.AnswerText;
    ToDigitString(s, s.CurrentNumber, 2);
    s.SecondOperands[p] = s.AnswerText;

    const i18n::Message expression{i18n::kDrill,
                                   IsAdditionPosition(p) ? kSumExpression : kProductExpression,
                                   {s.ShownNumbers[p], s.SecondOperands[p]}};
    return ProblemView{IsAdditionPosition(p) ? kSumPrompt : kProductPrompt, expression.Lithuanian(), kExpressionLeft,
                       expression};
}

// A TestKind outside 1..3 presents nothing. In BeginTest and RepeatProblem an empty result stops
// the program through BrokenInvariant.
std::optional<ProblemView> DrawProblem(DrillState& state, DrawSource& draws, Occasion occasion) {
    switch (state.TestKind) {
        case kIntoBaseTest: return DrawTest1Problem(state, draws, occasion);
        case kFromBaseTest: return DrawTest2Problem(state, draws, occasion);
        case kBinaryArithmeticTest: return DrawTest3Problem(state, draws, occasion);
        default: return std::nullopt;
    }
}

}  // namespace drill
