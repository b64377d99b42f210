// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// From a class's tests to what the teacher reads: one summary per pupil with the needs-help
// mark, the hard problems of each test and position, the kinds of mistakes, the grades, and
// one pupil's tests, each one as the pupil's results grid showed it. Each part comes as data
// and as the table the window shows beside its chart.

#include <array>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "class/Mistakes.h"
#include "class/Table.h"
#include "class/TestRows.h"
#include "drill/Results.h"
#include "i18n/Message.h"

namespace classview {

inline constexpr int kTestKinds = 3;

// Who needs help: the last grade of some kind is kHelpGrade or less, or the last
// kAbandonedInARow tests were abandoned.
inline constexpr int kHelpGrade = 4;
inline constexpr int kAbandonedInARow = 2;
// The rule as the window and the manual state it.
i18n::Message NeedsHelpRule();

struct PupilSummary {
    std::string login;
    std::string name;  // the full name, or the login
    std::array<int, kTestKinds> finished{};
    std::array<std::optional<int>, kTestKinds> lastGrade{};
    std::array<std::optional<double>, kTestKinds> meanGrade{};
    int abandoned = 0;
    int repetitions = 0;  // presentations after the first at a position, over all tests
    std::time_t lastActivity = 0;
    bool needsHelp = false;
};

// One summary per login, in the order of the names; `tests` in any order.
std::vector<PupilSummary> Summaries(const std::vector<TestRow>& tests);

// A position as the pupil saw it named: the results grid's words in tests 1 and 2
// ("Į devintainę", "Iš dvejetainio"), binary addition or multiplication in test 3.
i18n::Message PositionName(int test, int position);

struct HardProblem {
    int test = 0;
    int position = 0;
    int judged = 0;              // presentations whose first answer is known: checked, or repeated
    int firstWrong = 0;          // of those, the ones whose first answer was wrong
    double wrongShare = 0;       // firstWrong / judged, 0..1
    double meanRepetitions = 0;  // repetitions per judged presentation
};

// Every test and position presented, by test and position. A position repeated was answered
// wrong the first time (only a wrong answer offers a repetition).
std::vector<HardProblem> HardProblems(const std::vector<TestRow>& tests);

struct MistakeExample {
    std::string login;
    int test = 0;
    int position = 0;
    std::string problem, expected, given;
};
inline constexpr int kExamplesPerKind = 2;

struct MistakeCount {
    MistakeKind kind = MistakeKind::kOther;
    int count = 0;
    std::vector<MistakeExample> examples;  // the first kExamplesPerKind found
};

struct Mistakes {
    std::array<MistakeCount, kMistakeKinds> classWide{};             // in the order of MistakeKindTexts()
    std::map<std::string, std::array<int, kMistakeKinds>> perPupil;  // by login
};

// Every checked wrong answer, by kind.
Mistakes CountMistakes(const std::vector<TestRow>& tests);

// How many finished tests of each kind got each grade: [kind - 1][grade - 1].
using GradeCounts = std::array<std::array<int, 10>, kTestKinds>;
GradeCounts GradeDistribution(const std::vector<TestRow>& tests);

// A pupil's tests, oldest first.
std::vector<const TestRow*> TestsOf(const std::vector<TestRow>& tests, const std::string& login);

// A test as the pupil's results grid showed it: the grid's cells by drill::ShowResults from the
// recorded problems, and the grade line. For an abandoned test the rows it never reached are
// empty, an answer never checked too, and there is no grade line.
struct ShownTest {
    drill::ResultsView grid;
    bool completed = false;
    int presented = 0;  // the rows of the grid that hold a problem
};
ShownTest ShowTest(const TestRow& test);

// The tables beside the charts. The class's table marks a pupil who needs help in its third
// column, where it is seen without scrolling.
Table OverviewTable(const std::vector<PupilSummary>& pupils);
Table HardProblemsTable(const std::vector<HardProblem>& problems);
Table MistakesTable(const Mistakes& mistakes);
Table PupilMistakesTable(const Mistakes& mistakes, const std::vector<PupilSummary>& pupils);
Table GradesTable(const GradeCounts& grades);
Table PupilTestsTable(const std::vector<const TestRow*>& tests);
// One pupil's finished tests' grades over time.
Table PupilGradesTable(const std::vector<const TestRow*>& tests);

// A finished test's or a mode's name as the window shows it.
i18n::Message TestName(int test);

}  // namespace classview
