// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one way the records tell a moment: the local clock's reading with its offset from UTC,
// written in one of a few fixed forms (the journal's, the printed sheet's, a file name's).

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace records {

// A moment on the local clock.
struct LocalTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    long utcOffsetSeconds = 0;  // east of UTC
};

// The moment on this machine's clock, as the time zone (TZ) has it.
LocalTime LocalTimeAt(std::time_t when);

// The moment on a clock `utcOffsetSeconds` east of UTC.
LocalTime TimeAtOffset(std::time_t when, long utcOffsetSeconds);

enum class TimeForm {
    // "2026-12-16T10:30:05+02:00": the journal's. The year has four digits (0800 for 800), and
    // an offset of whole minutes is written as +hh:mm, any other as +hh:mm:ss (the local mean
    // times of the years before time zones).
    kIso8601,
    kSheet,     // "2026-12-16 10:30": the printed results sheet's
    kFileName,  // "2026-12-16-10-30": a file's name
};

std::string TimeText(const LocalTime& time, TimeForm form);

// TimeText(LocalTimeAt(when), form).
std::string TimeText(std::time_t when, TimeForm form);

// "2026-12-16T10:30:05+02:00" back to its clock reading and offset, or to its moment: none
// when it is not exactly what TimeText writes for some moment (a day the month does not have,
// a 60th second, -00:00, +hh:mm:00), so that what it reads it would write back alike. A year
// past 9999 is not read.
std::optional<LocalTime> ParseIsoLocalTime(std::string_view text);
std::optional<std::time_t> ParseIsoTime(std::string_view text);

}  // namespace records
