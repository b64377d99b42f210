// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A class made by the drill itself: pupils working through tests drawn by the drill's own
// generators and flows, answering wrong in known ways, each test recorded as the pupil's
// program records it. What each pupil was made to do is tallied here, by the maker, so that a
// report can be checked against it without asking the report's own rules.

#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "class/Mistakes.h"
#include "drill/Bases.h"
#include "drill/Flow.h"
#include "drill/Generators.h"
#include "drill/TestRecord.h"
#include "records/Csv.h"
#include "records/Journal.h"
#include "support/SeededDraws.h"

namespace testing_support {

using classview::MistakeKind;

// A wrong answer of a kind made from the problem; none when the problem cannot have that kind
// (a palindrome reversed, a base without letters in lowercase, a sum that needs no carry).
inline std::optional<std::string> WrongAnswer(MistakeKind kind, int test, int position, const std::string& shown,
                                              const std::string& second, const std::string& expected) {
    const auto binary = [](long v) {
        std::string t;
        for (; v > 0; v /= 2) t.insert(t.begin(), char('0' + v % 2));
        return t.empty() ? std::string("0") : t;
    };
    const auto value = [](const std::string& t) { return std::stol(t, nullptr, 2); };
    switch (kind) {
        case MistakeKind::kLowercaseLetter: {
            if (test != 1 || drill::BaseOfPosition(position) != 16) return std::nullopt;
            std::string lower = expected;
            bool letter = false;
            for (char& c : lower)
                if (c >= 'A' && c <= 'F') c = char(c - 'A' + 'a'), letter = true;
            if (!letter) return std::nullopt;
            return lower;
        }
        case MistakeKind::kReversedDigits: {
            const std::string reversed(expected.rbegin(), expected.rend());
            if (reversed == expected || reversed.front() == '0') return std::nullopt;
            return reversed;
        }
        case MistakeKind::kCopiedUnchanged:
            if (test != 2 || shown == expected) return std::nullopt;
            return shown;
        case MistakeKind::kSumWithoutCarries: {
            if (test != 3 || !drill::IsAdditionPosition(position)) return std::nullopt;
            const std::string x = binary(value(shown) ^ value(second));
            if (x == expected) return std::nullopt;
            return x;
        }
        case MistakeKind::kAddedNotMultiplied: {
            if (test != 3 || drill::IsAdditionPosition(position)) return std::nullopt;
            const std::string sum = binary(value(shown) + value(second));
            if (sum == expected) return std::nullopt;
            return sum;
        }
        case MistakeKind::kDigitNotInBase: return expected + "Z";
        case MistakeKind::kLeadingDigit: return "0" + expected;
        case MistakeKind::kOneDigitWrong: {
            std::string one = expected;
            char& last = one.back();
            last = last == '0' ? '1' : '0';
            if (one.size() > 1 && one == std::string(expected.rbegin(), expected.rend())) return std::nullopt;
            return one;
        }
        case MistakeKind::kOther: {
            // Two digits too many in front: no leading digit, no single one, nothing reversed.
            const std::string other = "11" + expected;
            if (other == shown || (test == 3 && (other == binary(value(shown) ^ value(second)) ||
                                                 other == binary(value(shown) + value(second)))))
                return std::nullopt;
            return other;
        }
    }
    return std::nullopt;
}

struct MadeTest {
    drill::TestRecord record;
    std::string login, fullName;
};

struct MadeClass {
    std::vector<MadeTest> tests;  // in the order they ended
    // What the maker made: wrong answers by kind, class-wide and per login.
    std::array<int, classview::kMistakeKinds> mistakes{};
    std::map<std::string, std::array<int, classview::kMistakeKinds>> mistakesOf;
    std::map<std::string, int> abandonedOf;
};

// `pupils` pupils "mokinys01".., each finishing `testsEach` tests and abandoning the last
// `abandonedOf(i)` more. Pupil i answers wrong at a rate that grows with i, in the kinds taken
// in turn, and repeats a wrong first answer at every third position.
inline MadeClass MakeClass(
    int pupils, int testsEach, unsigned seed, std::time_t start,
    int (*abandonedOf)(int) = [](int i) { return i % 7 == 3 ? 2 : 0; }) {
    MadeClass made;
    std::mt19937 engine(seed);
    SeededDraws draws(engine);
    std::time_t clock = start;
    int turn = 0;
    for (int i = 1; i <= pupils; ++i) {
        char login[24];
        std::snprintf(login, sizeof login, "mokinys%02d", i);
        const std::string fullName = "Mokinys " + std::to_string(i) + " Pavardenis";
        const int abandoned = abandonedOf(i);
        for (int t = 0; t < testsEach + abandoned; ++t) {
            const bool abandon = t >= testsEach;
            const int kind = 1 + (i + t) % 3;
            drill::DrillState s;
            const std::time_t begun = clock;
            drill::BeginTest(s, draws, kind);
            // An abandoned test closes while the problem at stopAt waits for its answer.
            const int stopAt = abandon ? 1 + (i + t) % 9 : 11;
            for (int p = 1; p < stopAt; ++p) {
                const bool wrong = static_cast<int>(engine() % 30) < i;
                std::string answer = s.ExpectedAnswers[p];
                MistakeKind madeKind = MistakeKind::kOther;
                for (int k = 0; wrong && k < classview::kMistakeKinds; ++k) {
                    const auto kindNow = static_cast<MistakeKind>((turn + k) % classview::kMistakeKinds);
                    if (const auto w = WrongAnswer(kindNow, kind, p, s.ShownNumbers[p], s.SecondOperands[p],
                                                   s.ExpectedAnswers[p])) {
                        answer = *w, madeKind = kindNow;
                        ++turn;
                        break;
                    }
                }
                if (answer != s.ExpectedAnswers[p] && p % 3 == 0) {
                    // A wrong first answer, then "Kartoti" and a new problem answered right.
                    drill::CheckAnswer(s, answer);
                    drill::RepeatProblem(s, draws);
                    answer = s.ExpectedAnswers[p];
                }
                drill::CheckAnswer(s, answer);
                if (answer != s.ExpectedAnswers[p]) {
                    ++made.mistakes[static_cast<int>(madeKind)];
                    ++made.mistakesOf[login][static_cast<int>(madeKind)];
                }
                drill::NextProblem(s, draws);
            }
            clock += 300;
            MadeTest test{{}, login, fullName};
            if (abandon) {
                test.record = drill::AbandonedTest(s, drill::Mode::kLearning, false, begun, clock);
                ++made.abandonedOf[login];
            } else {
                test.record =
                    drill::FinishedTest(s, t % 2 ? drill::Mode::kControl : drill::Mode::kLearning, begun, clock);
            }
            made.tests.push_back(std::move(test));
        }
    }
    return made;
}

// The class's tests as one journal, the way the pupil's program appends them.
inline std::string JournalOf(const MadeClass& made) {
    std::string csv = records::CsvRecord(records::JournalHeadings());
    for (const MadeTest& test : made.tests) csv += records::JournalCsv(records::JournalRows(test.record, test.login));
    return csv;
}

}  // namespace testing_support
