#pragma once

// The in-line judgements of a date (gregorian_in_line.hpp, hebrew_in_line.hpp) on dates beyond
// the years, months and days of their tables: each date gives the day number of the table of
// cases, which is the validation's.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include <ormalith/calendar_date.hpp>
#include <ormalith/calendar_kind.hpp>
#include <ormalith/detail/validate_date_text.hpp>
#include <ormalith/runtime_failure.hpp>

namespace ormalith::testing {

struct JudgedDate {
    std::int32_t month, day, year;
    DayNumber expected;  // -1 for the overflow failure
};

template <typename Judge>
void expect_judged_as_the_validation(Judge judge, CalendarKind kind,
                                     std::initializer_list<JudgedDate> cases) {
    for (const JudgedDate& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "-" + std::to_string(c.day) + "-" +
                     std::to_string(c.year));
        if (c.expected < 0) {
            EXPECT_THROW(judge(c.month, c.day, c.year), RuntimeFailure);
            continue;
        }
        EXPECT_EQ(judge(c.month, c.day, c.year), c.expected);
        // A negative month or day is the one place where the validation lets a date through.
        if (c.month >= 1 && c.day >= 1) {
            EXPECT_EQ(c.expected, valid_day_number(CalendarDate{c.month, c.day, c.year}, kind));
        }
    }
}

}  // namespace ormalith::testing
