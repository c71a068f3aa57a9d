// The typed dates of the library: conversions between the three calendars through the day
// number, validity as the program judges typed dates, the texts, and what can be worked out at
// compile time.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <ormalith/calendar.hpp>

namespace ormalith {
namespace {

// One day in the three calendars.
struct SameDay {
    // The other two dates and the day number are measured against this one.
    GregorianDate gregorian;
    JulianDate julian;
    HebrewDate hebrew;
    DayNumber day_number;
    // The remainder of the day number divided by 7: day 1 gives 1, a Monday, and day 728398 gives
    // 6, a Saturday.
    std::int32_t weekday;
};

// Days whose dates in all three calendars the calendars' rules fix (a day number of 0: the day
// number is only compared between the calendars).
const std::vector<SameDay>& same_days() {
    // The rows can be checked against each other. From 1 Tishri 5755 to 12 Adar-II there are 178
    // days in six full months and 11 more, 189 in all, which is 728366 - 728177. The Julian date
    // is two days ahead of the Gregorian on day 1, 13 days behind in 1995 and 73 days behind at
    // the end of 9999.
    static const std::vector<SameDay> days = {
        {{1, 1, 1}, {1, 3, 1}, {10, 18, 3761}, 1, 1},
        {{9, 26, 1957}, {9, 13, 1957}, {7, 1, 5718}, 0, 4},
        {{10, 3, 1959}, {9, 20, 1959}, {7, 1, 5720}, 0, 6},
        {{9, 6, 1994}, {8, 24, 1994}, {7, 1, 5755}, 728177, 2},
        {{3, 14, 1995}, {3, 1, 1995}, {13, 12, 5755}, 728366, 2},
        {{4, 15, 1995}, {4, 2, 1995}, {1, 15, 5755}, 728398, 6},
        {{3, 21, 1996}, {3, 8, 1996}, {1, 1, 5756}, 0, 4},
        {{10, 4, 2005}, {9, 21, 2005}, {7, 1, 5766}, 0, 2},
        {{12, 31, 9999}, {10, 19, 9999}, {8, 28, 13760}, 3652059, 5},
    };
    return days;
}

TEST(TypedDates, ConvertEachWayBetweenTheThreeCalendars) {
    for (const SameDay& day : same_days()) {
        SCOPED_TRACE(numeric_date_text(day.gregorian));
        // All conversions meet in the day number, so the Julian and Hebrew dates must give this
        // same n, and n must lead back to each of the three dates.
        const DayNumber n = day.gregorian.day_number();
        // Rows with 0 still compare the calendars with each other, but a shift common to all three
        // would show only in the rows that state a number.
        if (day.day_number != 0) {
            EXPECT_EQ(n, day.day_number);
        }
        EXPECT_EQ(day.julian.day_number(), n);
        EXPECT_EQ(day.hebrew.day_number(), n);
        EXPECT_EQ(GregorianDate(n), day.gregorian);
        EXPECT_EQ(JulianDate(n), day.julian);
        EXPECT_EQ(HebrewDate(n), day.hebrew);

        // All six directions are written out because the target calendar is a template argument.
        EXPECT_EQ(convert<CalendarKind::julian>(day.gregorian), day.julian);
        EXPECT_EQ(convert<CalendarKind::hebrew>(day.gregorian), day.hebrew);
        EXPECT_EQ(convert<CalendarKind::gregorian>(day.julian), day.gregorian);
        EXPECT_EQ(convert<CalendarKind::hebrew>(day.julian), day.hebrew);
        EXPECT_EQ(convert<CalendarKind::gregorian>(day.hebrew), day.gregorian);
        EXPECT_EQ(convert<CalendarKind::julian>(day.hebrew), day.julian);

        EXPECT_EQ(day.gregorian.weekday(), day.weekday);
        EXPECT_EQ(day.hebrew.weekday(), day.weekday);
        EXPECT_TRUE(day.gregorian.ok() && day.julian.ok() && day.hebrew.ok());
    }
}

// A date and whether the program accepts it when typed in its calendar.
template <CalendarKind Kind>
struct Judged {
    Date<Kind> date;
    bool ok;
};

// Each calendar needs its own table, since the calendar is part of the date's type. Besides month
// and day ranges the rows probe the lower limit, which is day 1 in every calendar: Gregorian
// 1-1-1, Julian 1-3-1 and Hebrew 10-18-3761. Dates with year 2147483647 must be answered with
// false, not with an overflow failure.
TEST(TypedDates, OkIsTheProgramsJudgementOfATypedDate) {
    const std::vector<Judged<CalendarKind::gregorian>> gregorian = {
        {{1, 1, 1}, true},      {{12, 31, 0}, false},        {{2, 29, 1900}, false},
        {{2, 29, 2000}, true},  {{2, 28, 1997}, true},       {{2, 30, 1997}, false},
        {{13, 1, 1997}, false}, {{0, 5, 1997}, false},       {{5, 0, 1997}, false},
        {{-1, 5, 1997}, false}, {{1, -5, 1997}, false},      {{12, 31, 9999}, true},
        {{5, 5, 0}, false},     {{1, 1, 2147483647}, false}, {{}, false},
    };
    for (const auto& [date, ok] : gregorian) {
        EXPECT_EQ(date.ok(), ok) << numeric_date_text(date);
    }
    // 2-29-1900 is accepted here and refused in the Gregorian table: the Julian calendar has a
    // leap day every fourth year, with no exception for centuries.
    const std::vector<Judged<CalendarKind::julian>> julian = {
        {{1, 3, 1}, true},      {{1, 2, 1}, false},     {{2, 29, 1900}, true},
        {{2, 30, 1900}, false}, {{13, 1, 1900}, false},
    };
    for (const auto& [date, ok] : julian) {
        EXPECT_EQ(date.ok(), ok) << numeric_date_text(date);
    }
    // The year decides whether month 13 exists and whether months 8, 9 and 12 have a 30th day.
    // Years change at month 7, so 6-29-5879540 is the last day of its year; it is still accepted,
    // and the next day, 7-1-5879541, is not.
    const std::vector<Judged<CalendarKind::hebrew>> hebrew = {
        {{10, 18, 3761}, true},   {{10, 17, 3761}, false},     {{13, 5, 5755}, true},
        {{13, 5, 5756}, false},   {{14, 1, 5755}, false},      {{8, 30, 5756}, true},
        {{8, 30, 5757}, false},   {{9, 30, 5757}, false},      {{9, 30, 5758}, true},
        {{12, 30, 5755}, true},   {{12, 30, 5756}, false},     {{6, 29, 5879540}, true},
        {{7, 1, 5879541}, false}, {{7, 1, 2147483647}, false},
    };
    for (const auto& [date, ok] : hebrew) {
        EXPECT_EQ(date.ok(), ok) << numeric_date_text(date);
    }
}

TEST(TypedDates, OkAgreesWithTheValidationOfDateTexts) {
    // Every month from -1 to 14 and days around the month ends, in years around day 1, a leap
    // year of each calendar and the end of the table years. A negative month or day, which the
    // validation of date texts passes when the rest of the date fits, is never ok().
    for (CalendarKind kind :
         {CalendarKind::gregorian, CalendarKind::julian, CalendarKind::hebrew}) {
        const std::vector<std::int32_t> years =
            kind == CalendarKind::hebrew ? std::vector<std::int32_t>{3760, 3761, 5755, 5756, 13999}
                                         : std::vector<std::int32_t>{0, 1, 1900, 2000, 9999};
        for (std::int32_t year : years) {
            for (std::int32_t month = -1; month <= 14; ++month) {
                // 17 and 18 are there for 10-17-3761 and 10-18-3761, the Hebrew dates on either
                // side of the lower limit.
                for (std::int32_t day : {-1, 0, 1, 17, 18, 28, 29, 30, 31, 32}) {
                    const CalendarDate date{month, day, year};
                    const bool valid =
                        validate_parsed_date(date, kind).date_valid && month >= 1 && day >= 1;
                    bool ok = false;
                    // The calendar is a run-time value here but a template argument of Date, so
                    // each kind needs its own branch to build the typed date.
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
                    // Stops at the first difference, as one wrong rule could fail for a great many
                    // of the combinations.
                    ASSERT_EQ(ok, valid)
                        << static_cast<int>(kind) << " " << numeric_date_text(date, false);
                }
            }
        }
    }
}

// The day of the month plays no part in these lengths. The month length depends on month and year,
// the other two on the year alone, except that the calendar's type decides the rules.
TEST(TypedDates, LengthsOfMonthsAndYears) {
    struct Lengths {
        std::int32_t month_length;
        std::int32_t year_length;
        std::int32_t months_in_year;
    };
    const std::vector<std::pair<GregorianDate, Lengths>> gregorian = {
        {{2, 1, 1900}, {28, 365, 12}},
        {{2, 1, 2000}, {29, 366, 12}},
        {{4, 1, 1997}, {30, 365, 12}}};
    for (const auto& [date, lengths] : gregorian) {
        SCOPED_TRACE(numeric_date_text(date));
        EXPECT_EQ(date.month_length(), lengths.month_length);
        EXPECT_EQ(date.year_length(), lengths.year_length);
        EXPECT_EQ(date.months_in_year(), lengths.months_in_year);
    }
    // The same month as the first Gregorian row, but a leap year in this calendar: 29 and 366
    // instead of 28 and 365.
    const JulianDate julian_february{2, 1, 1900};
    EXPECT_EQ(julian_february.month_length(), 29);
    EXPECT_EQ(julian_february.year_length(), 366);
    // The rows cover year lengths of 354 and 355 days with 12 months, and 383, 384 and 385 days
    // with 13. Month 12 has 30 days in 5757, where it is Adar-I, and 29 in 5758, where it is the
    // only Adar.
    const std::vector<std::pair<HebrewDate, Lengths>> hebrew = {
        {{8, 1, 5755}, {29, 384, 13}},  {{8, 1, 5756}, {30, 355, 12}},
        {{9, 1, 5757}, {29, 383, 13}},  {{12, 1, 5757}, {30, 383, 13}},
        {{12, 1, 5758}, {29, 354, 12}}, {{13, 1, 5760}, {29, 385, 13}}};
    for (const auto& [date, lengths] : hebrew) {
        SCOPED_TRACE(numeric_date_text(date));
        EXPECT_EQ(date.month_length(), lengths.month_length);
        EXPECT_EQ(date.year_length(), lengths.year_length);
        EXPECT_EQ(date.months_in_year(), lengths.months_in_year);
    }
}

TEST(TypedDates, TextsBothWays) {
    EXPECT_EQ(date_from_text<CalendarKind::gregorian>("03-14-1995"), (GregorianDate{3, 14, 1995}));
    // The flag goes with slashes between the parts, here and in numeric_date_text below.
    EXPECT_EQ(date_from_text<CalendarKind::hebrew>("13/12/5755", true), (HebrewDate{13, 12, 5755}));
    EXPECT_EQ(date_from_text<CalendarKind::julian>(""), JulianDate{});
    EXPECT_EQ(numeric_date_text(GregorianDate{3, 7, 1995}), "03-07-1995");
    EXPECT_EQ(numeric_date_text(JulianDate{12, 25, 5}, true), "12/25/0005");

    EXPECT_EQ(long_date_text(GregorianDate{3, 14, 1995}), "March 14, 1995");
    // The year is filled up to four digits with zeros, while the day is left as it is.
    EXPECT_EQ(long_date_text(JulianDate{1, 5, 325}), "January 5, 0325");
    EXPECT_EQ(long_date_text(HebrewDate{13, 12, 5755}), "Adar-II 12, 5755");
    EXPECT_EQ(long_date_text(HebrewDate{7, 1, 5755}), "Tishri 1, 5755");

    EXPECT_EQ(month_name(GregorianDate{9, 1, 1995}), "September");
    // A month number the calendar lacks is no failure for month_name, whereas long_date_text
    // raises one for the same month 13.
    EXPECT_EQ(month_name(GregorianDate{13, 1, 1995}), "");
    // The name of month 12 needs the year as well: Adar-I in the leap year 5755, plain Adar in
    // 5756.
    EXPECT_EQ(month_name(HebrewDate{12, 1, 5755}), "Adar-I");
    EXPECT_EQ(month_name(HebrewDate{12, 1, 5756}), "Adar");
    EXPECT_EQ(month_name(HebrewDate{14, 1, 5756}), "");
}

TEST(TypedDates, AnniversariesOfAHebrewDate) {
    struct Anniversary {
        HebrewDate event;
        std::int32_t year;
        GregorianDate birthday;
        GregorianDate yahrzeit;
    };
    // Adar of a common year moves to Adar-II as a birthday, stays in Adar-I as a yahrzeit;
    // Cheshvan 30 before a first anniversary with a 29-day Cheshvan keeps to its last day.
    const std::vector<Anniversary> anniversaries = {
        {{12, 10, 5756}, 5757, {3, 19, 1997}, {2, 17, 1997}},
        {{8, 30, 5756}, 5758, {11, 30, 1997}, {11, 29, 1997}},
        {{13, 5, 5755}, 5757, {3, 14, 1997}, {3, 14, 1997}},
    };
    for (const Anniversary& a : anniversaries) {
        SCOPED_TRACE(numeric_date_text(a.event));
        // Both functions return a day number, which the constructor turns into the Gregorian date.
        // For 12-10-5756 the results lie 30 days apart, the length of Adar-I. For 8-30-5756 they
        // lie one day apart, because the birthday counts on to 1 Kislev while the yahrzeit stays
        // on 29 Cheshvan.
        EXPECT_EQ(GregorianDate(birthday_day_number(a.event, a.year)), a.birthday);
        EXPECT_EQ(GregorianDate(yahrzeit_day_number(a.event, a.year)), a.yahrzeit);
    }
}

TEST(TypedDates, OverflowIsTheOneFailure) {
    // Returns the number of the RuntimeFailure that the call raised, or 0 if it raised none; any
    // other exception passes through and fails the test. Both return statements must have the same
    // type for the lambda's return type to be deduced.
    const auto overflow_of = [](auto compute) {
        try {
            compute();
        } catch (const RuntimeFailure& failure) {
            return failure.number();
        }
        return 0;
    };
    // Building a date from month, day and year does not convert it, so day_number() has to be
    // called to provoke the overflow. From a day number, as in the next check, the constructor
    // itself converts and raises the failure.
    EXPECT_EQ(overflow_of([] { return GregorianDate(12, 31, 2147483647).day_number(); }),
              failure_number::arithmetic_overflow);
    EXPECT_EQ(overflow_of([] { return GregorianDate(std::numeric_limits<DayNumber>::max()); }),
              failure_number::arithmetic_overflow);
    EXPECT_EQ(overflow_of([] { return HebrewDate(7, 1, 5880000).day_number(); }),
              failure_number::arithmetic_overflow);
    // No arithmetic fails here: month 13 has no Gregorian name, and that has a failure number of
    // its own.
    EXPECT_EQ(overflow_of([] {
                  return long_date_text(GregorianDate{13, 1, 1997});
              }),
              failure_number::month_out_of_range);
    // An invalid date is no failure: its day counts on past the month's end.
    EXPECT_EQ(GregorianDate(2, 30, 1995).day_number(), GregorianDate(3, 2, 1995).day_number());
}

// Worked out by the compiler: the three calendars and the typed dates over them.
static_assert(convert<CalendarKind::hebrew>(GregorianDate{3, 14, 1995}) ==
              HebrewDate{13, 12, 5755});
static_assert(convert<CalendarKind::gregorian>(HebrewDate{8, 28, 13760}) ==
              GregorianDate{12, 31, 9999});
// Cheshvan has a 30th day in 5756 but not in 5758, so the table of a year's months is exercised at
// compile time too.
static_assert(HebrewDate{13, 5, 5755}.ok() && !HebrewDate{13, 5, 5756}.ok() &&
              HebrewDate{8, 30, 5756}.ok() && !HebrewDate{8, 30, 5758}.ok());
static_assert(GregorianDate(yahrzeit_day_number(HebrewDate{8, 30, 5756}, 5758)) ==
              GregorianDate{11, 29, 1997});
// The two calendars are ten days apart at this date.
static_assert(convert<CalendarKind::julian>(GregorianDate{10, 15, 1582}) ==
              JulianDate{10, 5, 1582});
// The 1999 years before it have 1999 * 365 + 484 leap days = 730119 days, so January 1, 2000 is
// day 730120.
static_assert(GregorianDate{730120} == GregorianDate{1, 1, 2000});
static_assert(GregorianDate{3, 14, 1995}.weekday() == 2 &&
              JulianDate{2, 1, 1900}.month_length() == 29);
// The lower limit again, now as constant expressions: an exception raised while evaluating one
// would stop the compilation.
static_assert(!GregorianDate{12, 31, 0}.ok() && GregorianDate{1, 1, 1}.ok() &&
              JulianDate{1, 3, 1}.ok());
// noexcept looks only at the declarations and evaluates nothing: ok() has to report a bad date
// through its result, never through an exception.
static_assert(noexcept(GregorianDate{}.ok()) && noexcept(is_gregorian_leap_year(1900)));

}  // namespace
}  // namespace ormalith
