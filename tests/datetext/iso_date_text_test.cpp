/*
 * Checks the year-month-day text of dates in the Gregorian, Julian and Hebrew calendars, its
 * strict reading, and stream output. Writing accepts any numbers, even those of no real day,
 * whereas reading returns an empty optional unless the text has the exact form and names a day of
 * the chosen calendar on or after day 1. The round trip over day numbers ties the two together,
 * taking each sampled day through all three calendars.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include <ormalith/date.hpp>
#include <ormalith/iso_date_text.hpp>

#include "datetext/dates_by_parts.hpp"

namespace ormalith {
namespace {

using testing::date_on;
using testing::gregorian;
using testing::hebrew;
using testing::julian;

TEST(IsoDateText, FourDigitYearsTwoDigitMonthsAndDays) {
    EXPECT_EQ(iso_date_text(gregorian(1995, 3, 14)), "1995-03-14");
    EXPECT_EQ(iso_date_text(gregorian(325, 1, 5)), "0325-01-05");
    EXPECT_EQ(iso_date_text(gregorian(1, 1, 1)), "0001-01-01");
    EXPECT_EQ(iso_date_text(gregorian(9999, 12, 31)), "9999-12-31");
    EXPECT_EQ(iso_date_text(julian(1, 1, 3)), "0001-01-03");
    EXPECT_EQ(iso_date_text(hebrew(5755, 13, 12)), "5755-13-12");
    EXPECT_EQ(iso_date_text(hebrew(13760, 8, 28)), "13760-08-28");
    // Writing does not validate: a default date comes out as zeros, and negative parts keep their
    // sign outside the padding, so -12 becomes "-0012".
    EXPECT_EQ(iso_date_text(GregorianDate{}), "0000-00-00");
    EXPECT_EQ(iso_date_text(gregorian(-12, -3, -7)), "-0012--03--07");
    EXPECT_EQ(iso_date_text(gregorian(-2147483647 - 1, 2147483647, -2147483647 - 1)),
              "-2147483648-2147483647--2147483648");
}

TEST(DateFromIsoText, OnlyYyyyMmDdOfADayOfTheCalendar) {
    struct Case {
        const char* text;
        std::optional<GregorianDate> date;
    };
    // The year needs at least four digits and may have more; month and day need exactly two.
    // Signs, blanks and anything after the day are refused, not skipped. A year one past the
    // 32-bit limit, 2147483648, gives an empty result instead of a wrapped number or an exception.
    const Case cases[] = {
        {"1990-03-05", gregorian(1990, 3, 5)},  // not 19-03-0005
        {"0001-01-01", gregorian(1, 1, 1)},
        {"2024-02-29", gregorian(2024, 2, 29)},
        {"12345-06-07", gregorian(12345, 6, 7)},
        {"1990-3-5", std::nullopt},
        {"1990-03-5", std::nullopt},
        {"1990-003-05", std::nullopt},
        {"03-05-1990", std::nullopt},
        {"990-03-05", std::nullopt},
        {"1990/03/05", std::nullopt},
        {"19900305", std::nullopt},
        {" 1990-03-05", std::nullopt},
        {"1990-03-05 ", std::nullopt},
        {"1990-03-05T00:00", std::nullopt},
        {"+1990-03-05", std::nullopt},
        {"-0001-01-01", std::nullopt},
        {"1990-+3-05", std::nullopt},
        {"1990--3-05", std::nullopt},
        {"1990-03--5", std::nullopt},
        {"1990-02-29", std::nullopt},  // not a leap year
        {"1990-13-01", std::nullopt},
        {"1990-00-10", std::nullopt},
        {"1990-01-00", std::nullopt},
        {"0000-12-31", std::nullopt},  // before day 1
        {"2147483648-01-01", std::nullopt},
        {"99999999999999999999-01-01", std::nullopt},
        {"", std::nullopt},
        {"--", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(date_from_iso_text<CalendarKind::gregorian>(c.text), c.date) << c.text;
    }
}

TEST(DateFromIsoText, EachCalendarByItsOwnMonthsAndFirstDay) {
    // The Julian calendar has a leap day every fourth year, while the Gregorian drops it in
    // century years not divisible by 400, so the same text is a date in one and not in the other.
    EXPECT_EQ(date_from_iso_text<CalendarKind::julian>("1900-02-29"), (julian(1900, 2, 29)));
    EXPECT_EQ(date_from_iso_text<CalendarKind::gregorian>("1900-02-29"), std::nullopt);
    // Day 1 is Gregorian 0001-01-01, Julian 0001-01-03 and Hebrew 3761-10-18, so the day before is
    // refused even though its month and day exist.
    EXPECT_EQ(date_from_iso_text<CalendarKind::julian>("0001-01-02"), std::nullopt);
    EXPECT_EQ(date_from_iso_text<CalendarKind::julian>("0001-01-03"), (julian(1, 1, 3)));
    // 5784 is a leap year and has a month 13; 5785 is a common year and ends its months at 12.
    EXPECT_EQ(date_from_iso_text<CalendarKind::hebrew>("5784-13-01"), (hebrew(5784, 13, 1)));
    EXPECT_EQ(date_from_iso_text<CalendarKind::hebrew>("5785-13-01"), std::nullopt);
    EXPECT_EQ(date_from_iso_text<CalendarKind::hebrew>("3761-10-18"), (hebrew(3761, 10, 18)));
    EXPECT_EQ(date_from_iso_text<CalendarKind::hebrew>("3761-10-17"), std::nullopt);
    EXPECT_EQ(date_from_iso_text<CalendarKind::hebrew>("13760-08-28"), (hebrew(13760, 8, 28)));
}

// Every seventh day from day 1 to Gregorian 9999-12-31, in each calendar, and the last days.
TEST(DateFromIsoText, ReadsBackWhatIsoDateTextWrites) {
    const DayNumber last = gregorian(9999, 12, 31).day_number();
    // A failed ASSERT returns from this lambda alone, so the loops below go on to the next day.
    const auto reads_back = [](DayNumber n) {
        const GregorianDate in_gregorian = date_on<CalendarKind::gregorian>(n);
        const JulianDate in_julian = date_on<CalendarKind::julian>(n);
        const HebrewDate in_hebrew = date_on<CalendarKind::hebrew>(n);
        ASSERT_EQ(date_from_iso_text<CalendarKind::gregorian>(iso_date_text(in_gregorian)),
                  in_gregorian);
        ASSERT_EQ(date_from_iso_text<CalendarKind::julian>(iso_date_text(in_julian)), in_julian);
        ASSERT_EQ(date_from_iso_text<CalendarKind::hebrew>(iso_date_text(in_hebrew)), in_hebrew);
    };
    for (DayNumber n = 1; n <= last; n += 7) {
        reads_back(n);
    }
    // The last 401 days are taken one by one. That is longer than the longest Hebrew year, 385
    // days, so each calendar passes through a full round of its months without a gap.
    for (DayNumber n = last - 400; n <= last; ++n) {
        reads_back(n);
    }
}

TEST(DateOutput, WritesIsoTextAndSaysWhenADateIsNotValid) {
    std::ostringstream out;
    // An invalid date neither throws nor sets the text aside: its numbers are written first and
    // the remark follows. 1900-02-29 carries no remark because it is a Julian date here.
    out << gregorian(1995, 3, 14) << '|' << julian(1900, 2, 29) << '|' << hebrew(5755, 13, 12)
        << '|' << gregorian(1997, 2, 30) << '|' << hebrew(5785, 13, 1);
    EXPECT_EQ(out.str(),
              "1995-03-14|1900-02-29|5755-13-12|1997-02-30 is not a valid date|"
              "5785-13-01 is not a valid date");
}

}  // namespace
}  // namespace ormalith
