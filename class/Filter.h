// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which tests the teacher looks at: a period, a test kind, a mode and a class.

#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "class/TestRows.h"

namespace classview {

enum class Period {
    kLesson,  // since a time the teacher sets
    kToday,
    kThisWeek,  // since Monday
    kThisMonth,
    kRange,  // from one day to another, both included
    kAll,
};

struct TimeBounds {
    std::optional<std::time_t> from;   // included
    std::optional<std::time_t> until;  // excluded
    bool operator==(const TimeBounds&) const = default;
};

// The period's bounds on the local clock at `now`. lessonStart is the lesson's start, rangeFrom
// and rangeTo moments within the range's first and last days.
TimeBounds BoundsOf(Period period, std::time_t now, std::time_t lessonStart, std::time_t rangeFrom,
                    std::time_t rangeTo);

struct Filter {
    TimeBounds period;
    int test = 0;                                 // 0: every kind
    std::string mode;                             // "": both modes; else "Mokomės" or "Kontrolinis"
    std::optional<std::set<std::string>> logins;  // a class's logins; none: everybody
    bool operator==(const Filter&) const = default;
};

bool Passes(const Filter& filter, const TestRow& test);
std::vector<TestRow> Filtered(const std::vector<TestRow>& tests, const Filter& filter);

}  // namespace classview
