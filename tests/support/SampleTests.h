// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Tests as the outbox keeps them, made up for the outbox's and the sender's tests and
// benchmarks: finished ones with a grade, and ones left at a position. Each keeps the drill's
// rules, as the school's server checks them: the problems are real ones with their right
// answers, and the verdicts, the count and the grade follow from the answers.

#include <string>

#include "delivery/TestColumns.h"
#include "delivery/TestId.h"
#include "drill/Results.h"
#include "drill/TestRecord.h"
#include "support/ReferenceAnswers.h"

namespace testing_support {

// Test `number` of a made-up pupil: finished with a grade, or left after `reached` positions.
inline delivery::OutboxEntry SampleTest(int number, bool completed = true, int reached = 10) {
    delivery::OutboxEntry entry;
    entry.id = delivery::NewTestId();
    entry.who = {"lab-07", "ona", "Ona Onaitytė"};
    drill::TestRecord& t = entry.test;
    t.test = 1 + number % 3;
    t.testName = std::to_string(t.test) + " testas";
    t.mode = number % 2 ? drill::Mode::kControl : drill::Mode::kLearning;
    t.startedAt = 1797000000 + number * 600;
    t.endedAt = t.startedAt + 420;
    t.completed = completed;
    t.reachedPosition = completed ? 10 : reached;
    for (int p = 1; p <= t.reachedPosition; ++p) {
        drill::ProblemRecord problem;
        problem.position = p;
        const int n = 10 + p;
        problem.problem = t.test == 3   ? (p <= 5 ? "101 + 11" : "101 X 11")
                          : t.test == 1 ? std::to_string(n)
                                        : reference::InBase(n, reference::BaseOfPosition(p));
        problem.expectedAnswer = reference::Answer(t.test, p, problem.problem, "");
        if (t.test == 3) problem.expectedAnswer = p <= 5 ? "1000" : "1111";
        problem.checked = completed || p < t.reachedPosition;
        problem.givenAnswer = problem.checked ? (p % 4 == 0 ? "0" : problem.expectedAnswer) : "";
        problem.right = problem.checked && problem.givenAnswer == problem.expectedAnswer;
        problem.attempts = p == 3 ? 2 : 1;
        if (problem.right) ++t.rightAnswers;
        t.problems.push_back(problem);
    }
    if (completed) t.grade = drill::ShownGrade(t.rightAnswers);  // 11 presented: no penalty
    return entry;
}

}  // namespace testing_support
