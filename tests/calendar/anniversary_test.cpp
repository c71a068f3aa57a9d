#include <gtest/gtest.h>

#include <cstdint>

#include <ormalith/anniversary.hpp>
#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/solar.hpp>

namespace ormalith {
namespace {

enum class Rule { birthday, yahrzeit };

struct AnniversaryCase {
    Rule rule;
    CalendarDate event;
    std::int32_t year;
    CalendarDate hebrew;     // the anniversary's Hebrew date
    CalendarDate gregorian;  // {0,0,0} where only the Hebrew date is known
};

// In these years: 5756, 5759 and 5760 have a 30-day Cheshvan, 5757 and 5761 a 29-day Kislev,
// 5755, 5757 and 5760 are leap years.
const AnniversaryCase anniversary_cases[] = {
    // Cheshvan 30, when the first anniversary year has no Cheshvan 30: the last day of Cheshvan.
    {Rule::yahrzeit, {8, 30, 5756}, 5758, {8, 29, 5758}, {11, 29, 1997}},
    {Rule::yahrzeit, {8, 30, 5756}, 5760, {8, 30, 5760}, {11, 9, 1999}},
    // Cheshvan 30 kept when the first anniversary has it; counts on when a later year lacks it.
    {Rule::yahrzeit, {8, 30, 5759}, 5760, {8, 30, 5760}, {0, 0, 0}},
    {Rule::yahrzeit, {8, 30, 5759}, 5761, {9, 1, 5761}, {11, 28, 2000}},
    // Kislev 30, when the first anniversary year has a short Kislev: the last day of Kislev.
    {Rule::yahrzeit, {9, 30, 5756}, 5757, {9, 29, 5757}, {12, 10, 1996}},
    {Rule::yahrzeit, {9, 30, 5756}, 5759, {9, 30, 5759}, {12, 19, 1998}},
    {Rule::yahrzeit, {9, 30, 5758}, 5761, {10, 1, 5761}, {12, 27, 2000}},
    // Adar-I 30 becomes Shevat 30 in a common year.
    {Rule::yahrzeit, {12, 30, 5755}, 5756, {11, 30, 5756}, {2, 20, 1996}},
    {Rule::yahrzeit, {12, 30, 5755}, 5757, {12, 30, 5757}, {3, 9, 1997}},
    // Adar-II goes to the last month of the year.
    {Rule::yahrzeit, {13, 5, 5755}, 5756, {12, 5, 5756}, {2, 25, 1996}},
    {Rule::yahrzeit, {13, 5, 5755}, 5757, {13, 5, 5757}, {3, 14, 1997}},
    // Adar of a common year stays in month 12 (Adar-I) for a yahrzeit ...
    {Rule::yahrzeit, {12, 10, 5756}, 5757, {12, 10, 5757}, {2, 17, 1997}},
    // ... and moves to the last month (Adar-II) for a birthday.
    {Rule::birthday, {12, 10, 5756}, 5757, {13, 10, 5757}, {3, 19, 1997}},
    {Rule::birthday, {12, 10, 5756}, 5758, {12, 10, 5758}, {3, 8, 1998}},
    {Rule::birthday, {12, 5, 5755}, 5756, {12, 5, 5756}, {0, 0, 0}},
    {Rule::birthday, {12, 5, 5755}, 5757, {12, 5, 5757}, {2, 12, 1997}},
    // A 30th day that the year lacks counts on to the 1st of the next month.
    {Rule::birthday, {12, 30, 5755}, 5756, {1, 1, 5756}, {3, 21, 1996}},
    {Rule::birthday, {13, 5, 5755}, 5756, {12, 5, 5756}, {0, 0, 0}},
    {Rule::birthday, {8, 30, 5759}, 5761, {9, 1, 5761}, {11, 28, 2000}},
};

TEST(Anniversaries, BirthdayAndYahrzeitRules) {
    for (const AnniversaryCase& c : anniversary_cases) {
        const DayNumber n = c.rule == Rule::birthday ? birthday_day_number(c.event, c.year)
                                                     : yahrzeit_day_number(c.event, c.year);
        const char* rule = c.rule == Rule::birthday ? "birthday " : "yahrzeit ";
        EXPECT_EQ(hebrew_from_day_number(n), c.hebrew)
            << rule << c.event.month << "-" << c.event.day << "-" << c.event.year << " in "
            << c.year;
        if (c.gregorian.year != 0) {
            EXPECT_EQ(gregorian_from_day_number(n), c.gregorian)
                << rule << c.event.month << "-" << c.event.day << "-" << c.event.year << " in "
                << c.year;
        }
    }
}

}  // namespace
}  // namespace ormalith
