/*
 * Checks the Gregorian and Julian year lists by running their printers through run_holiday_list on
 * command tails such as "/1997" or "/1492J" and comparing the captured text, CR LF line ends
 * included. Two tests pin rows of known years, and two parameterised suites cover the accepted
 * year range and the first year in which a row appears. The remaining tests deal with the
 * early-calendar note, the modern days and a Hanukkah that begins in January. The header builders
 * are shared, and because they include the blank line after the title, their size also serves as
 * the offset where the rows begin.
 */
#include "holidays/program/year_lists.hpp"

#include <gtest/gtest.h>

#include <string>

#include "holidays/program/holiday_list_runner.hpp"

namespace ormalith {
namespace {

using testing::crlf_lines;
using testing::local_date;
using testing::run_holiday_list;

constexpr const char* footnote = "  * Pesach and Shavuot in Israel end one day earlier than shown.";

// Passes only the tail, so the date and the last argument keep run_holiday_list's defaults. The
// exit status is dropped here; YearLimitTest checks it.
std::string gregorian_list(const std::string& tail) {
    return run_holiday_list(print_gregorian_year_list, tail).text;
}

std::string julian_list(const std::string& tail) {
    return run_holiday_list(print_julian_year_list, tail).text;
}

// Accepts both row forms: two blanks of indent and a blank after the label, or no indent and a
// comma after it. The leading CR LF ties the match to the start of a line, so a label in the
// middle of a row does not count.
bool lists_label(const std::string& output, const std::string& label) {
    return output.find("\r\n  " + label + " ") != std::string::npos ||
           output.find("\r\n" + label + ", ") != std::string::npos;
}

TEST(JulianYearListTest, ListsTheRowsOfTheJulianYear1492) {
    // Compares the whole output, so an extra, missing or reordered row fails too. Rows follow the
    // civil year: Tu B'Shevat in January comes first, although Rosh Hashana in September opens the
    // Hebrew year.
    EXPECT_EQ(julian_list("/1492J"),
              crlf_lines({
                  "Jewish holidays for Julian year 1492 .....",
                  "",
                  "  Tu B'Shevat ............... January 14 (Saturday)",
                  "  Purim ..................... March 13 (Tuesday)",
                  "  Pesach (Diaspora*)......... April 12 (Thursday) - April 19 (Thursday)",
                  "  Lag Ba'Omer ............... May 15 (Tuesday)",
                  "  Shavuot (Diaspora*)........ June 1 (Friday) - June 2 (Saturday)",
                  "  Tisha B'Av ................ August 2 (Thursday)",
                  "  Rosh Hashana .............. September 22 (Saturday) - September 23 (Sunday)",
                  "  Yom Kippur ................ October 1 (Monday)",
                  "  Sukkot .................... October 6 (Saturday) - October 12 (Friday)",
                  "  Shemini Atzeret ........... October 13 (Saturday)",
                  "  Simchat Torah (Israel)..... October 13 (Saturday)",
                  "  Simchat Torah (Diaspora)... October 14 (Sunday)",
                  "  Hanukkah .................. December 15 (Saturday) - December 22 (Saturday)",
                  "",
                  footnote,
              }));
}

TEST(GregorianYearListTest, ListsTheYear1997InBothLabelForms) {
    const std::string column = gregorian_list("/1997");
    const std::string comma = gregorian_list("/1997ALT");
    // Cutting at the word "Purim" leaves the two blanks that indent its row, hence the "  " added
    // to the expected text.
    EXPECT_EQ(column.substr(0, column.find("Purim")),
              crlf_lines({"Jewish holidays for Common (Gregorian) year 1997 .....", "",
                          "  Tu B'Shevat ............... January 23 (Thursday)"}) +
                  "  ");
    // The empty line after the row shows that Hanukkah is the last one in the list.
    EXPECT_NE(column.find("\r\n  Hanukkah .................. December 24 (Wednesday) - "
                          "December 31 (Wednesday)\r\n\r\n"),
              std::string::npos);
    EXPECT_NE(comma.find("\r\nTu B'Shevat, January 23 (Thursday)\r\nPurim, March 23 (Sunday)"),
              std::string::npos);
    // The current year's list is always in the comma form, whatever follows /Y.
    for (const char* tail : {"/Y", "/Y1990", "/YEAR"}) {
        SCOPED_TRACE(tail);
        // The date passed in is in 1997, so "/Y1990" has to give the list of 1997 and not that of
        // 1990.
        EXPECT_EQ(
            run_holiday_list(print_gregorian_year_list, tail, local_date(1997, 11, 20), true).text,
            comma);
    }
}

// One tail and how its output must begin; julian picks the printer.
struct RefusalCase {
    const char* tail;
    bool julian;
    std::string output;  // the whole output: one line, or the start of a list
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its tail.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.tail;
}

class YearLimitTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(YearLimitTest, RefusesWithOneLineOrStartsTheList) {
    const RefusalCase& c = GetParam();
    const testing::ListOutput result =
        run_holiday_list(c.julian ? print_julian_year_list : print_gregorian_year_list, c.tail);
    // A refusal also ends with status 0, so only the text tells it from a list.
    EXPECT_EQ(result.exit_status, 0);
    // If the output is shorter than expected, substr returns what there is and the comparison
    // fails without throwing.
    EXPECT_EQ(result.text.substr(0, c.output.size()), c.output);
    // Expected text without the list title marks a refusal, which must match to the last byte. For
    // a list the prefix is enough.
    if (c.output.find("Jewish holidays") == std::string::npos) {
        EXPECT_EQ(result.text, c.output) << "a refusal prints nothing else";
    }
}

const std::string calendar_fix =
    crlf_lines({"No list: Hebrew calendar fix required before this date."});
const std::string not_positive = crlf_lines({"Invalid date: year must be greater than 0"});
// Covers both ends of the Julian range: "/0.4J" rounds to 0 and gets this message, not the one in
// not_positive.
const std::string julian_range = crlf_lines({"Invalid date: year must be in range 1 - 1920"});
const std::string too_large = crlf_lines({"No list: year too large for the date arithmetic."});

std::string gregorian_header(const std::string& year) {
    return crlf_lines({"Jewish holidays for Common (Gregorian) year " + year + " .....", ""});
}

// The cases sit in pairs around each limit. Without GO, 6461 is the last year listed; with GO,
// 5000000 still works and 6000000 is too large. Rounding to even turns 0.5 into 0, which is
// refused, and both 1.5 and 2.5 into 2. For a Julian year the range message wins even when the
// number is huge, as "/99999999999J" shows.
INSTANTIATE_TEST_SUITE_P(
    Limits, YearLimitTest,
    ::testing::Values(
        RefusalCase{"/6461", false, gregorian_header("6461")},
        RefusalCase{"/6462", false, calendar_fix},
        RefusalCase{"/6462GO", false, gregorian_header("6462")},
        // Only the last characters count: here GO lifts the limit and ALT is lost ...
        RefusalCase{"/6462ALTGO", false,
                    gregorian_header("6462") + "  Tu B'Shevat ............... "},
        // ... and here ALT ends the tail, so GO does not.
        RefusalCase{"/6462GOALT", false, calendar_fix},
        RefusalCase{"/6462GO ", false, calendar_fix},
        // The year is the nearest whole number, halves going to the even one.
        RefusalCase{"/0.4", false, not_positive}, RefusalCase{"/0.5", false, not_positive},
        RefusalCase{"/1.5", false, gregorian_header("2")},
        RefusalCase{"/2.5", false, gregorian_header("2")},
        RefusalCase{"/100", false, gregorian_header("100")},
        RefusalCase{"/1920J", true, crlf_lines({"Jewish holidays for Julian year 1920 .....", ""})},
        RefusalCase{"/1921J", true, julian_range}, RefusalCase{"/0.4J", true, julian_range},
        RefusalCase{"/1 J", true, crlf_lines({"Jewish holidays for Julian year 1 .....", ""})},
        // Years the 32-bit arithmetic cannot reach are refused before anything is printed.
        RefusalCase{"/99999999999", false, too_large},
        RefusalCase{"/99999999999GO", false, too_large}, RefusalCase{"/1E400GO", false, too_large},
        RefusalCase{"/2147483647GO", false, too_large}, RefusalCase{"/6000000GO", false, too_large},
        RefusalCase{"/5000000GO", false, gregorian_header("5000000")},
        RefusalCase{"/99999999999J", true, julian_range}));

TEST(GregorianYearListTest, RefusesAClockYearBeyondTheFixedRules) {
    // A year taken from the date meets the same limit as a typed one: "/Y" does not end in GO, so
    // 6462 is refused.
    EXPECT_EQ(run_holiday_list(print_gregorian_year_list, "/Y", local_date(6462, 1, 1), true).text,
              calendar_fix);
}

// Two tails for neighbouring years: the row is absent in the first and present in the second.
struct ThresholdCase {
    const char* tail_before;
    const char* tail_from;
    bool julian;
    const char* label;
};

void PrintTo(const ThresholdCase& c, std::ostream* os) {
    *os << c.label << " " << c.tail_from;
}

class ThresholdTest : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(ThresholdTest, RowAppearsFromItsFirstYear) {
    const ThresholdCase& c = GetParam();
    auto list = [&](const char* tail) {
        return c.julian ? julian_list(tail) : gregorian_list(tail);
    };
    // The two checks need each other: a misspelt label would pass the first one unnoticed, but
    // fails the second.
    EXPECT_FALSE(lists_label(list(c.tail_before), c.label));
    EXPECT_TRUE(lists_label(list(c.tail_from), c.label));
}

// The limits 138 and 200 hold for the year number of either calendar. The modern days are tested
// with Gregorian years only, since their first years lie beyond 1920, the last Julian year
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, ThresholdTest,
    ::testing::Values(ThresholdCase{"/199", "/200", false, "Tu B'Shevat"},
                      ThresholdCase{"/137", "/138", false, "Lag Ba'Omer"},
                      ThresholdCase{"/1947", "/1948", false, "Yom Hazikaron"},
                      ThresholdCase{"/1947", "/1948", false, "Yom Ha'Atzma'ut"},
                      ThresholdCase{"/1949", "/1950", false, "Yom Ha'Shoah"},
                      ThresholdCase{"/1966", "/1967", false, "Yom Yerushalayim"},
                      ThresholdCase{"/199J", "/200J", true, "Tu B'Shevat"},
                      ThresholdCase{"/137J", "/138J", true, "Lag Ba'Omer"}));

TEST(JulianYearListTest, NeverListsTheModernDays) {
    // 1920 is the latest year the Julian list accepts, so it is the one closest to the modern
    // days.
    const std::string output = julian_list("/1920J");
    for (const char* label :
         {"Yom Ha'Shoah", "Yom Hazikaron", "Yom Ha'Atzma'ut", "Yom Yerushalayim"}) {
        EXPECT_FALSE(lists_label(output, label)) << label;
    }
}

TEST(GregorianYearListTest, NotesTheEarlyCalendarBefore325) {
    const std::string note = crlf_lines({
        "(Dates before 325 CE depended, to some extent, upon the judgement of witnesses",
        "viewing the new moon. The dates shown here were computed using the rules for",
        "the current calendar, published by Hillel II in 325 CE.)",
        "",
    });
    // Taking exactly the length of header plus note shows that the note follows the header
    // directly, ahead of the rows.
    EXPECT_EQ(gregorian_list("/324").substr(0, gregorian_header("324").size() + note.size()),
              gregorian_header("324") + note);
    // find must return the header's length, so this fails both when the note is missing and when
    // it stands further down.
    EXPECT_EQ(julian_list("/324J").find(note),
              crlf_lines({"Jewish holidays for Julian year 324 .....", ""}).size());
    EXPECT_EQ(gregorian_list("/325").find("(Dates"), std::string::npos);
    EXPECT_EQ(julian_list("/325J").find("(Dates"), std::string::npos);
}

TEST(GregorianYearListTest, ListsEachHanukkahInTheYearOfItsFirstDay) {
    // The Hanukkah that begins on January 1, 3032 opens the list of 3032 and is missing from
    // the end of the list of 3031.
    EXPECT_EQ(gregorian_list("/3031").find("Hanukkah"), std::string::npos);
    const std::string first_line =
        crlf_lines({"  Hanukkah .................. January 1 (Sunday) - January 8 (Sunday)"});
    // Reading from the header's length onwards proves that this Hanukkah is the very first row,
    // not just somewhere in the list.
    EXPECT_EQ(gregorian_list("/3032").substr(gregorian_header("3032").size(), first_line.size()),
              first_line);
    // In the year 1 the Hanukkah before it falls before the first day and is not listed.
    const std::string year_one = gregorian_list("/1");
    // Equal first and last positions mean at most one Hanukkah. They are also equal when there is
    // none, so the next check is needed to show that the row exists.
    EXPECT_EQ(year_one.find("Hanukkah"), year_one.rfind("Hanukkah"));
    EXPECT_NE(year_one.find("  Hanukkah .................. November 28 (Wednesday) - December 5 "
                            "(Wednesday)\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace ormalith
