// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/DateTime.h"

#include <array>
#include <string_view>

namespace records {

namespace {

// Each form as a pattern: Y the year, M D h m s two digits each, z the offset as +hh:mm;
// anything else stands for itself.
constexpr std::array<std::string_view, 3> kPatterns{
    "Y-M-DTh:m:sz",  // kIso8601
    "Y-M-D h:m",     // kSheet
    "Y-M-D-h-m",     // kFileName
};

// 0..99 as two digits.
void AppendTwoDigits(std::string& out, long n) {
    // The remainder keeps this to one digit, so a number above 99 would lose its hundreds; a
    // negative one would not come out as digits.
    out += static_cast<char>('0' + n / 10 % 10);
    out += static_cast<char>('0' + n % 10);
}

// The moment of a clock reading at its offset.
std::time_t MomentOf(const LocalTime& t) {
    std::tm clock{};
    clock.tm_year = t.year - 1900;
    clock.tm_mon = t.month - 1;
    clock.tm_mday = t.day;
    clock.tm_hour = t.hour;
    clock.tm_min = t.minute;
    clock.tm_sec = t.second;
    // timegm takes the fields as UTC, so the offset is subtracted afterwards: 10:30:05 at +02:00
    // is first read as 10:30:05 UTC, and taking off 7200 seconds gives 08:30:05 UTC. timegm also
    // carries fields that are out of range into the next larger ones instead of refusing them,
    // which ParseIsoLocalTime relies on to detect impossible dates.
    return timegm(&clock) - t.utcOffsetSeconds;
}

}  // namespace

LocalTime TimeAtOffset(std::time_t when, long utcOffsetSeconds) {
    // The inverse of MomentOf: the moment is moved by the offset, so that breaking it down as UTC
    // gives the reading of the clock at that offset, whatever time zone the machine has.
    const std::time_t shifted = when + utcOffsetSeconds;
    std::tm clock{};
    gmtime_r(&shifted, &clock);
    return {clock.tm_year + 1900, clock.tm_mon + 1, clock.tm_mday,   clock.tm_hour,
            clock.tm_min,         clock.tm_sec,     utcOffsetSeconds};
}

LocalTime LocalTimeAt(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    // tm_gmtoff is the offset in force at this very moment, summer time included, so two moments
    // of one year can carry different offsets.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,  local.tm_hour,
            local.tm_min,         local.tm_sec,     local.tm_gmtoff};
}

std::string TimeText(const LocalTime& t, TimeForm form) {
    std::string out;
    // The form's number is the index into kPatterns, so the patterns must stay in the order of
    // TimeForm's enumerators, with one for each.
    for (const char c : kPatterns[static_cast<std::size_t>(form)]) {
        switch (c) {
            case 'Y': {
                // Four digits at least: a year below 1000 too reads back.
                const std::string year = std::to_string(t.year < 0 ? -t.year : t.year);
                // The sign is written before the padding, so that the zeros stand between it and
                // the digits: -5 becomes -0005.
                if (t.year < 0) out += '-';
                out.append(year.size() < 4 ? 4 - year.size() : 0, '0');
                out += year;
                break;
            }
            case 'M': AppendTwoDigits(out, t.month); break;
            case 'D': AppendTwoDigits(out, t.day); break;
            case 'h': AppendTwoDigits(out, t.hour); break;
            case 'm': AppendTwoDigits(out, t.minute); break;
            case 's': AppendTwoDigits(out, t.second); break;
            case 'z': {
                // The sign is taken off first, since division and remainder of a negative offset
                // would give negative parts. An offset of -12600 becomes 12600, that is 3 hours
                // and 1800 seconds, written as -03:30.
                const long offset = t.utcOffsetSeconds < 0 ? -t.utcOffsetSeconds : t.utcOffsetSeconds;
                out += t.utcOffsetSeconds < 0 ? '-' : '+';
                AppendTwoDigits(out, offset / 3600);
                out += ':';
                AppendTwoDigits(out, offset % 3600 / 60);
                // Seconds appear only when there are some: 6076 gives +01:41:16, while 7200 gives
                // +02:00. The parser accepts the longer form under the same condition.
                if (offset % 60 != 0) {
                    out += ':';
                    AppendTwoDigits(out, offset % 60);
                }
                break;
            }
            default: out += c;
        }
    }
    return out;
}

std::string TimeText(std::time_t when, TimeForm form) { return TimeText(LocalTimeAt(when), form); }

std::optional<LocalTime> ParseIsoLocalTime(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS+HH:MM, or +HH:MM:SS for an offset of seconds.
    const bool offsetSeconds = text.size() == 28;
    // The length is tested before any character is looked at, which keeps every fixed index within
    // the text; index 25 is read only for the 28-character form.
    if ((text.size() != 25 && !offsetSeconds) || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || (text[19] != '+' && text[19] != '-') || text[22] != ':' ||
        (offsetSeconds && text[25] != ':'))
        return std::nullopt;
    // Reads a fixed run of digits. Signs and blanks are refused, and with at most four digits the
    // value cannot overflow an int.
    const auto field = [&](std::size_t at, std::size_t length) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto year = field(0, 4), month = field(5, 2), day = field(8, 2), hour = field(11, 2), minute = field(14, 2),
               second = field(17, 2), offsetHours = field(20, 2), offsetMinutes = field(23, 2),
               offsetSecond = offsetSeconds ? field(26, 2) : std::optional<int>(0);
    if (!year || !month || !day || !hour || !minute || !second || !offsetHours || !offsetMinutes || !offsetSecond)
        return std::nullopt;
    // An offset such as +01:60 would be written back as +02:00, and one ending in :00 seconds
    // would be written back without them, so both are refused to keep reading and writing exact
    // inverses.
    if (*offsetMinutes > 59 || *offsetSecond > 59 || (offsetSeconds && *offsetSecond == 0)) return std::nullopt;
    const long offset = (*offsetHours * 3600L + *offsetMinutes * 60L + *offsetSecond) * (text[19] == '-' ? -1 : 1);
    if (offset == 0 && text[19] == '-') return std::nullopt;  // TimeText writes +00:00
    const LocalTime read{*year, *month, *day, *hour, *minute, *second, offset};
    // A reading the calendar has: the 31st of February or a 60th second would come back as
    // another.
    const LocalTime back = TimeAtOffset(MomentOf(read), offset);
    // 2026-02-31 comes back as 2026-03-03, so its month and day differ and it is refused. The
    // offset needs no comparison, because TimeAtOffset returns the one it was given.
    if (back.year != read.year || back.month != read.month || back.day != read.day || back.hour != read.hour ||
        back.minute != read.minute || back.second != read.second)
        return std::nullopt;
    return read;
}

std::optional<std::time_t> ParseIsoTime(std::string_view text) {
    const std::optional<LocalTime> read = ParseIsoLocalTime(text);
    if (!read) return std::nullopt;
    return MomentOf(*read);
}

}  // namespace records
