// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal's and the outbox's moments: any text ParseIsoTime reads is the one TimeText
// writes for what it read, and any moment TimeText writes, at any offset, of a year from 0 to
// 9999, reads back as itself.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "records/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<records::LocalTime> read = records::ParseIsoLocalTime(text)) {
        fuzz::Require(records::TimeText(*read, records::TimeForm::kIso8601) == text, "written back as it was read",
                      text);
        const std::optional<std::time_t> moment = records::ParseIsoTime(text);
        fuzz::Require(moment.has_value(), "a reading has its moment", text);
        fuzz::Require(records::TimeText(records::TimeAtOffset(*moment, read->utcOffsetSeconds),
                                        records::TimeForm::kIso8601) == text,
                      "the moment at the offset is the reading", text);
    }

    // The bytes as a moment and an offset (within a day either way), years 0 to 9999.
    if (size < 12) return 0;
    int64_t when = 0;
    int32_t offset = 0;
    std::memcpy(&when, data, sizeof when);
    std::memcpy(&offset, data + sizeof when, sizeof offset);
    constexpr int64_t kFirst = -62167219200;  // 0000-01-01T00:00:00Z
    constexpr int64_t kLast = 253402300799;   // 9999-12-31T23:59:59Z
    when = kFirst + static_cast<int64_t>(static_cast<uint64_t>(when) % static_cast<uint64_t>(kLast - kFirst + 1));
    offset %= 86400;
    const records::LocalTime local = records::TimeAtOffset(when, offset);
    if (local.year < 0 || local.year > 9999) return 0;
    const std::string written = records::TimeText(local, records::TimeForm::kIso8601);
    const std::optional<std::time_t> back = records::ParseIsoTime(written);
    fuzz::Require(back.has_value() && *back == when, "TimeText reads back as its moment", written);
    return 0;
}
