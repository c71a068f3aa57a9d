// The table of new years, worked out while the program is compiled, against the arithmetic it
// is built from and against the reference checked reckoning, for every year it holds; and the
// conversions at both edges of the table, where they pass from the table to the arithmetic.

#include <gtest/gtest.h>

#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/hebrew_new_year.hpp>

#include "calendar/equivalence_support.hpp"
#include "calendar/reference_calendar.hpp"

namespace ormalith {
namespace {

using hebrew_new_year::first_year;
using hebrew_new_year::last_year;
using hebrew_new_year::table;

TEST(HebrewNewYearTable, EveryYearEqualsTheArithmeticAndTheReferenceReckoning) {
    FailureBudget budget;
    for (std::int32_t year = first_year; year <= last_year; ++year) {
        const std::int32_t looked_up = table.of(year);
        if (looked_up != hebrew_new_year::day_count(year) ||
            looked_up != reference::hebrew_elapsed_days(year)) {
            ADD_FAILURE() << year << ": " << looked_up << ", expected "
                          << reference::hebrew_elapsed_days(year);
            if (budget.exhausted()) {
                return;
            }
        }
    }
}

TEST(HebrewNewYearTable, ConversionsAcrossTheEdgesOfTheTable) {
    for (std::int32_t edge : {first_year, last_year}) {
        for (std::int32_t year = edge - 3; year <= edge + 3; ++year) {
            EXPECT_EQ(hebrew_elapsed_days(year), reference::hebrew_elapsed_days(year)) << year;
            EXPECT_EQ(hebrew_year_length(year), reference::hebrew_year_length(year)) << year;
            for (std::int32_t month = 1; month <= 13; ++month) {
                EXPECT_EQ(hebrew_month_length(month, year),
                          reference::hebrew_month_length(month, year))
                    << month << " " << year;
                for (std::int32_t day : {1, 29, 30}) {
                    EXPECT_EQ(day_number_from_hebrew(month, day, year),
                              reference::day_number_from_hebrew(month, day, year))
                        << month << "-" << day << "-" << year;
                }
            }
            // Every day of the year out of its day number.
            const DayNumber new_year = reference::day_number_from_hebrew(7, 1, year);
            const DayNumber next_new_year = reference::day_number_from_hebrew(7, 1, year + 1);
            for (DayNumber n = new_year; n < next_new_year; ++n) {
                if (n >= 1) {
                    ASSERT_EQ(hebrew_from_day_number(n), reference::hebrew_from_day_number(n)) << n;
                }
            }
        }
    }
}

}  // namespace
}  // namespace ormalith
