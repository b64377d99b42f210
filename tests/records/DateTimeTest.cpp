// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one way the records write a moment: the local clock read under a time zone, and the
// journal's, the sheet's and a file name's forms of it.

#include "records/DateTime.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

using records::LocalTime;
using records::TimeForm;

namespace {

// Checks that a moment is written in the right form, reads the right clock for the time zone in
// force, and can be read back. The first table formats ready-made local times, so no time zone
// matters there. The second sets TZ through a scoped guard before converting a time_t, because the
// zone is state of the whole process. The last tests use the machine's own zone and check the
// shape of the current time, the round trip through the parser and the texts it must refuse.
struct FormCase {
    LocalTime time;
    TimeForm form;
    const char* text;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.text; }

class TimeForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(TimeForms, WriteTheFieldsInTheirPlaces) {
    EXPECT_EQ(records::TimeText(GetParam().time, GetParam().form), GetParam().text);
}

constexpr LocalTime kMorning{2026, 12, 16, 10, 30, 5, 0};

// Changes only the offset and leaves the clock fields at 10:30:05, so the expected texts differ in
// their last six characters alone.
LocalTime WithOffset(long seconds) {
    LocalTime t = kMorning;
    t.utcOffsetSeconds = seconds;
    return t;
}

// The sign belongs to the whole offset: -12600 seconds is 3 hours 30 minutes behind, written
// -03:30. The shorter forms cut the seconds without rounding, so 10:30:59 gives 10:30, and they
// leave out the offset.
INSTANTIATE_TEST_SUITE_P(Table, TimeForms,
                         ::testing::Values(
                             // The journal's: ISO 8601 with the offset, whatever its sign and minutes.
                             FormCase{WithOffset(7200), TimeForm::kIso8601, "2026-12-16T10:30:05+02:00"},
                             FormCase{WithOffset(10800), TimeForm::kIso8601, "2026-12-16T10:30:05+03:00"},
                             FormCase{WithOffset(0), TimeForm::kIso8601, "2026-12-16T10:30:05+00:00"},
                             FormCase{WithOffset(-12600), TimeForm::kIso8601, "2026-12-16T10:30:05-03:30"},
                             FormCase{WithOffset(20700), TimeForm::kIso8601, "2026-12-16T10:30:05+05:45"},
                             FormCase{WithOffset(-36000), TimeForm::kIso8601, "2026-12-16T10:30:05-10:00"},
                             // The printed sheet's and a file name's: to the minute, seconds dropped.
                             FormCase{{2026, 12, 16, 10, 30, 59, 7200}, TimeForm::kSheet, "2026-12-16 10:30"},
                             FormCase{{2027, 1, 5, 9, 7, 59, 0}, TimeForm::kSheet, "2027-01-05 09:07"},
                             FormCase{{2030, 2, 28, 0, 0, 0, -3600}, TimeForm::kSheet, "2030-02-28 00:00"},
                             FormCase{{2026, 12, 16, 10, 30, 59, 7200}, TimeForm::kFileName, "2026-12-16-10-30"},
                             FormCase{{2027, 1, 5, 9, 7, 59, 0}, TimeForm::kFileName, "2027-01-05-09-07"},
                             FormCase{{2030, 2, 28, 0, 0, 0, -3600}, TimeForm::kFileName, "2030-02-28-00-00"}));

// Sets TZ for its lifetime, then puts the earlier one back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The value is copied into a string because the setenv below may invalidate the pointer
        // getenv returned.
        if (const char* was = std::getenv("TZ")) earlier_ = was;
        setenv("TZ", zone, 1);
        // The C library takes up the changed TZ here; localtime_r need not look at the variable by
        // itself.
        tzset();
    }
    ~TimeZone() {
        // An unset TZ must be unset again, since an empty value would mean UTC rather than the
        // system's default zone.
        if (earlier_)
            setenv("TZ", earlier_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // A copy would put the earlier zone back a second time, possibly while another guard is in
    // force.
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    // Empty when TZ was not set at all, which differs from being set to an empty string.
    std::optional<std::string> earlier_;
};

struct ZoneCase {
    const char* zone;  // POSIX TZ rules, which need no time zone database
    std::time_t when;
    const char* iso;
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.zone << " " << c.when; }

class LocalClock : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(LocalClock, ReadsTheMomentInTheTimeZone) {
    // The guard needs a name: an unnamed temporary would restore the earlier zone before the next
    // line converts the time.
    const TimeZone zone(GetParam().zone);
    EXPECT_EQ(records::TimeText(GetParam().when, TimeForm::kIso8601), GetParam().iso);
}

constexpr std::time_t kWinterMorning = 1797409805;  // 2026-12-16 08:30:05 UTC
constexpr std::time_t kSummerNight = 1782940500;    // 2026-07-01 21:15:00 UTC
// POSIX counts offsets west of UTC as positive, so EET-2 is two hours ahead. Summer time, one hour
// more by default, runs from the last Sunday of March at 03:00 to the last Sunday of October at
// 04:00.
constexpr const char* kVilnius = "EET-2EEST,M3.5.0/3,M10.5.0/4";

// With the signs turned round, 3:30 takes 21:15 back to 17:45, and -5:45 takes 08:30:05 on to
// 14:15:05.
INSTANTIATE_TEST_SUITE_P(Table, LocalClock,
                         ::testing::Values(ZoneCase{"UTC0", kWinterMorning, "2026-12-16T08:30:05+00:00"},
                                           ZoneCase{kVilnius, kWinterMorning, "2026-12-16T10:30:05+02:00"},
                                           // Summer time, and the next day already.
                                           ZoneCase{kVilnius, kSummerNight, "2026-07-02T00:15:00+03:00"},
                                           ZoneCase{"<-0330>3:30", kSummerNight, "2026-07-01T17:45:00-03:30"},
                                           ZoneCase{"<+0545>-5:45", kWinterMorning, "2026-12-16T14:15:05+05:45"}));

TEST(LocalClock, NowHasTheJournalsShape) {
    const std::string now = records::TimeText(std::time(nullptr), TimeForm::kIso8601);
    // Here d stands for a digit and ? for either sign, since the machine's zone is not known;
    // other characters must match exactly.
    const std::string shape = "dddd-dd-ddTdd:dd:dd?dd:dd";
    // Stops the test on a wrong length, because the loop below indexes the text by the shape's
    // positions.
    ASSERT_EQ(now.size(), shape.size()) << now;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char c = now[i];
        const bool fits = shape[i] == 'd'   ? c >= '0' && c <= '9'
                          : shape[i] == '?' ? c == '+' || c == '-'
                                            : c == shape[i];
        EXPECT_TRUE(fits) << now << " at " << i;
    }
}

TEST(IsoTimes, ReadBackExactlyWhatTheJournalWrites) {
    for (const std::time_t when : {std::time_t{0}, std::time_t{1797000000}, std::time(nullptr)}) {
        EXPECT_EQ(records::ParseIsoTime(records::TimeText(when, records::TimeForm::kIso8601)), when);
    }
    EXPECT_EQ(records::ParseIsoTime("2026-12-16T10:30:05+02:00"), records::ParseIsoTime("2026-12-16T08:30:05+00:00"));
    EXPECT_EQ(records::ParseIsoTime("2026-12-16T10:30:05-05:30"), records::ParseIsoTime("2026-12-16T16:00:05+00:00"));
    for (const char* bad : {"", "2026-12-16 10:30:05+02:00", "2026-13-16T10:30:05+02:00", "2026-12-16T10:30:05Z",
                            "2026-12-16T10:30:05+2:00", "2026-12-16T1a:30:05+02:00",
                            // what TimeText never writes: a day the month lacks, a 60th second,
                            // a negative zero, an offset's seconds of zero
                            "2026-02-29T10:30:05+02:00", "2026-12-16T10:30:60+02:00", "2026-12-16T10:30:05-00:00",
                            "2026-12-16T10:30:05+01:24:00"})
        EXPECT_FALSE(records::ParseIsoTime(bad)) << bad;
}

// A year below 1000 has four digits, and an offset of seconds (a local mean time) keeps them:
// both read back.
TEST(IsoTimes, AYearBelowAThousandAndAnOffsetOfSecondsReadBack) {
    struct Case {
        std::time_t when;
        long offset;
        const char* text;
    };
    for (const Case& c : {Case{-52416115200L, 0, "0309-01-01T00:00:00+00:00"},
                          Case{-52416115200L, 6076, "0309-01-01T01:41:16+01:41:16"},
                          Case{-2840140800L, -3600 - 61, "1879-12-31T22:58:59-01:01:01"},
                          Case{1797409805, 2 * 3600, "2026-12-16T10:30:05+02:00"}}) {
        const std::string text = records::TimeText(records::TimeAtOffset(c.when, c.offset), TimeForm::kIso8601);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(records::ParseIsoTime(text), c.when) << text;
    }
}

}  // namespace
