// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/TestRecord.h"

#include <array>
#include <string>

#include "drill/Generators.h"
#include "drill/Invariant.h"
#include "i18n/Marked.h"

namespace drill {

namespace {

// clang-format off
constexpr std::array<TestTitle, 3> kTitles{{
    {RADIKSA_TEXT("drill", "&1 testas"), RADIKSA_TEXT("drill", "(vertimas iš dešimtainės į kitas sistemas)")},
    {RADIKSA_TEXT("drill", "&2 testas"), RADIKSA_TEXT("drill", " (vertimas iš kitų sistemų į dešimtainę)")},
    {RADIKSA_TEXT("drill", "&3 testas"), RADIKSA_TEXT("drill", " (sudėtis ir daugyba dvejetainėje sistemoje)")},
}};
// clang-format on

std::string WithoutSurroundingBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Empty or all-blank text ends here; going on would pass npos to substr, which throws.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    // last is the index of the final character kept, hence the + 1.
    return std::string(text.substr(first, last - first + 1));
}

// Copies one position out of the state's tables, so the record keeps its texts when the next test
// overwrites them.
ProblemRecord PresentedProblem(const DrillState& s, int p, bool checked) {
    ProblemRecord problem;
    problem.position = p;
    problem.problem = s.TestKind == kBinaryArithmeticTest ? s.ShownNumbers[p] + OperatorText(p) + s.SecondOperands[p]
                                                          : s.ShownNumbers[p];
    problem.expectedAnswer = s.ExpectedAnswers[p];
    problem.checked = checked;
    // An unchecked problem gets no answer, because the slot may still hold text from an earlier
    // attempt or test: BeginTest does not clear GivenAnswers.
    if (checked) problem.givenAnswer = s.GivenAnswers[p];
    problem.right = checked && s.GivenAnswers[p] == s.ExpectedAnswers[p];
    problem.attempts = s.Attempts[p];
    return problem;
}

// The record's heading and the problems of positions 1..last, the last one checked or not.
TestRecord RecordUpTo(const DrillState& s, Mode mode, int last, bool lastChecked, std::time_t startedAt,
                      std::time_t endedAt) {
    TestRecord record;
    record.test = s.TestKind;
    // Stops the program unless TestKind is 1, 2 or 3, even when last is 0 and no problem is
    // recorded.
    const TestTitle& title = TitleOfTest(s.TestKind);
    record.testName = CaptionWithoutAccelerator(title.caption);
    record.testDescription = WithoutSurroundingBlanks(title.tooltip);
    record.mode = mode;
    record.startedAt = startedAt;
    record.endedAt = endedAt;
    record.reachedPosition = last;
    for (int p = 1; p <= last; ++p) {
        // Positions before the last count as checked; lastChecked decides only for the last one.
        record.problems.push_back(PresentedProblem(s, p, p < last || lastChecked));
        // Counted afresh here, because after ShowResults CorrectCount also contains the penalty.
        if (record.problems.back().right) ++record.rightAnswers;
    }
    return record;
}

}  // namespace

// Gives "1 testas" for "&1 testas" and "A & B" for "A && B"; a single mark at the very end is
// dropped.
std::string CaptionWithoutAccelerator(std::string_view caption) {
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // The mark stands before the underlined letter; a doubled mark is the letter "&".
        if (caption[i] == '&' && ++i == caption.size()) break;
        text += caption[i];
    }
    return text;
}

std::string_view ModeName(Mode mode) { return mode == Mode::kControl ? "Kontrolinis" : "Mokomės"; }

// The reference points into the constant table, so it stays valid for the whole run.
const TestTitle& TitleOfTest(int kind) {
    if (kind < kIntoBaseTest || kind > kBinaryArithmeticTest) BrokenInvariant("a test is of kind 1, 2 or 3");
    return kTitles[kind - 1];
}

// Call it after ShowResults, when CorrectCount holds the count with the penalty taken off; before
// that the grade would be wrong.
TestRecord FinishedTest(const DrillState& s, Mode mode, std::time_t startedAt, std::time_t endedAt) {
    TestRecord record = RecordUpTo(s, mode, kPositions, true, startedAt, endedAt);
    record.completed = true;
    record.grade = ShownGrade(s.CorrectCount);
    return record;
}

// Leaves completed and grade as a new TestRecord has them, since no grade has been worked out for
// a test broken off.
TestRecord AbandonedTest(const DrillState& s, Mode mode, bool currentChecked, std::time_t startedAt,
                         std::time_t endedAt) {
    // Limits the position to 0..10: 0 lists no problems, and the 11 reached after the last "next"
    // becomes 10, so no empty eleventh problem is recorded.
    const int reached = s.ProblemNo < 1 ? 0 : s.ProblemNo > kPositions ? kPositions : s.ProblemNo;
    return RecordUpTo(s, mode, reached, currentChecked, startedAt, endedAt);
}

}  // namespace drill
