// The Hebrew conversions against their reference forms (reference_calendar.hpp): the new-year
// day counts of every year where they are computed without checks, every day of the years
// that hold Gregorian 01-01-0001 to 12-31-9999, unusual dates into day numbers, and a sample up
// to the top of the 32-bit range, where both must fail with the overflow failure at the same
// day; and the forms the compiler evaluates against those of the run time.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/hebrew_arithmetic.hpp>
#include <ormalith/detail/solar.hpp>

#include "calendar/equivalence_support.hpp"
#include "calendar/reference_calendar.hpp"

namespace ormalith {
namespace {

constexpr std::int32_t int_max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int_min = std::numeric_limits<std::int32_t>::min();

// The new-year counts decide everything else: compared for every year of +-5 million years
// (beyond those the checked arithmetic is used unchanged), and around the years where the
// count leaves 32 bits.
TEST(HebrewEquivalence, NewYearDayCountsOfEveryYear) {
    FailureBudget budget;
    for (std::int32_t year = -5'000'100; year <= 5'000'100; ++year) {
        if (hebrew_elapsed_days(year) != reference::hebrew_elapsed_days(year)) {
            ADD_FAILURE() << year << ": " << hebrew_elapsed_days(year) << ", expected "
                          << reference::hebrew_elapsed_days(year);
            if (budget.exhausted()) {
                return;
            }
        }
    }
    for (std::int32_t year : {5'814'000, 5'815'000, 5'816'000, -5'815'000, -5'816'000, int_max,
                              int_max - 1, int_min, int_min + 1}) {
        for (std::int32_t step = -600; step <= 600; ++step) {
            const std::int64_t y = std::int64_t{year} + step;
            if (y < int_min || y > int_max) {
                continue;
            }
            const auto year32 = static_cast<std::int32_t>(y);
            EXPECT_EQ(outcome_of([&] { return hebrew_elapsed_days(year32); }),
                      outcome_of([&] { return reference::hebrew_elapsed_days(year32); }))
                << year32;
            EXPECT_EQ(outcome_of([&] { return hebrew_year_length(year32); }),
                      outcome_of([&] { return reference::hebrew_year_length(year32); }))
                << year32;
        }
    }
}

// A year's months as the reference arithmetic sees them: the day numbers of the first and last
// day of each month, of 1 Tishri of the year and the next, and of 1 Nisan.
struct ReferenceYear {
    std::int32_t year;
    DayNumber new_year, next_new_year, nisan;
    std::array<DayNumber, 14> first{}, last{};
    std::array<std::int32_t, 14> length{};

    explicit ReferenceYear(std::int32_t y)
        : year(y),
          new_year(reference::day_number_from_hebrew(7, 1, y)),
          next_new_year(reference::day_number_from_hebrew(7, 1, y + 1)),
          nisan(reference::day_number_from_hebrew(1, 1, y)) {
        for (std::int32_t month = 1; month <= 13; ++month) {
            length[month] = reference::hebrew_month_length(month, y);
            first[month] = reference::day_number_from_hebrew(month, 1, y);
            last[month] = reference::day_number_from_hebrew(month, length[month], y);
        }
    }

    // What the reference search returns for a day of this year: months from Tishri before
    // 1 Nisan, else from Nisan, up to the first whose last day is not before the day.
    CalendarDate search_result(DayNumber n) const {
        std::int32_t month = n < nisan ? 7 : 1;
        while (month <= 13 && n > last[month]) {
            ++month;
        }
        return CalendarDate{month, n - first[month] + 1, year};
    }
};

// Where the reference search for day n starts: it never goes back from there.
std::int32_t search_start(DayNumber n) {
    return whole_quotient(CheckedInt(n) + hebrew_day_count_offset, 366);
}

// Checks the fast result for day n against what the reference search decides, from the
// boundaries of the fast result's year alone.
void expect_search_result(DayNumber n, const CalendarDate& date) {
    ASSERT_LE(search_start(n), date.year) << n;
    const ReferenceYear year(date.year);
    ASSERT_LE(year.new_year, n) << n;
    ASSERT_LT(n, year.next_new_year) << n;
    ASSERT_EQ(date, year.search_result(n)) << n;
}

// Every day from day 1 (10-18-3761) to Gregorian 12-31-9999, in order, both ways: the day
// number of each date of each year, one more than the day before with the weekday after it,
// and the date of each day number; the months have the reference's lengths. The years'
// boundaries come from the reference day-number arithmetic; the reference search itself runs on
// every 61st day.
TEST(HebrewEquivalence, EveryDayFromDayOneToTheYear9999BothWays) {
    const DayNumber last_day = reference::day_number_from_gregorian(12, 31, 9999);
    FailureBudget budget;
    DayNumber previous = 0;  // the day before day 1
    for (std::int32_t y = 3761; reference::day_number_from_hebrew(7, 1, y) <= last_day; ++y) {
        const ReferenceYear year(y);
        ASSERT_EQ(year.next_new_year, year.last[6] + 1) << y;
        const std::int32_t months = reference::hebrew_months_in_year(y);
        for (std::int32_t step = 0; step < months; ++step) {
            const std::int32_t month = step + 7 <= months ? step + 7 : step + 7 - months;
            for (std::int32_t day = 1; day <= year.length[month]; ++day) {
                const DayNumber n = year.first[month] + day - 1;
                if (n < 1 || n > last_day) {
                    continue;
                }
                const CalendarDate date{month, day, y};
                const DayNumber fast_day = day_number_from_hebrew(month, day, y);
                bool same = hebrew_from_day_number(n) == date && year.search_result(n) == date &&
                            fast_day == n && search_start(n) <= y && n == previous + 1 &&
                            weekday_of(fast_day) == (weekday_of(previous) + 1) % 7;
                previous = n;
                if (n % 61 == 0) {
                    same = same && reference::hebrew_from_day_number(n) == date &&
                           reference::day_number_from_hebrew(month, day, y) == n;
                }
                if (!same) {
                    ADD_FAILURE() << "day " << n << ": " << hebrew_from_day_number(n)
                                  << ", expected " << date;
                    if (budget.exhausted()) {
                        return;
                    }
                }
            }
        }
        // The lengths of each month as the validation asks for them, months 0 to 14 included.
        for (std::int32_t month = 0; month <= 14; ++month) {
            ASSERT_EQ(hebrew_month_length(month, y), reference::hebrew_month_length(month, y))
                << month << " " << y;
        }
        ASSERT_EQ(hebrew_year_length(y), reference::hebrew_year_length(y)) << y;
    }
}

// Dates as typed or as the anniversary rules form them: months outside the year, which count
// on into later months, days outside the month, years before the count and far beyond, and
// days and years where the count leaves 32 bits.
TEST(HebrewEquivalence, UnusualDatesIntoDayNumbers) {
    const std::int32_t years[] = {int_min,   -5'815'460, -100000,   -1,      0,         1,
                                  3760,      3761,       5755,      5757,    9999,      13760,
                                  4'999'999, 5'000'000,  5'000'001, 5815800, 5'815'900, int_max};
    const std::int32_t days[] = {
        int_min, int_min + 1373427, int_min + 1373428, -99,    -9, 0, 1, 29, 30, 31,
        99,      int_max - 2100000, int_max - 400,     int_max};
    FailureBudget budget;
    for (std::int32_t y : years) {
        for (std::int32_t d : days) {
            for (std::int32_t m = -12; m <= 120; ++m) {
                const auto fast = outcome_of([&] { return day_number_from_hebrew(m, d, y); });
                const auto reference_result =
                    outcome_of([&] { return reference::day_number_from_hebrew(m, d, y); });
                if (fast != reference_result) {
                    ADD_FAILURE() << m << "-" << d << "-" << y << ": " << fast << ", expected "
                                  << reference_result;
                    if (budget.exhausted()) {
                        return;
                    }
                }
            }
        }
    }
    // Where the day and the month lengths together just reach the 32-bit limit.
    for (std::int32_t m : {1, 7, 8, 13, 20}) {
        for (std::int32_t d = int_max - 3000; d <= int_max - 2000; ++d) {
            ASSERT_EQ(outcome_of([&] { return day_number_from_hebrew(m, d, 5785); }),
                      outcome_of([&] { return reference::day_number_from_hebrew(m, d, 5785); }))
                << m << "-" << d;
        }
        for (std::int32_t d = int_min + 1373000; d <= int_min + 1373500; ++d) {
            ASSERT_EQ(outcome_of([&] { return day_number_from_hebrew(m, d, 1); }),
                      outcome_of([&] { return reference::day_number_from_hebrew(m, d, 1); }))
                << m << "-" << d;
        }
    }
}

// From day 1 to the top of the 32-bit range: every 9973rd day, and the days around the new
// year and 1 Nisan of a sample of years, decided from the years' boundaries; the reference
// search itself on days spread over the range. At the top, the first day whose conversion
// overflows is the same.
TEST(HebrewEquivalence, SampleUpToTheTopOfTheRange) {
    // The last year whose 1 Tishri the reference arithmetic can count.
    std::int32_t low = 13760;
    std::int32_t high = 6'000'000;
    while (high - low > 1) {
        const std::int32_t middle = low + (high - low) / 2;
        (outcome_of([&] { return reference::day_number_from_hebrew(7, 1, middle); }).result
             ? low
             : high) = middle;
    }
    const DayNumber last_convertible = std::min(reference::day_number_from_hebrew(7, 1, low) - 1,
                                                int_max - hebrew_day_count_offset);

    for (DayNumber n = 1; n <= last_convertible - 9973; n += 9973) {
        ASSERT_NO_FATAL_FAILURE(expect_search_result(n, hebrew_from_day_number(n)));
    }
    for (std::int32_t y = 3762; y < low; y += 997) {
        const DayNumber new_year = reference::day_number_from_hebrew(7, 1, y);
        const DayNumber nisan = reference::day_number_from_hebrew(1, 1, y);
        for (DayNumber n : {new_year - 1, new_year, nisan - 1, nisan}) {
            ASSERT_NO_FATAL_FAILURE(expect_search_result(n, hebrew_from_day_number(n)));
        }
        for (std::int32_t month = -1; month <= 14; ++month) {
            ASSERT_EQ(day_number_from_hebrew(month, 1, y),
                      reference::day_number_from_hebrew(month, 1, y))
                << month << " " << y;
        }
    }
    for (DayNumber n = last_convertible - 400; n <= last_convertible; ++n) {
        ASSERT_NO_FATAL_FAILURE(expect_search_result(n, hebrew_from_day_number(n)));
    }
    for (DayNumber n : {DayNumber{3652060}, DayNumber{500000000}, DayNumber{1999999999},
                        DayNumber{2000000001}, last_convertible - 1, last_convertible}) {
        EXPECT_EQ(hebrew_from_day_number(n), reference::hebrew_from_day_number(n)) << n;
    }
    for (DayNumber n = last_convertible + 1; n <= last_convertible + 3; ++n) {
        EXPECT_FALSE(outcome_of([&] { return reference::hebrew_from_day_number(n); }).result) << n;
        EXPECT_FALSE(outcome_of([&] { return hebrew_from_day_number(n); }).result) << n;
    }
    for (DayNumber n : {int_max - hebrew_day_count_offset + 1, int_max}) {
        EXPECT_FALSE(outcome_of([&] { return hebrew_from_day_number(n); }).result) << n;
    }
}

// The forms the compiler evaluates, which reckon every new year instead of looking it up in
// the table, called at run time.
CalendarDate reckoned_date(DayNumber n) {
    return hebrew_arithmetic::date_from_new_years(
        n, hebrew_arithmetic::ReckonedNewYears{},
        hebrew_arithmetic::date_in_year_from_month_starts);
}

DayNumber reckoned_day_number(std::int32_t month, std::int32_t day, std::int32_t year) {
    return hebrew_arithmetic::day_number(month, day, year, hebrew_arithmetic::ReckonedNewYears{});
}

// They give the days of the run time: every day from some years before day 1 to Gregorian
// 12-31-9999 both ways, the lengths of the years and months of the table's years and beyond,
// and near the top of the range the same dates and the same first overflow.
TEST(HebrewEquivalence, CompileTimeFormsGiveTheDaysOfTheRunTime) {
    const DayNumber last_day = day_number_from_gregorian(12, 31, 9999);
    FailureBudget budget;
    for (DayNumber n = -2000; n <= last_day; ++n) {
        const CalendarDate date = hebrew_from_day_number(n);
        if (reckoned_date(n) != date || reckoned_day_number(date.month, date.day, date.year) != n) {
            ADD_FAILURE() << "day " << n << ": " << reckoned_date(n) << ", expected " << date;
            if (budget.exhausted()) {
                return;
            }
        }
    }
    for (std::int32_t year = 3600; year <= 14100; ++year) {
        const hebrew_arithmetic::ReckonedNewYears reckoned;
        ASSERT_EQ(hebrew_arithmetic::elapsed_days(year, reckoned), hebrew_elapsed_days(year));
        ASSERT_EQ(hebrew_arithmetic::year_length(year, reckoned), hebrew_year_length(year));
        for (std::int32_t month = -1; month <= 14; ++month) {
            ASSERT_EQ(reckoned_day_number(month, 30, year), day_number_from_hebrew(month, 30, year))
                << month << " " << year;
        }
    }
    for (DayNumber n : {int_max - hebrew_day_count_offset - 2, int_max - hebrew_day_count_offset,
                        int_max - hebrew_day_count_offset + 1, int_max}) {
        const auto run_time = outcome_of([&] { return hebrew_from_day_number(n); });
        const auto compile_time = outcome_of([&] { return reckoned_date(n); });
        EXPECT_EQ(compile_time.result, run_time.result) << n;
    }
    for (DayNumber n = 2146109800; n <= 2146110000; ++n) {
        const auto run_time = outcome_of([&] { return hebrew_from_day_number(n); });
        const auto compile_time = outcome_of([&] { return reckoned_date(n); });
        ASSERT_EQ(compile_time.result, run_time.result) << n;
    }
}

// Before day 1 nothing is converted out of a day number; the searches still find the real
// date for a few centuries before it, and there both agree.
TEST(HebrewEquivalence, DaysBeforeDayOne) {
    for (DayNumber n = -400000; n <= 0; n += 37) {
        ASSERT_EQ(hebrew_from_day_number(n), reference::hebrew_from_day_number(n)) << n;
    }
}

}  // namespace
}  // namespace ormalith
