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
    // The tens are taken modulo 10 so that there are exactly two digits: 7 gives "07".
    out += static_cast<char>('0' + n / 10 % 10);
    out += static_cast<char>('0' + n % 10);
}

}  // namespace

LocalTime LocalTimeAt(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    // std::tm counts years from 1900 and months from 0; LocalTime holds both as they are written.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,  local.tm_hour,
            local.tm_min,         local.tm_sec,     local.tm_gmtoff};
}

std::string TimeText(const LocalTime& t, TimeForm form) {
    std::string out;
    // The form's value is the index into kPatterns, so the enumerators and the patterns must keep
    // the same order.
    for (const char c : kPatterns[static_cast<std::size_t>(form)]) {
        switch (c) {
            case 'Y': out += std::to_string(t.year); break;
            case 'M': AppendTwoDigits(out, t.month); break;
            case 'D': AppendTwoDigits(out, t.day); break;
            case 'h': AppendTwoDigits(out, t.hour); break;
            case 'm': AppendTwoDigits(out, t.minute); break;
            case 's': AppendTwoDigits(out, t.second); break;
            case 'z': {
                // The sign is taken off first, because a negative remainder would give characters
                // below '0'. An offset of -12600 becomes 12600, then 3 hours and 30 minutes:
                // "-03:30".
                const long offset = t.utcOffsetSeconds < 0 ? -t.utcOffsetSeconds : t.utcOffsetSeconds;
                out += t.utcOffsetSeconds < 0 ? '-' : '+';
                AppendTwoDigits(out, offset / 3600);
                out += ':';
                AppendTwoDigits(out, offset % 3600 / 60);
                break;
            }
            default: out += c;
        }
    }
    return out;
}

std::string TimeText(std::time_t when, TimeForm form) { return TimeText(LocalTimeAt(when), form); }

// Checks the length and separators, then the digits, then the ranges, and only then computes the
// moment. The length test must stay first, as the fixed positions read after it rely on 25
// characters.
std::optional<std::time_t> ParseIsoTime(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS+HH:MM
    if (text.size() != 25 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || (text[19] != '+' && text[19] != '-') || text[22] != ':')
        return std::nullopt;
    // Takes digits only, so a sign or a blank within a number makes the whole text fail. At most
    // four digits are read, which cannot overflow an int.
    const auto field = [&](std::size_t at, std::size_t length) -> std::optional<int> {
        for (std::size_t i = at; i < at + length; ++i)
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const auto year = field(0, 4), month = field(5, 2), day = field(8, 2), hour = field(11, 2), minute = field(14, 2),
               second = field(17, 2), offsetHours = field(20, 2), offsetMinutes = field(23, 2);
    if (!year || !month || !day || !hour || !minute || !second || !offsetHours || !offsetMinutes) return std::nullopt;
    // Second 60 is let through for a leap second; timegm carries it into the next minute.
    if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 || *second > 60 ||
        *offsetMinutes > 59)
        return std::nullopt;
    std::tm utc{};
    utc.tm_year = *year - 1900;
    utc.tm_mon = *month - 1;
    utc.tm_mday = *day;
    utc.tm_hour = *hour;
    utc.tm_min = *minute;
    utc.tm_sec = *second;
    const long offset = (*offsetHours * 3600L + *offsetMinutes * 60L) * (text[19] == '-' ? -1 : 1);
    // timegm reads the fields as UTC whatever the time zone of the machine, so the text's own
    // offset is taken away afterwards: 10:30:05+02:00 is 7200 seconds less, 08:30:05 UTC.
    return timegm(&utc) - offset;
}

}  // namespace records
