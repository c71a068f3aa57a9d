/*
 * Checks Hebrew dates written in Hebrew script, as day numeral, month name and year numeral, and
 * read back from that text. Small tables fix the month names, the two forms of the year and the
 * texts that must be refused; a last test then sends long runs of days through writer and reader.
 * Dates pass between calendars by their day number, the count that the calendars share. A year
 * written without its thousands is read as one of 5001 to 5999, which decides which texts can make
 * the round trip.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <ormalith/date.hpp>
#include <ormalith/detail/hebrew.hpp>
#include <ormalith/hebrew_month.hpp>
#include <ormalith/hebrew_script.hpp>

#include "datetext/without_hebrew_marks.hpp"

#include "datetext/dates_by_parts.hpp"

namespace ormalith {
namespace {

using testing::date_on;
using testing::gregorian;
using testing::hebrew;
using testing::julian;

// The two years stand for the two kinds of Hebrew year: 5784 = 19 × 304 + 8 is the eighth year of
// its 19-year cycle, a leap year, and 5785 is the ninth, a common one.
constexpr std::int32_t common_year = 5785;
constexpr std::int32_t leap_year = 5784;
// If either year were of the other kind, the expected names below would be wrong, so this stops
// the build instead.
static_assert(!is_hebrew_leap_year(common_year) && is_hebrew_leap_year(leap_year));

TEST(HebrewScriptMonthName, EveryMonthAndAdarByTheKindOfYear) {
    struct Case {
        std::int32_t month;
        const char* common;
        const char* leap;
    };
    const Case cases[] = {
        {1, "ניסן", "ניסן"},       {2, "אייר", "אייר"}, {3, "סיון", "סיון"},
        {4, "תמוז", "תמוז"},       {5, "אב", "אב"},     {6, "אלול", "אלול"},
        {7, "תשרי", "תשרי"},       {8, "חשון", "חשון"}, {9, "כסלו", "כסלו"},
        {10, "טבת", "טבת"},        {11, "שבט", "שבט"},  {12, "אדר", "אדר א׳"},
        {13, "אדר ב׳", "אדר ב׳"},  {0, "", ""},         {14, "", ""},
        {-2147483647 - 1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hebrew_script_month_name(c.month, common_year), c.common) << c.month;
        EXPECT_EQ(hebrew_script_month_name(c.month, leap_year), c.leap) << c.month;
    }
}

TEST(HebrewScriptMonthName, OfTheTypedMonthAndOfTheDate) {
    using std::chrono::day;
    EXPECT_EQ(hebrew_script_month_name(HebrewMonth::adar, common_year), "אדר");
    EXPECT_EQ(hebrew_script_month_name(HebrewMonth::adar_1, leap_year), "אדר א׳");
    EXPECT_EQ(hebrew_script_month_name(HebrewMonth::adar_2, leap_year), "אדר ב׳");
    EXPECT_EQ(hebrew_script_month_name(HebrewMonth::tishrei, leap_year), "תשרי");
    // The constant adar names month 12 whatever the year, so in a leap year it is written as Adar
    // I.
    EXPECT_EQ(hebrew_script_month_name(HebrewDate{leap_year, HebrewMonth::adar, day{1}}), "אדר א׳");
    EXPECT_EQ(hebrew_script_month_name(HebrewDate{common_year, HebrewMonth::shvat, day{1}}), "שבט");
    EXPECT_EQ(hebrew_script_text(HebrewDate{5787, HebrewMonth::tevet, day{23}}), "כ״ג טבת תשפ״ז");
}

// Gregorian dates with the Hebrew date in Hebrew script that hebcal 4.31 gives for them (its
// month names with their vowel points left out).
TEST(HebrewScriptText, GregorianDatesAsHebcalWritesThem) {
    struct Case {
        GregorianDate date;
        const char* text;
    };
    const Case cases[] = {
        {gregorian(2027, 1, 2), "כ״ג טבת תשפ״ז"},     {gregorian(2024, 2, 24), "ט״ו אדר א׳ תשפ״ד"},
        {gregorian(2024, 3, 24), "י״ד אדר ב׳ תשפ״ד"}, {gregorian(2025, 3, 14), "י״ד אדר תשפ״ה"},
        {gregorian(2025, 4, 13), "ט״ו ניסן תשפ״ה"},   {gregorian(2024, 12, 1), "ל׳ חשון תשפ״ה"},
        {gregorian(2025, 9, 23), "א׳ תשרי תשפ״ו"},    {gregorian(2025, 11, 21), "א׳ כסלו תשפ״ו"},
        {gregorian(1995, 3, 14), "י״ב אדר ב׳ תשנ״ה"},
    };
    for (const Case& c : cases) {
        // The day number carries the date across: Gregorian 2024-02-24 and 15 Adar I 5784 are the
        // same day and so have the same number.
        const HebrewDate on_that_day = date_on<CalendarKind::hebrew>(c.date.day_number());
        EXPECT_EQ(hebrew_script_text(on_that_day), c.text) << c.text;
        // Reading back works from the short year here because the table's years all lie within
        // 5001 to 5999.
        EXPECT_EQ(hebrew_date_from_script(c.text), on_that_day) << c.text;
    }
}

TEST(HebrewScriptText, TheYearWithItsThousandsAndAtTheEdges) {
    struct Case {
        HebrewDate date;
        const char* without_thousands;
        const char* with_thousands;
    };
    // The year 5000 has nothing after its thousands, so both forms write the thousands letter.
    // Date 0, 0, 0 has no numerals and no month name, which leaves just the two blanks between the
    // parts. Nothing is read back here, since 3761 without its thousands would come back as 5761.
    const Case cases[] = {
        {hebrew(5787, 10, 23), "כ״ג טבת תשפ״ז", "כ״ג טבת ה׳תשפ״ז"},
        {hebrew(5000, 7, 1), "א׳ תשרי ה׳", "א׳ תשרי ה׳"},
        {hebrew(3761, 10, 18), "י״ח טבת תשס״א", "י״ח טבת ג׳תשס״א"},   // day 1
        {hebrew(13760, 8, 28), "כ״ח חשון תש״ס", "כ״ח חשון יג׳תש״ס"},  // Gregorian 9999-12-31
        {hebrew(5784, 13, 16), "ט״ז אדר ב׳ תשפ״ד", "ט״ז אדר ב׳ ה׳תשפ״ד"},
        {hebrew(0, 0, 0), "  ", "  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hebrew_script_text(c.date), c.without_thousands);
        EXPECT_EQ(hebrew_script_text(c.date, HebrewYearForm::with_thousands), c.with_thousands);
    }
}

TEST(HebrewDateFromScript, ReadsTheMarksOrTheirAbsenceAndRefusesNoDay) {
    struct Case {
        const char* text;
        std::optional<HebrewDate> date;
    };
    const Case cases[] = {
        {"כ״ג טבת תשפ״ז", hebrew(5787, 10, 23)},
        {"כג טבת תשפז", hebrew(5787, 10, 23)},
        {"כ\"ג טבת תשפ\"ז", hebrew(5787, 10, 23)},
        {"כ״ג טבת ה׳תשפ״ז", hebrew(5787, 10, 23)},
        {"כג טבת התשפז", hebrew(5787, 10, 23)},
        {"כ״ג טבת ד׳תשפ״ז", hebrew(4787, 10, 23)},
        {"  כ״ג  טבת  תשפ״ז ", hebrew(5787, 10, 23)},
        {"ט״ו אדר א׳ תשפ״ד", hebrew(leap_year, 12, 15)},
        {"טו אדר א תשפד", hebrew(leap_year, 12, 15)},
        {"טו אדר א' תשפד", hebrew(leap_year, 12, 15)},
        {"יד אדר ב תשפד", hebrew(leap_year, 13, 14)},
        {"י״ד אדר תשפ״ה", hebrew(common_year, 12, 14)},
        {"ל׳ חשון תשפ״ה", hebrew(5785, 8, 30)},  // a long Cheshvan
        {"ל׳ חשון תשפ״ד", std::nullopt},         // a short one
        {"ל׳ טבת תשפ״ז", std::nullopt},          // Tevet has 29 days
        {"י״ד אדר תשפ״ד", std::nullopt},         // a leap year has no plain Adar
        {"י״ד אדר א׳ תשפ״ה", std::nullopt},      // a common year no Adar I or II
        {"י״ד אדר ב׳ תשפ״ה", std::nullopt},
        {"י״ד אדר  ב׳ תשפ״ד", std::nullopt},
        {"י״ד אדר ג׳ תשפ״ד", std::nullopt},
        {"ל״א ניסן תשפ״ה", std::nullopt},
        {"יה ניסן תשפ״ה", std::nullopt},
        {"א׳ תשרי ג׳תשס״א", std::nullopt},  // before day 1
        {"כ״ג טבת", std::nullopt},
        {"כ״ג טבת תשפ״ז תשפ״ז", std::nullopt},
        {"כ״ג טבת טבת טבת תשפ״ז", std::nullopt},
        {"כ״ג Tevet תשפ״ז", std::nullopt},
        {"23 טבת 5787", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hebrew_date_from_script(c.text), c.date) << c.text;
    }
}

// Every day of the years 5001 to 5999 reads back from its text, with its marks and without,
// and with the thousands; and with the thousands every day of years at both ends of the range
// that Gregorian dates to 9999 reach.
TEST(HebrewDateFromScript, EveryDayReadsBack) {
    // Both ends of the range are included. The form with thousands is checked for each day; the
    // short form only on request, as it loses the millennium. A failed ASSERT leaves just this
    // lambda, so the later ranges still run.
    const auto reads_back = [](DayNumber first, DayNumber last, bool without_thousands) {
        for (DayNumber n = first; n <= last; ++n) {
            const HebrewDate date = date_on<CalendarKind::hebrew>(n);
            const std::string with = hebrew_script_text(date, HebrewYearForm::with_thousands);
            ASSERT_EQ(hebrew_date_from_script(with), date) << with;
            if (without_thousands) {
                const std::string text = hebrew_script_text(date);
                ASSERT_EQ(hebrew_date_from_script(text), date) << text;
                ASSERT_EQ(hebrew_date_from_script(testing::without_hebrew_marks(text)), date)
                    << text;
            }
        }
    };
    // Month 7, Tishrei, opens the Hebrew year, so the day before 1 Tishrei 6000 is the last of
    // 5999. The year 6000 must stay out: its lone thousands letter would read as 5006.
    reads_back(hebrew(5001, 7, 1).day_number(), hebrew(6000, 7, 1).day_number() - 1, true);
    // Day 1 is 18 Tevet 3761, the earliest date that the reader accepts.
    reads_back(1, hebrew(3770, 7, 1).day_number(), false);
    reads_back(hebrew(13750, 7, 1).day_number(), gregorian(9999, 12, 31).day_number(), false);
}

}  // namespace
}  // namespace ormalith
