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
    out += static_cast<char>('0' + n / 10 % 10);
    out += static_cast<char>('0' + n % 10);
}

}  // namespace

LocalTime LocalTimeAt(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,  local.tm_hour,
            local.tm_min,         local.tm_sec,     local.tm_gmtoff};
}

std::string TimeText(const LocalTime& t, TimeForm form) {
    std::string out;
    for (const char c : kPatterns[static_cast<std::size_t>(form)]) {
        switch (c) {
            case 'Y': out += std::to_string(t.year); break;
            case 'M': AppendTwoDigits(out, t.month); break;
            case 'D': AppendTwoDigits(out, t.day); break;
            case 'h': AppendTwoDigits(out, t.hour); break;
            case 'm': AppendTwoDigits(out, t.minute); break;
            case 's': AppendTwoDigits(out, t.second); break;
            case 'z': {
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

}  // namespace records
