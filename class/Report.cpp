// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/Report.h"

#include <algorithm>

#include "drill/Bases.h"
#include "drill/DrillState.h"
#include "drill/Generators.h"
#include "i18n/Marked.h"
#include "records/DateTime.h"

namespace classview {

namespace {

i18n::Message Text(const char* text) { return {kContext, text, {}}; }

bool Earlier(const TestRow* a, const TestRow* b) {
    if (a->finishedAt != b->finishedAt) return a->finishedAt < b->finishedAt;
    return a->id < b->id;
}

int Repetitions(const TestRow& test) {
    int repetitions = 0;
    for (const ProblemRow& problem : test.problems) repetitions += std::max(0, problem.attempts - 1);
    return repetitions;
}

bool IsKind(int test) { return test >= 1 && test <= kTestKinds; }

std::string TimeCell(std::time_t when) { return records::TimeText(when, records::TimeForm::kSheet); }

i18n::Message ModeName(const std::string& mode) {
    //: The learning mode, as the pupil's mode selector names it.
    if (mode == "Mokomės") return Text(RADIKSA_TEXT("class", "Mokomės"));
    //: The control mode, as the pupil's mode selector names it.
    if (mode == "Kontrolinis") return Text(RADIKSA_TEXT("class", "Kontrolinis"));
    return {"", "%1", {mode}};
}

Cell MessageCell(i18n::Message message) { return {std::move(message), std::nullopt, 0}; }

// Whether a pupil's tests, oldest first, call for help.
bool NeedsHelp(const std::vector<const TestRow*>& tests) {
    std::array<std::optional<int>, kTestKinds> last{};
    for (const TestRow* test : tests)
        if (test->completed && test->grade && IsKind(test->test)) last[test->test - 1] = *test->grade;
    for (const auto& grade : last)
        if (grade && *grade <= kHelpGrade) return true;
    if (static_cast<int>(tests.size()) < kAbandonedInARow) return false;
    return std::all_of(tests.end() - kAbandonedInARow, tests.end(), [](const TestRow* t) { return !t->completed; });
}

}  // namespace

i18n::Message NeedsHelpRule() {
    //: The rule that marks a pupil who needs help, shown above the class's table and in the
    //: manual: %1 is the grade (4), %2 the number of tests (2).
    return {kContext,
            RADIKSA_TEXT("class",
                         "Pagalbos reikia, jei paskutinis kurio nors testo pažymys yra %1 ar žemesnis "
                         "arba %2 paskutiniai testai nutraukti."),
            {std::to_string(kHelpGrade), std::to_string(kAbandonedInARow)}};
}

i18n::Message TestName(int test) {
    //: A test's name: 1, 2 or 3, as its start button names it.
    return {kContext, RADIKSA_TEXT("class", "%1 testas"), {std::to_string(test)}};
}

std::vector<PupilSummary> Summaries(const std::vector<TestRow>& tests) {
    std::map<std::string, std::vector<const TestRow*>> byLogin;
    for (const TestRow& test : tests) byLogin[test.login].push_back(&test);

    std::vector<PupilSummary> pupils;
    for (auto& [login, own] : byLogin) {
        std::sort(own.begin(), own.end(), Earlier);
        PupilSummary pupil;
        pupil.login = login;
        pupil.name = login;
        std::array<int, kTestKinds> gradeSum{};
        for (const TestRow* test : own) {
            if (!test->fullName.empty()) pupil.name = test->fullName;
            pupil.repetitions += Repetitions(*test);
            pupil.lastActivity = std::max(pupil.lastActivity, test->finishedAt);
            if (!test->completed) {
                ++pupil.abandoned;
                continue;
            }
            if (!IsKind(test->test) || !test->grade) continue;
            const int k = test->test - 1;
            ++pupil.finished[k];
            pupil.lastGrade[k] = *test->grade;
            gradeSum[k] += *test->grade;
        }
        for (int k = 0; k < kTestKinds; ++k)
            if (pupil.finished[k] > 0) pupil.meanGrade[k] = static_cast<double>(gradeSum[k]) / pupil.finished[k];
        pupil.needsHelp = NeedsHelp(own);
        pupils.push_back(std::move(pupil));
    }
    std::stable_sort(pupils.begin(), pupils.end(),
                     [](const PupilSummary& a, const PupilSummary& b) { return a.name < b.name; });
    return pupils;
}

i18n::Message PositionName(int test, int position) {
    if (test == 3)
        return drill::IsAdditionPosition(position)
                   //: A position of test 3, as the pupil sees it.
                   ? Text(RADIKSA_TEXT("class", "dvejetainė sudėtis"))
                   //: A position of test 3, as the pupil sees it.
                   : Text(RADIKSA_TEXT("class", "dvejetainė daugyba"));
    const drill::BaseWords* words = drill::WordsAtPosition(position);
    if (!words) return {"", "%1", {std::to_string(position)}};
    // The results grid's own words, marked in the drill's texts.
    return {i18n::kDrill, (test == 2 ? words->convertedFrom : words->convertedTo).data(), {}};
}

std::vector<HardProblem> HardProblems(const std::vector<TestRow>& tests) {
    std::array<std::array<HardProblem, drill::kPositions>, kTestKinds> all{};
    std::array<std::array<int, drill::kPositions>, kTestKinds> repetitions{};
    for (const TestRow& test : tests) {
        if (!IsKind(test.test)) continue;
        for (const ProblemRow& problem : test.problems) {
            if (problem.position < 1 || problem.position > drill::kPositions) continue;
            const bool repeated = problem.attempts > 1;
            if (!problem.checked && !repeated) continue;  // left before its first answer
            HardProblem& hard = all[test.test - 1][problem.position - 1];
            ++hard.judged;
            if (repeated || !problem.right) ++hard.firstWrong;
            repetitions[test.test - 1][problem.position - 1] += std::max(0, problem.attempts - 1);
        }
    }
    std::vector<HardProblem> problems;
    for (int k = 0; k < kTestKinds; ++k)
        for (int p = 0; p < drill::kPositions; ++p) {
            HardProblem hard = all[k][p];
            if (hard.judged == 0) continue;
            hard.test = k + 1;
            hard.position = p + 1;
            hard.wrongShare = static_cast<double>(hard.firstWrong) / hard.judged;
            hard.meanRepetitions = static_cast<double>(repetitions[k][p]) / hard.judged;
            problems.push_back(hard);
        }
    return problems;
}

Mistakes CountMistakes(const std::vector<TestRow>& tests) {
    Mistakes mistakes;
    const auto& kinds = MistakeKindTexts();
    for (int i = 0; i < kMistakeKinds; ++i) mistakes.classWide[i].kind = kinds[i].kind;
    std::vector<const TestRow*> ordered;
    for (const TestRow& test : tests) ordered.push_back(&test);
    std::sort(ordered.begin(), ordered.end(), Earlier);
    for (const TestRow* test : ordered) {
        for (const ProblemRow& problem : test->problems) {
            if (!problem.checked || problem.right || problem.givenAnswer == problem.expectedAnswer) continue;
            const MistakeKind kind = ClassifyMistake(test->test, problem.position, problem.problem,
                                                     problem.expectedAnswer, problem.givenAnswer);
            const int i = static_cast<int>(kind);
            MistakeCount& count = mistakes.classWide[i];
            ++count.count;
            if (static_cast<int>(count.examples.size()) < kExamplesPerKind)
                count.examples.push_back({test->login, test->test, problem.position, problem.problem,
                                          problem.expectedAnswer, problem.givenAnswer});
            auto& own = mistakes.perPupil[test->login];
            ++own[i];
        }
    }
    return mistakes;
}

GradeCounts GradeDistribution(const std::vector<TestRow>& tests) {
    GradeCounts counts{};
    for (const TestRow& test : tests)
        if (test.completed && test.grade && IsKind(test.test) && *test.grade >= 1 && *test.grade <= 10)
            ++counts[test.test - 1][*test.grade - 1];
    return counts;
}

std::vector<const TestRow*> TestsOf(const std::vector<TestRow>& tests, const std::string& login) {
    std::vector<const TestRow*> own;
    for (const TestRow& test : tests)
        if (test.login == login) own.push_back(&test);
    std::sort(own.begin(), own.end(), Earlier);
    return own;
}

ShownTest ShowTest(const TestRow& test) {
    drill::DrillState state;
    state.TestKind = test.test;
    std::array<const ProblemRow*, drill::kTableSlots + 1> at{};
    for (const ProblemRow& problem : test.problems) {
        const int p = problem.position;
        if (p < 1 || p > drill::kPositions) continue;
        at[p] = &problem;
        state.ShownNumbers[p] = problem.problem;
        if (test.test == drill::kBinaryArithmeticTest) {
            const std::string op = drill::OperatorText(p);
            const auto split = problem.problem.find(op);
            if (split != std::string::npos) {
                state.ShownNumbers[p] = problem.problem.substr(0, split);
                state.SecondOperands[p] = problem.problem.substr(split + op.size());
            }
        }
        state.ExpectedAnswers[p] = problem.expectedAnswer;
        state.GivenAnswers[p] = problem.checked ? problem.givenAnswer : std::string();
        state.Attempts[p] = problem.attempts;
    }
    ShownTest shown;
    shown.completed = test.completed;
    shown.grid = drill::ShowResults(state);
    for (int r = 1; r <= drill::kPositions; ++r) {
        if (at[r]) {
            ++shown.presented;
            if (at[r]->checked) continue;
            shown.grid.cells[r][shown.grid.answerColumn].clear();
            shown.grid.answers[r] = {"", "%1", {""}};
            continue;
        }
        for (int c = 1; c < drill::kGridColumns; ++c) shown.grid.cells[r][c].clear();
        shown.grid.answers[r] = {"", "%1", {""}};
    }
    // The grade the pupil saw, as it was recorded; the grade line writes a count below 1 as 1.
    if (test.completed && test.grade)
        shown.grid.gradeLine = drill::GradeLine(*test.grade == 1 ? 0 : *test.grade);
    else
        shown.grid.gradeLine = {"", "%1", {""}};
    return shown;
}

Table OverviewTable(const std::vector<PupilSummary>& pupils) {
    Table table;
    // clang-format off
    table.headings = {
        //: A column of the class's table: the pupil's full name.
        Text(RADIKSA_TEXT("class", "Mokinys")),
        //: A column of the class's table: the pupil's login.
        Text(RADIKSA_TEXT("class", "Prisijungimas")),
        //: A column of the class's table: the mark of a pupil who needs help.
        Text(RADIKSA_TEXT("class", "Reikia pagalbos")),
    };
    // clang-format on
    for (int k = 1; k <= kTestKinds; ++k)
        //: A column of the class's table: tests of a kind (1, 2, 3) finished in the period.
        table.headings.push_back({kContext, RADIKSA_TEXT("class", "Baigta %1 t."), {std::to_string(k)}});
    for (int k = 1; k <= kTestKinds; ++k)
        //: A column of the class's table: the last grade of the tests of a kind.
        table.headings.push_back({kContext, RADIKSA_TEXT("class", "Pask. pažymys %1 t."), {std::to_string(k)}});
    for (int k = 1; k <= kTestKinds; ++k)
        //: A column of the class's table: the mean grade of the tests of a kind.
        table.headings.push_back({kContext, RADIKSA_TEXT("class", "Vidurkis %1 t."), {std::to_string(k)}});
    //: A column of the class's table: tests left unfinished.
    table.headings.push_back(Text(RADIKSA_TEXT("class", "Nutraukta")));
    //: A column of the class's table: problems repeated ("Kartoti").
    table.headings.push_back(Text(RADIKSA_TEXT("class", "Kartojimai")));
    //: A column of the class's table: when the pupil's last test ended.
    table.headings.push_back(Text(RADIKSA_TEXT("class", "Paskutinį kartą")));

    for (const PupilSummary& pupil : pupils) {
        std::vector<Cell> row{DataCell(pupil.name), DataCell(pupil.login),
                              //: The mark of a pupil who needs help, in the class's table.
                              pupil.needsHelp ? TextCell(kContext, RADIKSA_TEXT("class", "Taip")) : DataCell("")};
        for (int k = 0; k < kTestKinds; ++k) row.push_back(NumberCell(pupil.finished[k]));
        for (int k = 0; k < kTestKinds; ++k)
            row.push_back(NumberCell(pupil.lastGrade[k] ? std::optional<double>(*pupil.lastGrade[k]) : std::nullopt));
        for (int k = 0; k < kTestKinds; ++k) row.push_back(NumberCell(pupil.meanGrade[k], 1));
        row.push_back(NumberCell(pupil.abandoned));
        row.push_back(NumberCell(pupil.repetitions));
        row.push_back(DataCell(pupil.lastActivity ? TimeCell(pupil.lastActivity) : std::string()));
        table.rows.push_back(std::move(row));
    }
    return table;
}

Table HardProblemsTable(const std::vector<HardProblem>& problems) {
    Table table;
    // clang-format off
    table.headings = {
        //: A column of the hard problems: the test.
        Text(RADIKSA_TEXT("class", "Testas")),
        //: A column of the hard problems: the problem's position, 1-10.
        Text(RADIKSA_TEXT("class", "Uždavinys")),
        //: A column of the hard problems: what the position asks, as the pupil sees it named.
        Text(RADIKSA_TEXT("class", "Kas")),
        //: A column of the hard problems: how many times it was answered first.
        Text(RADIKSA_TEXT("class", "Pateikta")),
        //: A column of the hard problems: how many first answers were wrong.
        Text(RADIKSA_TEXT("class", "Klaidingai iš pirmo karto")),
        //: A column of the hard problems: the share of wrong first answers, in per cent.
        Text(RADIKSA_TEXT("class", "Klaidų dalis, %")),
        //: A column of the hard problems: repetitions per presentation.
        Text(RADIKSA_TEXT("class", "Kartojimų vidurkis")),
    };
    // clang-format on
    for (const HardProblem& hard : problems)
        table.rows.push_back({MessageCell(TestName(hard.test)), NumberCell(hard.position),
                              MessageCell(PositionName(hard.test, hard.position)), NumberCell(hard.judged),
                              NumberCell(hard.firstWrong), NumberCell(hard.wrongShare * 100, 0),
                              NumberCell(hard.meanRepetitions, 2)});
    return table;
}

namespace {

Cell ExampleCell(const std::vector<MistakeExample>& examples, std::size_t i) {
    if (i >= examples.size()) return DataCell("");
    const MistakeExample& e = examples[i];
    //: An example of a kind of mistake: %1 the login, %2 the test, %3 the position, %4 the
    //: problem, %5 the pupil's answer, %6 the right one.
    return MessageCell({kContext,
                        RADIKSA_TEXT("class", "%1, %2 t. %3 užd.: %4 → %5 (turi būti %6)"),
                        {e.login, std::to_string(e.test), std::to_string(e.position), e.problem, e.given, e.expected}});
}

}  // namespace

Table MistakesTable(const Mistakes& mistakes) {
    Table table;
    // clang-format off
    table.headings = {
        //: A column of the mistakes: the kind of mistake.
        Text(RADIKSA_TEXT("class", "Klaidos rūšis")),
        //: A column of the mistakes: how many wrong answers are of the kind.
        Text(RADIKSA_TEXT("class", "Kiek")),
        //: A column of the mistakes: an example of the kind.
        Text(RADIKSA_TEXT("class", "Pavyzdys")),
        //: A column of the mistakes: another example of the kind.
        Text(RADIKSA_TEXT("class", "Kitas pavyzdys")),
        //: A column of the mistakes: what the kind of mistake is.
        Text(RADIKSA_TEXT("class", "Kas tai")),
    };
    // clang-format on
    for (const MistakeCount& count : mistakes.classWide) {
        const MistakeKindText& text = TextOf(count.kind);
        table.rows.push_back({TextCell(kContext, text.name), NumberCell(count.count), ExampleCell(count.examples, 0),
                              ExampleCell(count.examples, 1), TextCell(kContext, text.definition)});
    }
    return table;
}

Table PupilMistakesTable(const Mistakes& mistakes, const std::vector<PupilSummary>& pupils) {
    Table table;
    table.headings = {Text(RADIKSA_TEXT("class", "Mokinys"))};
    for (const MistakeKindText& kind : MistakeKindTexts()) table.headings.push_back(Text(kind.name));
    for (const PupilSummary& pupil : pupils) {
        std::vector<Cell> row{DataCell(pupil.name)};
        const auto own = mistakes.perPupil.find(pupil.login);
        for (int i = 0; i < kMistakeKinds; ++i)
            row.push_back(NumberCell(own == mistakes.perPupil.end() ? 0 : own->second[i]));
        table.rows.push_back(std::move(row));
    }
    return table;
}

Table GradesTable(const GradeCounts& grades) {
    Table table;
    //: A column of the grades' table: the grade, 1-10.
    table.headings = {Text(RADIKSA_TEXT("class", "Pažymys"))};
    for (int k = 1; k <= kTestKinds; ++k) table.headings.push_back(TestName(k));
    for (int g = 1; g <= 10; ++g) {
        std::vector<Cell> row{NumberCell(g)};
        for (int k = 0; k < kTestKinds; ++k) row.push_back(NumberCell(grades[k][g - 1]));
        table.rows.push_back(std::move(row));
    }
    return table;
}

Table PupilTestsTable(const std::vector<const TestRow*>& tests) {
    Table table;
    // clang-format off
    table.headings = {
        //: A column of a pupil's tests: when the test ended.
        Text(RADIKSA_TEXT("class", "Data")),
        Text(RADIKSA_TEXT("class", "Testas")),
        //: A column of a pupil's tests: the mode.
        Text(RADIKSA_TEXT("class", "Režimas")),
        Text(RADIKSA_TEXT("class", "Pažymys")),
        //: A column of a pupil's tests: finished or abandoned.
        Text(RADIKSA_TEXT("class", "Baigtas")),
    };
    // clang-format on
    for (const TestRow* test : tests)
        table.rows.push_back({DataCell(TimeCell(test->finishedAt)), MessageCell(TestName(test->test)),
                              MessageCell(ModeName(test->mode)),
                              NumberCell(test->grade ? std::optional<double>(*test->grade) : std::nullopt),
                              test->completed
                                  //: A test the pupil finished.
                                  ? TextCell(kContext, RADIKSA_TEXT("class", "baigtas"))
                                  //: A test the pupil left by closing the window.
                                  : TextCell(kContext, RADIKSA_TEXT("class", "nutrauktas"))});
    return table;
}

Table PupilGradesTable(const std::vector<const TestRow*>& tests) {
    Table table;
    table.headings = {Text(RADIKSA_TEXT("class", "Data")), Text(RADIKSA_TEXT("class", "Testas")),
                      Text(RADIKSA_TEXT("class", "Pažymys"))};
    for (const TestRow* test : tests)
        if (test->completed && test->grade)
            table.rows.push_back(
                {DataCell(TimeCell(test->finishedAt)), MessageCell(TestName(test->test)), NumberCell(*test->grade)});
    return table;
}

}  // namespace classview
