// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A test as data: what the journal, the results sheet and the class's outbox keep of a
// test, whether the pupil finished it or closed the window during it. Built from the
// drill's state alone, never from what the window shows.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drill/DrillState.h"
#include "drill/Results.h"

namespace drill {

// The mode of the run, numbered as the mode selector's items.
enum class Mode : int32_t { kLearning = 0, kControl = 1 };

// The mode's name in the records: "Mokomės" or "Kontrolinis". These are data, kept the same
// whatever language the window speaks, so that records can be compared.
std::string_view ModeName(Mode mode);

// What names a test for the pupil: its start button's caption and tooltip as shown.
struct TestTitle {
    const char* caption;  // "&1 testas"
    const char* tooltip;  // "(vertimas iš dešimtainės į kitas sistemas)", blanks as shown
};
// For kind 1, 2 or 3.
const TestTitle& TitleOfTest(int kind);

// A caption as it reads: "&1 testas" -> "1 testas"; "&&" stands for a literal "&".
std::string CaptionWithoutAccelerator(std::string_view caption);

struct ProblemRecord {
    int position = 0;            // 1..10
    std::string problem;         // as presented: "29", "101", or "101 + 11" in test 3
    std::string expectedAnswer;  // the correct answer
    bool checked = false;        // whether the pupil's answer to it was checked
    std::string givenAnswer;     // the checked answer; "" when not checked
    bool right = false;          // checked and exactly the expected answer
    int attempts = 0;            // how many times the position was presented
};

struct TestRecord {
    int test = 0;                 // 1, 2 or 3
    std::string testName;         // the caption without its accelerator: "1 testas"
    std::string testDescription;  // the tooltip without surrounding blanks
    Mode mode = Mode::kLearning;
    std::time_t startedAt = 0;
    std::time_t endedAt = 0;
    bool completed = false;               // all ten positions judged and the results shown
    int reachedPosition = 0;              // the position the test stopped at; 10 when completed
    int rightAnswers = 0;                 // checked answers that were right
    std::optional<int> grade;             // as the grade line shows it (1..10); none when abandoned
    std::vector<ProblemRecord> problems;  // positions 1..reachedPosition, in order
};

// A finished test, after ShowResults ran on `state`.
TestRecord FinishedTest(const DrillState& state, Mode mode, std::time_t startedAt, std::time_t endedAt);

// A test the window closed during, at position state.ProblemNo; `currentChecked` tells
// whether the answer at that position was checked (the window is showing a verdict).
TestRecord AbandonedTest(const DrillState& state, Mode mode, bool currentChecked, std::time_t startedAt,
                         std::time_t endedAt);

}  // namespace drill
