/*
 * Pins the Hebrew conversions to literal dates, lengths and texts, so a wrong result shows here
 * without a second calculation to compare with. The tests build on one another: the leap rule and
 * the new-year days give the year lengths, these settle the two variable months, and day numbers
 * are summed from them. Gregorian dates and weekdays of the same day numbers serve as an
 * independent check.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/hebrew_text.hpp>
#include <ormalith/detail/solar.hpp>
#include <ormalith/runtime_failure.hpp>

namespace ormalith {
namespace {

// The leap years listed are the 17th, 19th, 3rd, 6th, 8th, 11th, 14th, 17th, 19th and 3rd of their
// cycles, so the list crosses the turn of the cycle at 5757, which is 19 * 303.
TEST(HebrewCalendar, LeapYearsFollowTheNineteenYearCycle) {
    for (std::int32_t year : {5755, 5757, 5760, 5763, 5765, 5768, 5771, 5774, 5776, 5779}) {
        EXPECT_TRUE(is_hebrew_leap_year(year)) << year;
        EXPECT_EQ(hebrew_months_in_year(year), 13) << year;
    }
    for (std::int32_t year : {5756, 5758, 5759, 5761, 5762, 5764, 5766, 5767}) {
        EXPECT_FALSE(is_hebrew_leap_year(year)) << year;
        EXPECT_EQ(hebrew_months_in_year(year), 12) << year;
    }
}

// Each postponement rule, alone and together, moves 1 Tishri to its known Gregorian date.
TEST(HebrewCalendar, NewYearDaysWithEachPostponement) {
    struct Case {
        std::int32_t year;
        std::int32_t elapsed_days;  // 0 where only the Gregorian date is checked
        CalendarDate gregorian;
        const char* weekday;
    };
    // In 5718 two moves add up: rule (b) takes Tuesday to Wednesday, which the weekday rule does
    // not allow, and so the year begins on Thursday.
    const Case cases[] = {
        {5755, 2101605, {9, 6, 1994}, " (Tuesday)"},   // no postponement
        {5766, 2105651, {10, 4, 2005}, " (Tuesday)"},  // (c): after a leap year, Monday late
        {5720, 0, {10, 3, 1959}, " (Saturday)"},       // (a): new moon after 18 hours
        {5718, 0, {9, 26, 1957}, " (Thursday)"},       // (b) and then the weekday rule
        {5701, 0, {10, 3, 1940}, " (Thursday)"},       // the weekday rule alone
    };
    for (const Case& c : cases) {
        const std::int32_t elapsed = hebrew_elapsed_days(c.year);
        if (c.elapsed_days != 0) {
            EXPECT_EQ(elapsed, c.elapsed_days) << c.year;
        }
        const DayNumber new_year = day_number_from_hebrew(7, 1, c.year);
        // Ties the two counts together: for 5755, 2101605 - 1373429 + 1 = 728177, the number
        // asserted by itself after the loop.
        EXPECT_EQ(new_year, elapsed - hebrew_day_count_offset + 1) << c.year;
        EXPECT_EQ(gregorian_from_day_number(new_year), c.gregorian) << c.year;
        EXPECT_EQ(weekday_suffix(new_year), c.weekday) << c.year;
    }
    EXPECT_EQ(day_number_from_hebrew(7, 1, 5755), 728177);
    EXPECT_EQ(hebrew_elapsed_days(1), 1);
    EXPECT_EQ(day_number_from_hebrew(7, 1, 1), -1373427);
}

TEST(HebrewCalendar, YearLengthsDecideCheshvanAndKislev) {
    struct Case {
        std::int32_t year, length;
        bool long_cheshvan, short_kislev;
    };
    // The years cover the six lengths 353, 354, 355, 383, 384 and 385. The last digit decides: 5
    // lengthens Cheshvan, 3 shortens Kislev, 4 leaves both as they are.
    const Case cases[] = {
        {5755, 384, false, false}, {5756, 355, true, false}, {5757, 383, false, true},
        {5758, 354, false, false}, {5759, 355, true, false}, {5760, 385, true, false},
        {5761, 353, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hebrew_year_length(c.year), c.length) << c.year;
        EXPECT_EQ(is_long_cheshvan(c.year), c.long_cheshvan) << c.year;
        EXPECT_EQ(is_short_kislev(c.year), c.short_kislev) << c.year;
        EXPECT_EQ(hebrew_month_length(8, c.year), c.long_cheshvan ? 30 : 29) << c.year;
        EXPECT_EQ(hebrew_month_length(9, c.year), c.short_kislev ? 29 : 30) << c.year;
    }
    EXPECT_EQ(hebrew_month_length(12, 5755), 30);
    EXPECT_EQ(hebrew_month_length(12, 5756), 29);
    EXPECT_EQ(hebrew_month_length(13, 5756), 29);
    // A month past 13 has a length too, 30 days, and is no failure.
    EXPECT_EQ(hebrew_month_length(14, 5756), 30);
}

TEST(HebrewCalendar, DatesAndDayNumbers) {
    EXPECT_EQ(day_number_from_hebrew(10, 18, 3761), 1);
    EXPECT_EQ(hebrew_from_day_number(1), (CalendarDate{10, 18, 3761}));
    EXPECT_EQ(day_number_from_hebrew(10, 17, 3761), 0);
    EXPECT_EQ(hebrew_from_day_number(728366), (CalendarDate{13, 12, 5755}));
    // A month before Tishri comes after all thirteen months of the leap year 5755.
    EXPECT_EQ(day_number_from_hebrew(1, 15, 5755), 728398);
    // Months 7 to 13 of 5755 hold 30 + 29 + 30 + 29 + 30 + 30 + 29 = 207 days, so day 15 of month
    // 1 is 728177 + 207 + 14 = 728398.
    EXPECT_EQ(weekday_suffix(728398), " (Saturday)");
    EXPECT_EQ(gregorian_from_day_number(728398), (CalendarDate{4, 15, 1995}));
    // Cheshvan 30 of a year whose Cheshvan has 29 days is 1 Kislev.
    EXPECT_EQ(day_number_from_hebrew(8, 30, 5758), day_number_from_hebrew(9, 1, 5758));
    // Month 13 of a common year lands in Nisan.
    EXPECT_EQ(day_number_from_hebrew(13, 1, 5756), day_number_from_hebrew(1, 1, 5756));
}

TEST(HebrewLongDateText, NamesAndPrintForms) {
    EXPECT_EQ(hebrew_long_form(7, 1, 5755), "Tishri 1, 5755");
    EXPECT_EQ(hebrew_long_form(13, 12, 5755), "Adar-II 12, 5755");
    EXPECT_EQ(hebrew_long_form(12, 1, 5755), "Adar-I 1, 5755");
    EXPECT_EQ(hebrew_long_form(12, 1, 5756), "Adar 1, 5756");
    EXPECT_EQ(hebrew_long_form(10, 2, 5756), "Tevet 2, 5756");
    // Month 0 gives an empty name and keeps the space before the day; long_solar_date_text fails
    // for the same month.
    EXPECT_EQ(hebrew_long_form(0, 2, 5756), " 2, 5756");

    // The bare form for the filter's lines, the lead-in for today's date and the calculator.
    EXPECT_EQ(hebrew_long_date_text(7, 1, 5755, HebrewDateForm::bare), "Tishri 1, 5755");
    EXPECT_EQ(hebrew_long_date_text(7, 1, 5755, HebrewDateForm::with_lead_in),
              " Hebrew date is : Tishri 1, 5755");
    EXPECT_EQ(hebrew_long_date_text(13, 12, 5755, HebrewDateForm::with_lead_in),
              " Hebrew date is : Adar-II 12, 5755");
}

TEST(HebrewCalendar, YearsBeyondThe32BitDayCountAreAnArithmeticOverflow) {
    try {
        // Caught by hand rather than with EXPECT_THROW, because the failure's number is checked as
        // well as its type.
        day_number_from_hebrew(7, 1, 99999999);
        ADD_FAILURE() << "no overflow";
    } catch (const RuntimeFailure& failure) {
        EXPECT_EQ(failure.number(), failure_number::arithmetic_overflow);
    }
}

}  // namespace
}  // namespace ormalith
