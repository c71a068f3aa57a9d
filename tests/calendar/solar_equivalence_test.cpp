// The Gregorian and Julian conversions against their reference forward searches
// (reference_calendar.hpp): every day of the years 1 to 9999, the days before day 1 that the
// searches handle, unusual months and days, and a sample up to the top of the 32-bit range,
// where both must fail with the overflow failure at the same day.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include <ormalith/detail/solar.hpp>

#include "calendar/equivalence_support.hpp"
#include "calendar/reference_calendar.hpp"

namespace ormalith {
namespace {

constexpr DayNumber max_day = std::numeric_limits<DayNumber>::max();

struct SolarCalendar {
    const char* name;
    DayNumber (*to_day)(std::int32_t, std::int32_t, std::int32_t);
    CalendarDate (*from_day)(DayNumber);
    std::int32_t (*month_length)(std::int32_t, std::int32_t);
    DayNumber (*reference_to_day)(std::int32_t, std::int32_t, std::int32_t);
    CalendarDate (*reference_from_day)(DayNumber);
    std::int32_t (*reference_month_length)(std::int32_t, std::int32_t);
    // The first year the search considers for a day: it never goes back from there.
    std::int32_t (*search_start)(DayNumber);
};

const SolarCalendar gregorian{"Gregorian",
                              day_number_from_gregorian,
                              gregorian_from_day_number,
                              gregorian_month_length,
                              reference::day_number_from_gregorian,
                              reference::gregorian_from_day_number,
                              reference::gregorian_month_length,
                              [](DayNumber d) { return whole_quotient(d, 366); }};
const SolarCalendar julian{"Julian",
                           day_number_from_julian,
                           julian_from_day_number,
                           julian_month_length,
                           reference::day_number_from_julian,
                           reference::julian_from_day_number,
                           reference::julian_month_length,
                           [](DayNumber d) { return whole_quotient(CheckedInt(d) + 2, 366); }};

void PrintTo(const SolarCalendar& calendar, std::ostream* out) {
    *out << calendar.name;
}

class SolarEquivalence : public testing::TestWithParam<SolarCalendar> {};

// What the reference search returns for day d, decided from the day numbers of year and month
// boundaries alone (cheap even where the search itself takes thousands of steps): the year
// whose January 1 is at most d and whose next January 1 is beyond it, reached from the
// search's start; then the first month whose last day is not before d.
void expect_search_result(const SolarCalendar& calendar, DayNumber d, const CalendarDate& date) {
    const std::int32_t y = date.year;
    ASSERT_LE(calendar.search_start(d), y) << d;
    ASSERT_LE(calendar.reference_to_day(1, 1, y), d) << d;
    ASSERT_GT(calendar.reference_to_day(1, 1, y + 1), d) << d;
    for (std::int32_t month = 1; month < date.month; ++month) {
        ASSERT_GT(d, calendar.reference_to_day(month, calendar.reference_month_length(month, y), y))
            << d;
    }
    ASSERT_LE(
        d, calendar.reference_to_day(date.month, calendar.reference_month_length(date.month, y), y))
        << d;
    ASSERT_EQ(date.day, d - calendar.reference_to_day(date.month, 1, y) + 1) << d;
}

// Every day of the years 1 to 9999 in order, both ways: each date's day number is one more than
// the last, converts back to the same date, and its weekday moves on by one; the months have
// the reference's lengths, and the month boundaries come from the reference day-number
// arithmetic; the reference search itself runs on every 7th day.
TEST_P(SolarEquivalence, EveryDayOfTheYears1To9999BothWays) {
    const SolarCalendar& calendar = GetParam();
    FailureBudget budget;
    DayNumber d = calendar.reference_to_day(1, 1, 1);
    std::int32_t weekday = weekday_of(d);
    for (std::int32_t year = 1; year <= 9999; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            ASSERT_EQ(calendar.reference_to_day(month, 1, year), d) << month << "-1-" << year;
            const std::int32_t length = calendar.reference_month_length(month, year);
            ASSERT_EQ(calendar.month_length(month, year), length) << month << "-" << year;
            for (std::int32_t day = 1; day <= length; ++day, ++d, weekday = (weekday + 1) % 7) {
                const CalendarDate date{month, day, year};
                const CalendarDate fast = calendar.from_day(d);
                const DayNumber fast_day = calendar.to_day(month, day, year);
                bool same = fast == date && fast_day == d && weekday_of(d) == weekday;
                if (d % 7 == 0) {
                    same = same && calendar.reference_from_day(d) == date;
                }
                if (!same) {
                    ADD_FAILURE() << calendar.name << " day " << d << ": " << fast << " / "
                                  << fast_day << ", expected " << date;
                    if (budget.exhausted()) {
                        return;
                    }
                }
            }
        }
    }
    EXPECT_EQ(d - 1, calendar.reference_to_day(12, 31, 9999));
}

// Before day 1 only year 0 is ever converted (the holiday list of the year 1 looks at
// December of the year 0). The searches find the real date there and for some centuries
// before; those centuries are compared in full.
TEST_P(SolarEquivalence, DaysBeforeDayOne) {
    const SolarCalendar& calendar = GetParam();
    FailureBudget budget;
    for (DayNumber d = -146097; d <= 0; ++d) {
        if (calendar.from_day(d) != calendar.reference_from_day(d)) {
            ADD_FAILURE() << calendar.name << " day " << d << ": " << calendar.from_day(d)
                          << ", expected " << calendar.reference_from_day(d);
            if (budget.exhausted()) {
                return;
            }
        }
    }
    EXPECT_EQ(gregorian_from_day_number(-22), (CalendarDate{12, 9, 0}));
}

// Dates as typed: months and days outside the calendar, which count on into later months,
// negative years, and years and days where the count leaves 32 bits.
TEST_P(SolarEquivalence, UnusualDatesIntoDayNumbers) {
    const SolarCalendar& calendar = GetParam();
    const std::int32_t int_max = std::numeric_limits<std::int32_t>::max();
    const std::int32_t int_min = std::numeric_limits<std::int32_t>::min();
    const std::int32_t years[] = {int_min,   -5881000,  -100000, -401,    -1,      0,
                                  1,         1582,      1900,    2000,    9999,    4'999'999,
                                  5'000'000, 5'000'001, 5879610, 5879611, 5883517, int_max};
    const std::int32_t days[] = {
        int_min, int_min + 1000, -1'000'000, -999'999,       -99,           -9,     0, 1, 29, 31,
        99,      999'999,        1'000'000,  int_max - 1000, int_max - 400, int_max};
    FailureBudget budget;
    auto compare = [&](std::int32_t m, std::int32_t d, std::int32_t y) {
        const auto fast = outcome_of([&] { return calendar.to_day(m, d, y); });
        const auto reference_result =
            outcome_of([&] { return calendar.reference_to_day(m, d, y); });
        if (fast != reference_result) {
            ADD_FAILURE() << calendar.name << " " << m << "-" << d << "-" << y << ": " << fast
                          << ", expected " << reference_result;
            return !budget.exhausted();
        }
        return true;
    };
    for (std::int32_t y : years) {
        for (std::int32_t d : days) {
            for (std::int32_t m = -12; m <= 120; ++m) {
                if (!compare(m, d, y)) {
                    return;
                }
            }
        }
    }
    // Month sums that leave 32 bits by themselves.
    // Month sums that leave 32 bits by themselves (from the month 71582790), or with the day.
    const std::int32_t long_months[][2] = {{71582789, 0}, {71582789, 3}, {71582790, int_min}};
    for (const auto& [m, d] : long_months) {
        if (!compare(m, d, 1)) {
            return;
        }
    }
}

// From day 1 to the top of the 32-bit range: every 9973rd day, and the last and first days
// of a sample of years, decided from the year and month boundaries; the reference search
// itself on days spread over the range. At the top, the first day whose conversion overflows
// is the same.
TEST_P(SolarEquivalence, SampleUpToTheTopOfTheRange) {
    const SolarCalendar& calendar = GetParam();
    // The last year whose January 1 the reference arithmetic can count.
    std::int32_t low = 9999;
    std::int32_t high = 6000000;
    while (high - low > 1) {
        const std::int32_t middle = low + (high - low) / 2;
        (outcome_of([&] { return calendar.reference_to_day(1, 1, middle); }).result ? low : high) =
            middle;
    }
    const DayNumber last_convertible = calendar.reference_to_day(1, 1, low) - 1;

    for (DayNumber d = 1; d <= last_convertible - 9973; d += 9973) {
        ASSERT_NO_FATAL_FAILURE(expect_search_result(calendar, d, calendar.from_day(d)));
    }
    for (std::int32_t year = 2; year < low; year += 997) {
        const DayNumber first = calendar.reference_to_day(1, 1, year);
        for (DayNumber d : {first - 1, first}) {
            ASSERT_NO_FATAL_FAILURE(expect_search_result(calendar, d, calendar.from_day(d)));
        }
    }
    for (DayNumber d = last_convertible - 400; d <= last_convertible; ++d) {
        ASSERT_NO_FATAL_FAILURE(expect_search_result(calendar, d, calendar.from_day(d)));
    }
    for (DayNumber d : {DayNumber{3652060}, DayNumber{500000000}, DayNumber{1999999999},
                        DayNumber{2000000001}, last_convertible - 1, last_convertible}) {
        EXPECT_EQ(calendar.from_day(d), calendar.reference_from_day(d)) << d;
    }
    for (DayNumber d = last_convertible + 1; d <= last_convertible + 3; ++d) {
        EXPECT_FALSE(outcome_of([&] { return calendar.reference_from_day(d); }).result) << d;
        EXPECT_FALSE(outcome_of([&] { return calendar.from_day(d); }).result) << d;
    }
    for (DayNumber d : {max_day - 1, max_day}) {
        EXPECT_FALSE(outcome_of([&] { return calendar.from_day(d); }).result) << d;
    }
}

INSTANTIATE_TEST_SUITE_P(BothSolarCalendars, SolarEquivalence, testing::Values(gregorian, julian),
                         [](const testing::TestParamInfo<SolarCalendar>& param_info) {
                             return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace ormalith
