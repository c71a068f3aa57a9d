// The typed dates of the library: conversions between the three calendars through the day
// number, validity as the program judges typed dates, the texts, and what can be worked out at
// compile time.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <ormalith/calendar.hpp>
#include <ormalith/detail/numeric_date_text.hpp>
#include <ormalith/detail/validate_date_text.hpp>

namespace ormalith {
namespace {

// The tables below give dates as month, day and year, the program's order of the numbers.
constexpr GregorianDate gregorian(std::int32_t month, std::int32_t day, std::int32_t year) {
    // The parts are held as given, without a check, so the tables can hold dates such as 2-30-1997
    // and ask ok() about them.
    return GregorianDate(CalendarDate{month, day, year});
}
constexpr JulianDate julian(std::int32_t month, std::int32_t day, std::int32_t year) {
    return JulianDate(CalendarDate{month, day, year});
}
// Months count from Nisan as 1, but the year begins at month 7, Tishrei: 7-1-5755 comes before
// 1-1-5755. Month 13 exists only in leap years.
constexpr HebrewDate hebrew(std::int32_t month, std::int32_t day, std::int32_t year) {
    return HebrewDate(CalendarDate{month, day, year});
}
template <CalendarKind Kind>
std::string numeric_date_text(const Date<Kind>& date) {
    // The call has two arguments, so it cannot come back to this one-parameter template. The
    // template hides outer functions of its name from ordinary lookup; the library's function is
    // found through the namespace of its CalendarDate argument.
    return numeric_date_text(date.calendar_date(), false);
}

// One day in the three calendars.
struct SameDay {
    GregorianDate gregorian;
    JulianDate julian;
    HebrewDate hebrew;
    DayNumber day_number;
    // Counted as std::chrono::weekday counts, from Sunday as 0. It equals the day number modulo 7:
    // 728177 leaves 2, a Tuesday.
    unsigned weekday;
};

// Days whose dates in all three calendars the calendars' rules fix (a day number of 0: the day
// number is only compared between the calendars).
const std::vector<SameDay>& same_days() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good. In a new row all three dates must name the same day; the Julian date lags by 13 days
    // in 1957 and by 73 at the end of 9999.
    static const std::vector<SameDay> days = {
        {gregorian(1, 1, 1), julian(1, 3, 1), hebrew(10, 18, 3761), 1, 1},
        {gregorian(9, 26, 1957), julian(9, 13, 1957), hebrew(7, 1, 5718), 0, 4},
        {gregorian(10, 3, 1959), julian(9, 20, 1959), hebrew(7, 1, 5720), 0, 6},
        {gregorian(9, 6, 1994), julian(8, 24, 1994), hebrew(7, 1, 5755), 728177, 2},
        {gregorian(3, 14, 1995), julian(3, 1, 1995), hebrew(13, 12, 5755), 728366, 2},
        {gregorian(4, 15, 1995), julian(4, 2, 1995), hebrew(1, 15, 5755), 728398, 6},
        {gregorian(3, 21, 1996), julian(3, 8, 1996), hebrew(1, 1, 5756), 0, 4},
        {gregorian(10, 4, 2005), julian(9, 21, 2005), hebrew(7, 1, 5766), 0, 2},
        {gregorian(1, 2, 2027), julian(12, 20, 2026), hebrew(10, 23, 5787), 0, 6},
        {gregorian(12, 31, 9999), julian(10, 19, 9999), hebrew(8, 28, 13760), 3652059, 5},
    };
    return days;
}

TEST(TypedDates, ConvertEachWayBetweenTheThreeCalendars) {
    for (const SameDay& day : same_days()) {
        SCOPED_TRACE(numeric_date_text(day.gregorian));
        // The Gregorian date's number is the yardstick for the other two calendars, so a row
        // without a known day number still tests that all three agree.
        const DayNumber n = day.gregorian.day_number();
        if (day.day_number != 0) {
            EXPECT_EQ(n, day.day_number);
        }
        EXPECT_EQ(day.julian.day_number(), n);
        EXPECT_EQ(day.hebrew.day_number(), n);
        EXPECT_EQ(GregorianDate::from_day_number(n), day.gregorian);
        EXPECT_EQ(JulianDate::from_day_number(n), day.julian);
        EXPECT_EQ(HebrewDate::from_day_number(n), day.hebrew);

        // Every ordered pair of different calendars is converted directly, because a fault in one
        // direction need not show in the other.
        EXPECT_EQ(JulianDate{day.gregorian}, day.julian);
        EXPECT_EQ(HebrewDate{day.gregorian}, day.hebrew);
        EXPECT_EQ(GregorianDate{day.julian}, day.gregorian);
        EXPECT_EQ(HebrewDate{day.julian}, day.hebrew);
        EXPECT_EQ(GregorianDate{day.hebrew}, day.gregorian);
        EXPECT_EQ(JulianDate{day.hebrew}, day.julian);

        EXPECT_EQ(day.gregorian.weekday(), std::chrono::weekday{day.weekday});
        EXPECT_EQ(day.hebrew.weekday(), std::chrono::weekday{day.weekday});
        EXPECT_EQ(day.julian.weekday(), std::chrono::weekday{day.weekday});
        EXPECT_TRUE(day.gregorian.ok() && day.julian.ok() && day.hebrew.ok());
    }
}

TEST(TypedDates, PartsAreTypedAndInYearMonthDayOrder) {
    using namespace std::chrono;
    // The typed constructor takes year, month, day, while CalendarDate takes month, day, year.
    // Comparing with the helper's date shows that both routes fill the same parts.
    const GregorianDate date{2027, January, day{2}};
    EXPECT_EQ(date.year(), 2027);
    EXPECT_EQ(date.month(), January);
    EXPECT_EQ(date.day(), day{2});
    EXPECT_EQ(date, gregorian(1, 2, 2027));

    const HebrewDate purim{5755, HebrewMonth::adar_2, day{14}};
    EXPECT_EQ(purim.month(), HebrewMonth::adar_2);
    EXPECT_EQ(purim, hebrew(13, 14, 5755));
    // Adar and Adar I are one month number, 12: Adar of a common year, Adar I of a leap year.
    EXPECT_EQ(HebrewMonth::adar, HebrewMonth::adar_1);
    // The same number 12 stands for the only Adar of 5756, a common year, and for the first of two
    // in 5755, a leap year; the year decides which is meant.
    EXPECT_EQ((HebrewDate{5756, HebrewMonth::adar, day{14}}), hebrew(12, 14, 5756));
    EXPECT_EQ((HebrewDate{5755, HebrewMonth::adar_1, day{14}}), hebrew(12, 14, 5755));
    EXPECT_EQ((JulianDate{1582, October, day{5}}), julian(10, 5, 1582));
}

// A date and whether it is a day of its calendar in the library's range.
template <CalendarKind Kind>
struct Judged {
    Date<Kind> date;
    bool ok;
};

TEST(TypedDates, OkIsTrueForTheDaysOfTheCalendarInTheRange) {
    // The rows stand in pairs on either side of a limit: 12-31-0 is the day before day 1, and
    // 3-27-5875850 is the last day in range. Year 2147483647 must give false and not throw,
    // although day_number() does throw for such a year.
    const std::vector<Judged<CalendarKind::gregorian>> gregorian_dates = {
        {gregorian(1, 1, 1), true},         {gregorian(12, 31, 0), false},
        {gregorian(2, 29, 1900), false},    {gregorian(2, 29, 2000), true},
        {gregorian(2, 28, 1997), true},     {gregorian(2, 30, 1997), false},
        {gregorian(13, 1, 1997), false},    {gregorian(0, 5, 1997), false},
        {gregorian(5, 0, 1997), false},     {gregorian(-1, 5, 1997), false},
        {gregorian(1, -5, 1997), false},    {gregorian(12, 31, 9999), true},
        {gregorian(5, 5, 0), false},        {gregorian(1, 1, 2147483647), false},
        {GregorianDate{}, false},           {gregorian(3, 27, 5875850), true},
        {gregorian(3, 28, 5875850), false}, {gregorian(1, 1, 5879490), false},
    };
    for (const auto& [date, ok] : gregorian_dates) {
        EXPECT_EQ(date.ok(), ok) << numeric_date_text(date);
    }
    // Julian 1-3-1 is Gregorian 1-1-1, day 1, so 1-2-1 is already out of range. The Julian
    // calendar has no century exception, which makes 2-29-1900 a real day here and not in the
    // Gregorian table.
    const std::vector<Judged<CalendarKind::julian>> julian_dates = {
        {julian(1, 3, 1), true},        {julian(1, 2, 1), false},     {julian(2, 29, 1900), true},
        {julian(2, 30, 1900), false},   {julian(13, 1, 1900), false}, {julian(8, 2, 5875729), true},
        {julian(8, 3, 5875729), false},
    };
    for (const auto& [date, ok] : julian_dates) {
        EXPECT_EQ(date.ok(), ok) << numeric_date_text(date);
    }
    // Whether Cheshvan (8) and Kislev (9) have a 30th depends on the year's length: 5756 has 355
    // days and a long Cheshvan, 5757 has 383 and both months short, 5758 has 354 and only Kislev
    // long. A 30th of month 12 needs a leap year, as 5755 is.
    const std::vector<Judged<CalendarKind::hebrew>> hebrew_dates = {
        {hebrew(10, 18, 3761), true},   {hebrew(10, 17, 3761), false},
        {hebrew(13, 5, 5755), true},    {hebrew(13, 5, 5756), false},
        {hebrew(14, 1, 5755), false},   {hebrew(8, 30, 5756), true},
        {hebrew(8, 30, 5757), false},   {hebrew(9, 30, 5757), false},
        {hebrew(9, 30, 5758), true},    {hebrew(12, 30, 5755), true},
        {hebrew(12, 30, 5756), false},  {hebrew(6, 29, 5879540), true},
        {hebrew(7, 1, 5879541), false}, {hebrew(7, 1, 2147483647), false},
        {hebrew(1, 1, 5879491), true},  {hebrew(1, 1, 5879541), false},
    };
    for (const auto& [date, ok] : hebrew_dates) {
        EXPECT_EQ(date.ok(), ok) << numeric_date_text(date);
    }
}

TEST(TypedDates, OkAgreesWithTheValidationOfDateTexts) {
    // Every month from -1 to 14 and days around the month ends, in years around day 1, a leap
    // year of each calendar and the end of the table years. A negative month or day, which the
    // validation of date texts passes when the rest of the date fits, is never ok().
    for (CalendarKind kind :
         {CalendarKind::gregorian, CalendarKind::julian, CalendarKind::hebrew}) {
        // The Hebrew range opens inside a year, on 10-18-3761, so 3761 is partly valid and 3760
        // not at all.
        const std::vector<std::int32_t> years =
            kind == CalendarKind::hebrew ? std::vector<std::int32_t>{3760, 3761, 5755, 5756, 13999}
                                         : std::vector<std::int32_t>{0, 1, 1900, 2000, 9999};
        for (std::int32_t year : years) {
            for (std::int32_t month = -1; month <= 14; ++month) {
                // Days 17 and 18 are here for Tevet 3761, where the first is out of range and the
                // second is day 1.
                for (std::int32_t day : {-1, 0, 1, 17, 18, 28, 29, 30, 31, 32}) {
                    const CalendarDate date{month, day, year};
                    const bool valid =
                        validate_parsed_date(date, kind).date_valid && month >= 1 && day >= 1;
                    bool ok = false;
                    // The calendar is a template parameter of the date types but a run-time value
                    // in this loop, so each kind needs its own case. A kind without a case would
                    // leave ok false.
                    switch (kind) {
                        case CalendarKind::gregorian:
                            ok = GregorianDate(date).ok();
                            break;
                        case CalendarKind::julian:
                            ok = JulianDate(date).ok();
                            break;
                        case CalendarKind::hebrew:
                            ok = HebrewDate(date).ok();
                            break;
                    }
                    // The loops make 2400 combinations, and one wrong rule could fail many of
                    // them; ASSERT_EQ stops at the first.
                    ASSERT_EQ(ok, valid)
                        << static_cast<int>(kind) << " " << numeric_date_text(date, false);
                }
            }
        }
    }
}

TEST(TypedDates, LengthsOfMonthsAndYears) {
    // The lengths depend only on a date's month and year, so the rows below use the first of the
    // month.
    struct Lengths {
        std::int32_t month_length;
        std::int32_t year_length;
        std::int32_t months_in_year;
    };
    const std::vector<std::pair<GregorianDate, Lengths>> gregorian_dates = {
        {gregorian(2, 1, 1900), {28, 365, 12}},
        {gregorian(2, 1, 2000), {29, 366, 12}},
        {gregorian(4, 1, 1997), {30, 365, 12}}};
    for (const auto& [date, lengths] : gregorian_dates) {
        SCOPED_TRACE(numeric_date_text(date));
        EXPECT_EQ(date.month_length(), lengths.month_length);
        EXPECT_EQ(date.year_length(), lengths.year_length);
        EXPECT_EQ(date.months_in_year(), lengths.months_in_year);
    }
    const JulianDate julian_february = julian(2, 1, 1900);
    EXPECT_EQ(julian_february.month_length(), 29);
    EXPECT_EQ(julian_february.year_length(), 366);
    // An ordinary Hebrew year has 354 days, or 384 with the 30-day Adar I. A long Cheshvan adds
    // one day (355, 385) and a short Kislev takes one away (353, 383); the rows tie those month
    // lengths to the year lengths.
    const std::vector<std::pair<HebrewDate, Lengths>> hebrew_dates = {
        {hebrew(8, 1, 5755), {29, 384, 13}},  {hebrew(8, 1, 5756), {30, 355, 12}},
        {hebrew(9, 1, 5757), {29, 383, 13}},  {hebrew(12, 1, 5757), {30, 383, 13}},
        {hebrew(12, 1, 5758), {29, 354, 12}}, {hebrew(13, 1, 5760), {29, 385, 13}}};
    for (const auto& [date, lengths] : hebrew_dates) {
        SCOPED_TRACE(numeric_date_text(date));
        EXPECT_EQ(date.month_length(), lengths.month_length);
        EXPECT_EQ(date.year_length(), lengths.year_length);
        EXPECT_EQ(date.months_in_year(), lengths.months_in_year);
    }
}

TEST(TypedDates, LongTextsAndNames) {
    EXPECT_EQ(long_date_text(gregorian(3, 14, 1995)), "March 14, 1995");
    // The year is padded to four digits and the day is not: year 325 is written 0325, day 5 stays
    // 5.
    EXPECT_EQ(long_date_text(julian(1, 5, 325)), "January 5, 0325");
    EXPECT_EQ(long_date_text(hebrew(13, 12, 5755)), "Adar-II 12, 5755");
    EXPECT_EQ(long_date_text(hebrew(7, 1, 5755)), "Tishri 1, 5755");

    EXPECT_EQ(month_name(gregorian(9, 1, 1995)), "September");
    // Unlike long_date_text, which throws for month 13 of a Gregorian year, month_name takes such
    // a month without a failure.
    EXPECT_EQ(month_name(gregorian(13, 1, 1995)), "");
    EXPECT_EQ(month_name(hebrew(12, 1, 5755)), "Adar-I");
    EXPECT_EQ(month_name(hebrew(12, 1, 5756)), "Adar");
    EXPECT_EQ(month_name(hebrew(14, 1, 5756)), "");

    EXPECT_EQ(weekday_name(gregorian(3, 14, 1995).weekday()), "Tuesday");
    EXPECT_EQ(weekday_name(std::chrono::Sunday), "Sunday");
    EXPECT_EQ(weekday_name(std::chrono::Saturday), "Saturday");
    // std::chrono::weekday reads 7 as Sunday, so 8 is the first number that is no weekday.
    EXPECT_EQ(weekday_name(std::chrono::weekday{8}), "");
}

TEST(TypedDates, CompareInTheOrderOfTheirDays) {
    // In the Hebrew calendar the year runs Tishrei (7) ... Adar II (13), Nisan (1) ... Elul (6).
    const std::vector<HebrewDate> hebrew_days = {
        hebrew(7, 1, 5755),  hebrew(8, 30, 5755),  hebrew(12, 30, 5755),
        hebrew(13, 1, 5755), hebrew(1, 1, 5755),   hebrew(6, 29, 5755),
        hebrew(7, 1, 5756),  hebrew(12, 29, 5756), hebrew(1, 1, 5756),
    };
    // Neighbours are enough, since the order carries over from pair to pair. Writing i + 1 <
    // size() avoids size() - 1, which would wrap around on an empty list.
    for (std::size_t i = 0; i + 1 < hebrew_days.size(); ++i) {
        SCOPED_TRACE(numeric_date_text(hebrew_days[i]));
        EXPECT_LT(hebrew_days[i], hebrew_days[i + 1]);
        // The order of the parts must match the order of the days. Comparing month numbers alone
        // would put Nisan (1) before Tishrei (7) of the same year.
        EXPECT_LT(hebrew_days[i].day_number(), hebrew_days[i + 1].day_number());
        EXPECT_GT(hebrew_days[i + 1], hebrew_days[i]);
    }
    EXPECT_LT(gregorian(12, 31, 1999), gregorian(1, 1, 2000));
    EXPECT_LT(gregorian(1, 31, 2000), gregorian(2, 1, 2000));
    EXPECT_LT(julian(2, 28, 1900), julian(2, 29, 1900));
    // Equality looks at the parts, not at the day: both dates have the same day number, as 2-30
    // counts two days past the 28th, yet they are different dates.
    EXPECT_NE(gregorian(2, 30, 1995), gregorian(3, 2, 1995));
}

TEST(TypedDates, OverflowIsTheOneFailure) {
    // Runs the computation and returns the number of the failure it throws, or 0 when it throws
    // none. Other exceptions pass through and fail the test. Both returns must have the same type
    // for the lambda to compile.
    const auto overflow_of = [](auto compute) {
        try {
            compute();
        } catch (const RuntimeFailure& failure) {
            return failure.number();
        }
        return 0;
    };
    EXPECT_EQ(overflow_of([] { return gregorian(12, 31, 2147483647).day_number(); }),
              failure_number::arithmetic_overflow);
    // Year 5880000 lies 460 years past 5879540, the last Hebrew year in range.
    EXPECT_EQ(overflow_of([] { return hebrew(7, 1, 5880000).day_number(); }),
              failure_number::arithmetic_overflow);
    // The long text needs a name for the month, so month 13 throws a failure with a number of its
    // own instead of giving a text. Test ok() first where a date may be invalid.
    EXPECT_EQ(overflow_of([] { return long_date_text(gregorian(13, 1, 1997)); }),
              failure_number::month_out_of_range);
    // An invalid date is no failure: its day counts on past the month's end.
    EXPECT_EQ(gregorian(2, 30, 1995).day_number(), gregorian(3, 2, 1995).day_number());
    // A day beyond the range gives a date that is not ok(), and no failure.
    EXPECT_EQ(GregorianDate::from_day_number(std::numeric_limits<DayNumber>::max()),
              GregorianDate{});
    // Day numbers start at 1, so 0 is the nearest number below the range.
    EXPECT_EQ(HebrewDate::from_day_number(0), HebrewDate{});
}

// Worked out by the compiler: the three calendars and the typed dates over them.
static_assert(HebrewDate{gregorian(3, 14, 1995)} == hebrew(13, 12, 5755));
static_assert(GregorianDate{hebrew(8, 28, 13760)} == gregorian(12, 31, 9999));
static_assert(hebrew(13, 5, 5755).ok() && !hebrew(13, 5, 5756).ok() && hebrew(8, 30, 5756).ok() &&
              !hebrew(8, 30, 5758).ok());
// The first anniversary year, 5757, has a 29-day Cheshvan, so the yahrzeit keeps to Cheshvan's
// last day: 8-29-5758, which is 11-29-1997. If yahrzeit gave no date, the * would make this line
// fail to compile.
static_assert(GregorianDate{*yahrzeit(hebrew(8, 30, 5756), 5758)} == gregorian(11, 29, 1997));
// The two calendars are ten days apart in 1582.
static_assert(JulianDate{gregorian(10, 15, 1582)} == julian(10, 5, 1582));
static_assert(GregorianDate::from_day_number(730120) == gregorian(1, 1, 2000));
// A throw cannot be part of a constant expression, so these assertions also show that none of the
// calls fails.
static_assert(gregorian(3, 14, 1995).weekday() == std::chrono::Tuesday &&
              julian(2, 1, 1900).month_length() == 29);
static_assert(!gregorian(12, 31, 0).ok() && gregorian(1, 1, 1).ok() && julian(1, 3, 1).ok());
// The operand is not run; noexcept only asks whether the expression may throw. It covers the
// default constructor as well as ok(), so callers can test a date without a try block.
static_assert(noexcept(GregorianDate{}.ok()) && noexcept(is_gregorian_leap_year(1900)));

}  // namespace
}  // namespace ormalith
