#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include <ormalith/date.hpp>
#include <ormalith/iso_date_text.hpp>

namespace ormalith {
namespace {

TEST(IsoDateText, FourDigitYearsTwoDigitMonthsAndDays) {
    EXPECT_EQ(iso_date_text(GregorianDate{3, 14, 1995}), "1995-03-14");
    EXPECT_EQ(iso_date_text(GregorianDate{1, 5, 325}), "0325-01-05");
    EXPECT_EQ(iso_date_text(GregorianDate{1, 1, 1}), "0001-01-01");
    EXPECT_EQ(iso_date_text(GregorianDate{12, 31, 9999}), "9999-12-31");
    EXPECT_EQ(iso_date_text(JulianDate{1, 3, 1}), "0001-01-03");
    EXPECT_EQ(iso_date_text(HebrewDate{13, 12, 5755}), "5755-13-12");
    EXPECT_EQ(iso_date_text(HebrewDate{8, 28, 13760}), "13760-08-28");
    EXPECT_EQ(iso_date_text(GregorianDate{}), "0000-00-00");
    EXPECT_EQ(iso_date_text(GregorianDate{-3, -7, -12}), "-0012--03--07");
    EXPECT_EQ(iso_date_text(GregorianDate{2147483647, -2147483647 - 1, -2147483647 - 1}),
              "-2147483648-2147483647--2147483648");
}

TEST(DateFromIsoText, OnlyYyyyMmDdOfADayOfTheCalendar) {
    struct Case {
        const char* text;
        std::optional<GregorianDate> date;
    };
    const Case cases[] = {
        {"1990-03-05", GregorianDate{3, 5, 1990}},  // not 19-03-0005
        {"0001-01-01", GregorianDate{1, 1, 1}},
        {"2024-02-29", GregorianDate{2, 29, 2024}},
        {"12345-06-07", GregorianDate{6, 7, 12345}},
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
    EXPECT_EQ(date_from_iso_text<CalendarKind::julian>("1900-02-29"), (JulianDate{2, 29, 1900}));
    EXPECT_EQ(date_from_iso_text<CalendarKind::gregorian>("1900-02-29"), std::nullopt);
    EXPECT_EQ(date_from_iso_text<CalendarKind::julian>("0001-01-02"), std::nullopt);
    EXPECT_EQ(date_from_iso_text<CalendarKind::julian>("0001-01-03"), (JulianDate{1, 3, 1}));
    EXPECT_EQ(date_from_iso_text<CalendarKind::hebrew>("5784-13-01"), (HebrewDate{13, 1, 5784}));
    EXPECT_EQ(date_from_iso_text<CalendarKind::hebrew>("5785-13-01"), std::nullopt);
    EXPECT_EQ(date_from_iso_text<CalendarKind::hebrew>("3761-10-18"), (HebrewDate{10, 18, 3761}));
    EXPECT_EQ(date_from_iso_text<CalendarKind::hebrew>("3761-10-17"), std::nullopt);
    EXPECT_EQ(date_from_iso_text<CalendarKind::hebrew>("13760-08-28"), (HebrewDate{8, 28, 13760}));
}

// Every seventh day from day 1 to Gregorian 9999-12-31, in each calendar, and the last days.
TEST(DateFromIsoText, ReadsBackWhatIsoDateTextWrites) {
    const DayNumber last = GregorianDate{12, 31, 9999}.day_number();
    const auto reads_back = [](DayNumber n) {
        const GregorianDate gregorian{n};
        const JulianDate julian{n};
        const HebrewDate hebrew{n};
        ASSERT_EQ(date_from_iso_text<CalendarKind::gregorian>(iso_date_text(gregorian)), gregorian);
        ASSERT_EQ(date_from_iso_text<CalendarKind::julian>(iso_date_text(julian)), julian);
        ASSERT_EQ(date_from_iso_text<CalendarKind::hebrew>(iso_date_text(hebrew)), hebrew);
    };
    for (DayNumber n = 1; n <= last; n += 7) {
        reads_back(n);
    }
    for (DayNumber n = last - 400; n <= last; ++n) {
        reads_back(n);
    }
}

TEST(DateOutput, WritesIsoTextAndSaysWhenADateIsNotValid) {
    std::ostringstream out;
    out << GregorianDate{3, 14, 1995} << '|' << JulianDate{2, 29, 1900} << '|'
        << HebrewDate{13, 12, 5755} << '|' << GregorianDate{2, 30, 1997} << '|'
        << HebrewDate{13, 1, 5785};
    EXPECT_EQ(out.str(),
              "1995-03-14|1900-02-29|5755-13-12|1997-02-30 is not a valid date|"
              "5785-13-01 is not a valid date");
}

}  // namespace
}  // namespace ormalith
