/*
 * Checks the rounding division, the Gregorian and Julian conversions and the long date text
 * against literal values, then the conversions out of day numbers over millions of days. The
 * division comes first because the calendars rely on its rounding for years and days below 1. The
 * last test needs no second implementation: it uses the way back to a day number in the middle of
 * the range, and the 400-year cycle at the ends, where counting back may overflow.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include <ormalith/calendar_kind.hpp>
#include <ormalith/detail/checked_int.hpp>
#include <ormalith/detail/solar.hpp>
#include <ormalith/runtime_failure.hpp>

namespace ormalith {
namespace {

// C++ division rounds toward zero and would give -22 / 7 = -3, remainder -1. Here it is -4,
// remainder 6, so leap rules and weekdays work unchanged for negative years and days.
TEST(WholeQuotient, RoundsTowardMinusInfinityAndModuloStaysNonNegative) {
    struct Case {
        std::int32_t a, b, quotient, remainder;
    };
    const Case cases[] = {
        {7, 2, 3, 1},       {-7, 2, -4, 1},
        {-1, 4, -1, 3},     {0, 7, 0, 0},
        {-8, 4, -2, 0},     {-22, 7, -4, 6},
        {365, 366, 0, 365}, {std::numeric_limits<std::int32_t>::min(), 7, -306783379, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(whole_quotient(c.a, c.b), c.quotient) << c.a << " / " << c.b;
        EXPECT_EQ(modulo(c.a, c.b), c.remainder) << c.a << " MOD " << c.b;
    }
}

TEST(SolarCalendars, AnchorDatesHaveTheirDayNumbersAndWeekdays) {
    struct Case {
        CalendarKind calendar;
        std::int32_t month, day, year;
        DayNumber day_number;
        const char* weekday;
    };
    constexpr CalendarKind gregorian = CalendarKind::gregorian;
    constexpr CalendarKind julian = CalendarKind::julian;
    // The weekday follows from the day number modulo 7, with Monday as 1 and Sunday as 0: 728366
    // leaves 2, a Tuesday. Rows that share a number, such as 10-15-1582 Gregorian and 10-5-1582
    // Julian, are one day under two names.
    const Case cases[] = {
        {gregorian, 1, 1, 1, 1, " (Monday)"},
        {julian, 1, 3, 1, 1, " (Monday)"},
        {julian, 1, 1, 1, -1, " (Saturday)"},
        {gregorian, 10, 15, 1582, 577736, " (Friday)"},
        {julian, 10, 5, 1582, 577736, " (Friday)"},
        {gregorian, 1, 1, 2000, 730120, " (Saturday)"},
        {gregorian, 3, 14, 1995, 728366, " (Tuesday)"},
        {julian, 3, 1, 1995, 728366, " (Tuesday)"},
        {gregorian, 12, 31, 1, 365, " (Monday)"},
        {gregorian, 1, 1, 2, 366, " (Tuesday)"},
        {gregorian, 12, 31, 0, 0, " (Sunday)"},
        {gregorian, 2, 30, 1995, 728354, " (Thursday)"},  // counts on into March
        {gregorian, 3, 2, 1995, 728354, " (Thursday)"},
        {gregorian, 12, 31, 9999, 3652059, " (Friday)"},
    };
    for (const Case& c : cases) {
        const DayNumber n = day_number_from(c.calendar, CalendarDate{c.month, c.day, c.year});
        EXPECT_EQ(n, c.day_number)
            << static_cast<int>(c.calendar) << ": " << c.month << "-" << c.day << "-" << c.year;
        EXPECT_EQ(weekday_suffix(n), c.weekday) << n;
    }
}

// The year before 1 is the year 0, not -1: day 0 is its 31 December, and 22 days earlier is the
// 9th.
TEST(SolarCalendars, ConversionsOutOfDayNumbersIncludingYearZero) {
    EXPECT_EQ(gregorian_from_day_number(1), (CalendarDate{1, 1, 1}));
    EXPECT_EQ(julian_from_day_number(1), (CalendarDate{1, 3, 1}));
    EXPECT_EQ(gregorian_from_day_number(730120), (CalendarDate{1, 1, 2000}));
    EXPECT_EQ(julian_from_day_number(728366), (CalendarDate{3, 1, 1995}));
    EXPECT_EQ(gregorian_from_day_number(0), (CalendarDate{12, 31, 0}));
    EXPECT_EQ(gregorian_from_day_number(-22), (CalendarDate{12, 9, 0}));
}

TEST(SolarCalendars, FebruaryFollowsEachCalendarsLeapRule) {
    struct Case {
        std::int32_t year, gregorian_days, julian_days;
    };
    // 1900 and 2100 tell the rules apart, as they divide by 100 but not by 400. The year 0 is a
    // leap year in both calendars.
    const Case cases[] = {{1900, 28, 29}, {2000, 29, 29}, {1996, 29, 29},
                          {1997, 28, 28}, {2100, 28, 29}, {0, 29, 29}};
    for (const Case& c : cases) {
        EXPECT_EQ(gregorian_month_length(2, c.year), c.gregorian_days) << c.year;
        EXPECT_EQ(julian_month_length(2, c.year), c.julian_days) << c.year;
    }
    EXPECT_EQ(gregorian_month_length(4, 1997), 30);
    EXPECT_EQ(gregorian_month_length(12, 1997), 31);
    // Month numbers outside 1 to 12 have 30 days, which is what lets a date with such a month
    // count on instead of failing.
    EXPECT_EQ(gregorian_month_length(13, 1997), 30);
    EXPECT_EQ(julian_month_length(0, 1997), 30);
}

// The year is padded to four digits and not cut at five. A year of 0 or -1 leaves out the comma
// and the year together.
TEST(LongSolarDateText, NamesTheMonthAndWidensTheYear) {
    EXPECT_EQ(long_solar_date_text(1, 5, 325), "January 5, 0325");
    EXPECT_EQ(long_solar_date_text(12, 25, -1), "December 25");
    EXPECT_EQ(long_solar_date_text(12, 25, 0), "December 25");
    EXPECT_EQ(long_solar_date_text(3, 14, 1995), "March 14, 1995");
    EXPECT_EQ(long_solar_date_text(7, 4, 1), "July 4, 0001");
    EXPECT_EQ(long_solar_date_text(9, 30, 12345), "September 30, 12345");
}

TEST(LongSolarDateText, MonthOutsideTheYearIsFailure255) {
    for (std::int32_t month : {0, 13, -1}) {
        // The try block stands inside the loop, so one month wrongly accepted does not keep the
        // others from being tested.
        try {
            long_solar_date_text(month, 1, 1995);
            ADD_FAILURE() << "month " << month << " was accepted";
        } catch (const RuntimeFailure& failure) {
            EXPECT_EQ(failure.number(), failure_number::month_out_of_range);
        }
    }
}

TEST(SolarCalendars, DayNumbersBeyond32BitsAreAnArithmeticOverflow) {
    const std::int32_t huge_year = 99999999;
    // Both functions have the same signature, so one loop variable can hold either. 365 * 99999999
    // is about 36.5 thousand million, far beyond the 32-bit limit of about 2.1.
    for (auto convert : {day_number_from_gregorian, day_number_from_julian}) {
        try {
            convert(1, 1, huge_year);
            ADD_FAILURE() << "no overflow";
        } catch (const RuntimeFailure& failure) {
            EXPECT_EQ(failure.number(), failure_number::arithmetic_overflow);
        }
    }
    EXPECT_THROW(gregorian_from_day_number(std::numeric_limits<DayNumber>::max()), RuntimeFailure);
    // The last year whose days still fit is converted exactly.
    const DayNumber late = day_number_from_gregorian(12, 31, 5000000);
    EXPECT_EQ(gregorian_from_day_number(late), (CalendarDate{12, 31, 5000000}));
}

// The conversions out of day numbers over a wide range and at both ends of the 32-bit range.
// Every day of the years -10000 to 10000 gives a date with a real month and day that counts
// back to the same day number (which makes it the date of that day). Both calendars repeat
// every 400 years, 146097 Gregorian or 146100 Julian days: the day numbers at the bottom of the
// range and around the top, where counting back may overflow, give the date of the day a
// whole number of cycles later or earlier inside those years, moved by as many 400 years.
TEST(SolarCalendars, DatesOfDayNumbersOverAWideRangeAndAtTheEnds) {
    struct Calendar {
        const char* name;
        CalendarDate (*from_day)(DayNumber);
        DayNumber (*to_day)(std::int32_t, std::int32_t, std::int32_t);
        std::int32_t (*month_length)(std::int32_t, std::int32_t);
        // Kept in 64 bits, like the day counter of the second half, so that distances and products
        // near the ends of the 32-bit range do not wrap.
        std::int64_t cycle_days;
    };
    const Calendar calendars[] = {
        {"Gregorian", gregorian_from_day_number, day_number_from_gregorian, gregorian_month_length,
         146097},
        {"Julian", julian_from_day_number, day_number_from_julian, julian_month_length, 146100},
    };
    constexpr std::int64_t int_min = std::numeric_limits<DayNumber>::min();
    for (const Calendar& calendar : calendars) {
        const DayNumber first = calendar.to_day(1, 1, -10000);
        const DayNumber last = calendar.to_day(12, 31, 10000);
        for (DayNumber d = first; d <= last; ++d) {
            const CalendarDate date = calendar.from_day(d);
            // The month and day must be checked as well as the way back, because impossible dates
            // also have day numbers: 2-30-1995 and 3-2-1995 both count to 728354. Without these
            // checks a wrong date could pass.
            if (date.month < 1 || date.month > 12 || date.day < 1 ||
                date.day > calendar.month_length(date.month, date.year) ||
                calendar.to_day(date.month, date.day, date.year) != d) {
                // FAIL leaves the whole test, so after the first wrong day neither the ends nor a
                // calendar still to come is tried.
                FAIL() << calendar.name << " day " << d << ": " << date.month << "-" << date.day
                       << "-" << date.year;
            }
        }
        const std::int64_t ends[][2] = {
            {int_min, int_min + 2 * calendar.cycle_days},
            {near_the_top - 2 * calendar.cycle_days, near_the_top + 2 * calendar.cycle_days}};
        for (const auto& [from, to] : ends) {
            for (std::int64_t d = from; d < to; ++d) {
                // The day that many cycles away lies in the first cycle from the year -10000.
                const std::int64_t cycles = whole_quotient(d - first, calendar.cycle_days);
                // For the lowest Gregorian day number, -2147483648, first is -3652790 and cycles
                // is -14675. The day looked up is then -3510173, which lies less than one cycle
                // after first. The reduced day always fits DayNumber, which makes the cast
                // harmless.
                const CalendarDate inside =
                    calendar.from_day(static_cast<DayNumber>(d - cycles * calendar.cycle_days));
                // A whole number of cycles leaves month and day as they are and moves only the
                // year, in the example by 400 * -14675 = -5870000.
                const CalendarDate expected{inside.month, inside.day,
                                            inside.year + static_cast<std::int32_t>(400 * cycles)};
                const CalendarDate date = calendar.from_day(static_cast<DayNumber>(d));
                if (date != expected) {
                    FAIL() << calendar.name << " day " << d << ": " << date.month << "-" << date.day
                           << "-" << date.year << ", expected " << expected.month << "-"
                           << expected.day << "-" << expected.year;
                }
            }
        }
    }
}

}  // namespace
}  // namespace ormalith
