// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class/Filter.h"

namespace classview {

namespace {

// localtime_r fills a tm of our own, where localtime would hand back storage shared by all
// callers.
std::tm Local(std::time_t when) {
    std::tm tm{};
    localtime_r(&when, &tm);
    return tm;
}

// Midnight of the local day `days` after the day of `tm`.
std::time_t Midnight(std::tm tm, int days = 0) {
    // A day outside the month is fine, since mktime carries it over: 32 January becomes 1
    // February. Counting days rather than 86400 seconds also holds on the 23 and 25 hour days of a
    // clock change.
    tm.tm_mday += days;
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    // The flag copied from `tm` belongs to another moment; -1 has mktime work out summer time for
    // this midnight.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

}  // namespace

TimeBounds BoundsOf(Period period, std::time_t now, std::time_t lessonStart, std::time_t rangeFrom,
                    std::time_t rangeTo) {
    const std::tm today = Local(now);
    switch (period) {
        case Period::kLesson: return {lessonStart, std::nullopt};
        case Period::kToday: return {Midnight(today), Midnight(today, 1)};
        case Period::kThisWeek: {
            // tm_wday is 0 on Sunday, so Wednesday gives (3 + 6) % 7 = 2 days back and Sunday 6.
            const int sinceMonday = (today.tm_wday + 6) % 7;
            return {Midnight(today, -sinceMonday), Midnight(today, 7 - sinceMonday)};
        }
        case Period::kThisMonth: {
            std::tm first = today;
            // Set before the month is raised: 31 January plus a month would otherwise run on into
            // March. In December tm_mon becomes 12, which mktime reads as next January.
            first.tm_mday = 1;
            std::tm next = first;
            next.tm_mon += 1;
            return {Midnight(first), Midnight(next)};
        }
        // `until` is excluded, so the midnight after the last day keeps that whole day in.
        case Period::kRange: return {Midnight(Local(rangeFrom)), Midnight(Local(rangeTo), 1)};
        case Period::kAll: break;
    }
    return {};
}

bool Passes(const Filter& filter, const TestRow& test) {
    if (filter.period.from && test.finishedAt < *filter.period.from) return false;
    if (filter.period.until && test.finishedAt >= *filter.period.until) return false;
    if (filter.test != 0 && test.test != filter.test) return false;
    if (!filter.mode.empty() && test.mode != filter.mode) return false;
    if (filter.logins && !filter.logins->count(test.login)) return false;
    return true;
}

std::vector<TestRow> Filtered(const std::vector<TestRow>& tests, const Filter& filter) {
    std::vector<TestRow> kept;
    for (const TestRow& test : tests)
        if (Passes(filter, test)) kept.push_back(test);
    return kept;
}

}  // namespace classview
