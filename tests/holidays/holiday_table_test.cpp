#include <ormalith/holiday_table.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/solar.hpp>
#include <ormalith/runtime_failure.hpp>

namespace ormalith {
namespace {

struct RowCase {
    int row;
    std::int32_t year;
    std::string column_line;
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << "row " << c.row << " of " << c.year;
}

class HolidayRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(HolidayRowTest, PrintsTheListedDayInColumnForm) {
    const RowCase& c = GetParam();
    EXPECT_EQ(holiday_line(c.row, c.year, LabelForm::column, CalendarKind::gregorian),
              c.column_line);
}

// Each weekday move, and the days just beside a move that must stay where they are.
INSTANTIATE_TEST_SUITE_P(
    WeekdayMoves, HolidayRowTest,
    ::testing::Values(
        // 27 Nisan on a Friday moves to Thursday; on a Thursday or a Sunday it stays.
        RowCase{5, 2008, "  Yom Ha'Shoah .............. May 1 (Thursday)"},
        RowCase{5, 1998, "  Yom Ha'Shoah .............. April 23 (Thursday)"},
        RowCase{5, 1997, "  Yom Ha'Shoah .............. May 4 (Sunday)"},
        // 4 Iyar on a Thursday: Wednesday 3 Iyar, and 5 Iyar (a Friday) on Thursday 4 Iyar.
        RowCase{6, 1998, "  Yom Hazikaron ............. April 29 (Wednesday)"},
        RowCase{7, 1998, "  Yom Ha'Atzma'ut ........... April 30 (Thursday)"},
        // 4 Iyar on a Friday: Wednesday 2 Iyar, and 5 Iyar (a Saturday) on Thursday 3 Iyar.
        RowCase{6, 2008, "  Yom Hazikaron ............. May 7 (Wednesday)"},
        RowCase{7, 2008, "  Yom Ha'Atzma'ut ........... May 8 (Thursday)"},
        // 4 Iyar on a Sunday and 5 Iyar on a Monday stay.
        RowCase{6, 1997, "  Yom Hazikaron ............. May 11 (Sunday)"},
        RowCase{7, 1997, "  Yom Ha'Atzma'ut ........... May 12 (Monday)"},
        // 9 Av on a Saturday is kept on Sunday 10 Av, with its own label; on a Sunday it is
        // 9 Av itself.
        RowCase{11, 2015, "  Tisha B'Av (on 10 Av)...... July 26 (Sunday)"},
        RowCase{11, 2019, "  Tisha B'Av (on 10 Av)...... August 11 (Sunday)"},
        RowCase{11, 2005, "  Tisha B'Av ................ August 14 (Sunday)"},
        RowCase{11, 1971, "  Tisha B'Av (on 10 Av)...... August 1 (Sunday)"}));

INSTANTIATE_TEST_SUITE_P(
    HebrewDates, HolidayRowTest,
    ::testing::Values(
        // Purim is in Adar-II in a leap year (5757) and in Adar in a common year (5758).
        RowCase{3, 1997, "  Purim ..................... March 23 (Sunday)"},
        RowCase{3, 1998, "  Purim ..................... March 12 (Thursday)"},
        // Spans are counted in days and may cross a month end.
        RowCase{18, 2002,
                "  Hanukkah .................. November 30 (Saturday) - December 7 (Saturday)"},
        RowCase{4, 2018, "  Pesach (Diaspora*)......... March 31 (Saturday) - April 7 (Saturday)"},
        RowCase{14, 2010,
                "  Sukkot .................... September 23 (Thursday) - September 29 (Wednesday)"},
        // Row 1 is the Hanukkah of the Hebrew year that ends in the list year.
        RowCase{1, 1997,
                "  Hanukkah .................. December 6 (Friday) - December 13 (Friday)"},
        RowCase{1, 3032, "  Hanukkah .................. January 1 (Sunday) - January 8 (Sunday)"},
        // Shemini Atzeret and Simchat Torah in Israel fall on one day, before the Diaspora's.
        RowCase{15, 2010, "  Shemini Atzeret ........... September 30 (Thursday)"},
        RowCase{16, 2010, "  Simchat Torah (Israel)..... September 30 (Thursday)"},
        RowCase{17, 2010, "  Simchat Torah (Diaspora)... October 1 (Friday)"}));

TEST(HolidayLineTest, CommaFormPutsTheDateRightAfterTheName) {
    EXPECT_EQ(holiday_line(11, 2015, LabelForm::comma, CalendarKind::gregorian),
              "Tisha B'Av (on 10 Av), July 26 (Sunday)");
    EXPECT_EQ(holiday_line(10, 1997, LabelForm::comma, CalendarKind::gregorian),
              "Shavuot (Diaspora*), June 11 (Wednesday) - June 12 (Thursday)");
    EXPECT_EQ(holiday_line(17, 1997, LabelForm::comma, CalendarKind::gregorian),
              "Simchat Torah (Diaspora), October 24 (Friday)");
}

TEST(HolidayLineTest, JulianDatesShareTheDayAndItsWeekday) {
    // Julian 10-05-1582 and Gregorian 10-15-1582 are the same Friday.
    const DayNumber day = day_number_from_julian(10, 5, 1582);
    EXPECT_EQ(holiday_date_text(day, CalendarKind::julian), "October 5 (Friday)");
    EXPECT_EQ(holiday_date_text(day, CalendarKind::gregorian), "October 15 (Friday)");
    EXPECT_EQ(holiday_line(12, 1492, LabelForm::column, CalendarKind::julian),
              "  Rosh Hashana .............. September 22 (Saturday) - September 23 (Sunday)");
}

// The rules that tie rows together hold in every year the lists accept.
TEST(HolidayDayNumberTest, RelatedRowsKeepTheirOrderInEveryYear) {
    for (std::int32_t year = 1; year <= 6461; ++year) {
        SCOPED_TRACE(year);
        const HolidayDays shemini_atzeret = holiday_day_number(15, year);
        ASSERT_EQ(holiday_day_number(16, year).first, shemini_atzeret.first);
        ASSERT_EQ(holiday_day_number(17, year).first, shemini_atzeret.first + 1);
        ASSERT_EQ(holiday_day_number(14, year).last + 1, shemini_atzeret.first);
        ASSERT_EQ(holiday_day_number(6, year).first + 1, holiday_day_number(7, year).first);

        const HolidayDays tisha_bav = holiday_day_number(11, year);
        ASSERT_NE(weekday_of(tisha_bav.first), 6);
        const DayNumber ninth_of_av = day_number_from_hebrew(5, 9, year + 3760);
        ASSERT_EQ(tisha_bav.moved, tisha_bav.first == ninth_of_av + 1);
        // Yom Ha'Shoah and Yom Ha'Atzma'ut never fall on a Friday or Saturday, Yom Hazikaron
        // never on a Thursday or Friday.
        ASSERT_LT(weekday_of(holiday_day_number(5, year).first), 5);
        ASSERT_LT(weekday_of(holiday_day_number(7, year).first), 5);
        ASSERT_LT(weekday_of(holiday_day_number(6, year).first), 4);
    }
}

TEST(HolidayDayNumberTest, YearsBeyondTheDayCountAreAnOverflowNotAWrongDate) {
    for (int row = 1; row <= holiday_row_count; ++row) {
        try {
            holiday_day_number(row, std::numeric_limits<std::int32_t>::max());
            ADD_FAILURE() << "row " << row << " computed a day beyond 32 bits";
        } catch (const RuntimeFailure& failure) {
            EXPECT_EQ(failure.number(), failure_number::arithmetic_overflow);
        }
    }
}

}  // namespace
}  // namespace ormalith
