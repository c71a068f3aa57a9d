#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include <ormalith/checked_int.hpp>
#include <ormalith/runtime_failure.hpp>
#include <ormalith/solar.hpp>

namespace ormalith {
namespace {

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
        bool gregorian;
        std::int32_t month, day, year;
        DayNumber day_number;
        const char* weekday;
    };
    const Case cases[] = {
        {true, 1, 1, 1, 1, " (Monday)"},
        {false, 1, 3, 1, 1, " (Monday)"},
        {false, 1, 1, 1, -1, " (Saturday)"},
        {true, 10, 15, 1582, 577736, " (Friday)"},
        {false, 10, 5, 1582, 577736, " (Friday)"},
        {true, 1, 1, 2000, 730120, " (Saturday)"},
        {true, 3, 14, 1995, 728366, " (Tuesday)"},
        {false, 3, 1, 1995, 728366, " (Tuesday)"},
        {true, 12, 31, 1, 365, " (Monday)"},
        {true, 1, 1, 2, 366, " (Tuesday)"},
        {true, 12, 31, 0, 0, " (Sunday)"},
        {true, 2, 30, 1995, 728354, " (Thursday)"},  // counts on into March
        {true, 3, 2, 1995, 728354, " (Thursday)"},
    };
    for (const Case& c : cases) {
        DayNumber n = c.gregorian ? day_number_from_gregorian(c.month, c.day, c.year)
                                  : day_number_from_julian(c.month, c.day, c.year);
        EXPECT_EQ(n, c.day_number)
            << (c.gregorian ? "Gregorian " : "Julian ") << c.month << "-" << c.day << "-" << c.year;
        EXPECT_EQ(weekday_suffix(n), c.weekday) << n;
    }
}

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
    const Case cases[] = {{1900, 28, 29}, {2000, 29, 29}, {1996, 29, 29},
                          {1997, 28, 28}, {2100, 28, 29}, {0, 29, 29}};
    for (const Case& c : cases) {
        EXPECT_EQ(gregorian_month_length(2, c.year), c.gregorian_days) << c.year;
        EXPECT_EQ(julian_month_length(2, c.year), c.julian_days) << c.year;
    }
    EXPECT_EQ(gregorian_month_length(4, 1997), 30);
    EXPECT_EQ(gregorian_month_length(12, 1997), 31);
    EXPECT_EQ(gregorian_month_length(13, 1997), 30);
    EXPECT_EQ(julian_month_length(0, 1997), 30);
}

// Walks every date from 01-01-0001 to 12-31-9999 in order: each date's day number is one more
// than the last, converts back to the same date, and its weekday moves on by one.
template <typename MonthLength, typename ToDayNumber, typename FromDayNumber>
void walk_every_day(CalendarDate first, MonthLength length, ToDayNumber to_day,
                    FromDayNumber from_day) {
    DayNumber expected = to_day(first.month, first.day, first.year);
    std::int32_t weekday = weekday_of(expected);
    std::int64_t failures = 0;
    for (std::int32_t year = first.year; year <= 9999; ++year) {
        for (std::int32_t month = year == first.year ? first.month : 1; month <= 12; ++month) {
            const std::int32_t first_day =
                (year == first.year && month == first.month) ? first.day : 1;
            for (std::int32_t day = first_day; day <= length(month, year); ++day) {
                CalendarDate date{month, day, year};
                if (to_day(month, day, year) != expected || from_day(expected) != date ||
                    weekday_of(expected) != weekday) {
                    ADD_FAILURE() << month << "-" << day << "-" << year << " at day " << expected;
                    if (++failures > 10) {
                        return;
                    }
                }
                ++expected;
                weekday = (weekday + 1) % 7;
            }
        }
    }
}

TEST(SolarCalendars, GregorianRoundTripOverEveryDayToTheYear9999) {
    walk_every_day({1, 1, 1}, gregorian_month_length, day_number_from_gregorian,
                   gregorian_from_day_number);
    EXPECT_EQ(day_number_from_gregorian(12, 31, 9999), 3652059);
}

TEST(SolarCalendars, JulianRoundTripOverEveryDayToTheYear9999) {
    walk_every_day({1, 3, 1}, julian_month_length, day_number_from_julian, julian_from_day_number);
}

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

}  // namespace
}  // namespace ormalith
