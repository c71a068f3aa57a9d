#include "holidays/program/coming_months_list.hpp"

#include <gtest/gtest.h>

#include <string>

#include "holidays/program/holiday_list_runner.hpp"

namespace ormalith {
namespace {

using testing::crlf_lines;
using testing::local_date;
using testing::run_holiday_list;

struct WindowCase {
    int year;
    int month;
    int day;
    std::string output;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.year << "-" << c.month << "-" << c.day;
}

class ComingMonthsTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(ComingMonthsTest, ListsTheHolidaysOfTheWindow) {
    const WindowCase& c = GetParam();
    const testing::ListOutput result =
        run_holiday_list(print_coming_months_list, "/M", local_date(c.year, c.month, c.day));
    EXPECT_EQ(result.text, c.output);
    EXPECT_EQ(result.exit_status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ComingMonthsTest,
    ::testing::Values(
        // Up to the 14th only the current month; from the 15th the next one too.
        WindowCase{1997, 7, 14, ""},
        WindowCase{1997, 7, 15, crlf_lines({"Tisha B'Av, August 12 (Tuesday)"})},
        WindowCase{1997, 11, 20,
                   crlf_lines({"Hanukkah, December 24 (Wednesday) - December 31 (Wednesday)"})},
        // A span is selected by its first day: this Hanukkah began in November.
        WindowCase{2002, 12, 1, crlf_lines({"Tu B'Shevat, January 18 (Saturday)"})},
        WindowCase{2002, 12, 15, crlf_lines({"Tu B'Shevat, January 18 (Saturday)"})},
        // A Tu B'Shevat in February is not shown in December.
        WindowCase{2006, 12, 20,
                   crlf_lines({"Hanukkah, December 16 (Saturday) - December 23 (Saturday)"})},
        // Simchat Torah in both forms goes by the Diaspora's day, October 1, 2010.
        WindowCase{2010, 9, 1,
                   crlf_lines({"Rosh Hashana, September 9 (Thursday) - September 10 (Friday)",
                               "Yom Kippur, September 18 (Saturday)",
                               "Sukkot, September 23 (Thursday) - September 29 (Wednesday)",
                               "Shemini Atzeret, September 30 (Thursday)"})},
        WindowCase{2010, 9, 15,
                   crlf_lines({"Rosh Hashana, September 9 (Thursday) - September 10 (Friday)",
                               "Yom Kippur, September 18 (Saturday)",
                               "Sukkot, September 23 (Thursday) - September 29 (Wednesday)",
                               "Shemini Atzeret, September 30 (Thursday)",
                               "Simchat Torah (Israel), September 30 (Thursday)",
                               "Simchat Torah (Diaspora), October 1 (Friday)"})},
        WindowCase{2010, 10, 1,
                   crlf_lines({"Simchat Torah (Israel), September 30 (Thursday)",
                               "Simchat Torah (Diaspora), October 1 (Friday)"})},
        // Shemini Atzeret goes with Sukkot, here into October.
        WindowCase{2018, 9, 1,
                   crlf_lines({"Rosh Hashana, September 10 (Monday) - September 11 (Tuesday)",
                               "Yom Kippur, September 19 (Wednesday)",
                               "Sukkot, September 24 (Monday) - September 30 (Sunday)",
                               "Shemini Atzeret, October 1 (Monday)"})},
        // A Pesach from March 31 on belongs to March only.
        WindowCase{2018, 3, 1,
                   crlf_lines({"Purim, March 1 (Thursday)",
                               "Pesach (Diaspora*), March 31 (Saturday) - April 7 (Saturday)"})},
        WindowCase{
            2018, 4, 1,
            crlf_lines({"Yom Ha'Shoah, April 12 (Thursday)", "Yom Hazikaron, April 18 (Wednesday)",
                        "Yom Ha'Atzma'ut, April 19 (Thursday)"})},
        // A Tisha B'Av moved from Saturday, July 31 belongs to August.
        WindowCase{1971, 7, 1, ""},
        WindowCase{1971, 8, 1, crlf_lines({"Tisha B'Av (on 10 Av), August 1 (Sunday)"})},
        // The modern days are listed in any year.
        WindowCase{
            1900, 5, 1,
            crlf_lines({"Yom Hazikaron, May 2 (Wednesday)", "Yom Ha'Atzma'ut, May 3 (Thursday)",
                        "Lag Ba'Omer, May 17 (Thursday)", "Yom Yerushalayim, May 27 (Sunday)"})}));

}  // namespace
}  // namespace ormalith
