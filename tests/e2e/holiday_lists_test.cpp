// The holiday lists through the real binary: arguments as typed, the clock through libfaketime,
// standard output byte for byte against lists written out by hand.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.hpp"

namespace ormalith {
namespace {

using testing::BinaryResult;
using testing::run_ormalith;

// Binary mode keeps the CR LF line ends as stored, since callers compare byte for byte. A file
// that can't be opened is recorded as a failure, but the function still returns, with an empty
// string, so the caller's own comparison runs too.
std::string holiday_fixture(const std::string& name) {
    std::ifstream file(std::string(ORMALITH_TEST_DATA) + "/holidays/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// EXPECT rather than ASSERT, so a wrong output doesn't hide a wrong exit status or unexpected text
// on standard error.
void expect_output(const BinaryResult& result, const std::string& expected) {
    EXPECT_EQ(result.output, expected);
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.exit_status, 0);
}

TEST(HolidayListsEndToEnd, YearListInColumnForm) {
    const std::string expected = holiday_fixture("1997_column_form.txt");
    expect_output(run_ormalith({"/1997"}), expected);
    // A blank after the slash is part of the number's text.
    expect_output(run_ormalith({"/", "1997"}), expected);
}

TEST(HolidayListsEndToEnd, YearListInCommaForm) {
    const std::string expected = holiday_fixture("1997_comma_form.txt");
    expect_output(run_ormalith({"/1997alt"}), expected);
    expect_output(run_ormalith({"/1997ALT"}), expected);
}

TEST(HolidayListsEndToEnd, CurrentYearListReadsTheClock) {
    const std::string expected = holiday_fixture("1997_comma_form.txt");
    expect_output(run_ormalith({"/y"}, "", "1997-03-14 12:00:00"), expected);
    // The clock alone picks the year: the digits after "y" don't select 1990, and an hour before
    // New Year the list is still that of 1997.
    expect_output(run_ormalith({"/y1990"}, "", "1997-12-31 23:00:00"), expected);
}

TEST(HolidayListsEndToEnd, JulianYearList) {
    const BinaryResult result = run_ormalith({"/1492", "j"});
    const std::string opening =
        "Jewish holidays for Julian year 1492 .....\r\n\r\n"
        "  Tu B'Shevat ............... January 14 (Saturday)\r\n";
    // Only the opening and one later entry are compared here, not the whole list; substr also
    // copes with an output shorter than the opening.
    EXPECT_EQ(result.output.substr(0, opening.size()), opening);
    // The leading CR LF ties the match to the start of a line.
    EXPECT_NE(result.output.find("\r\n  Rosh Hashana .............. September 22 (Saturday) - "
                                 "September 23 (Sunday)\r\n"),
              std::string::npos);
    EXPECT_EQ(result.exit_status, 0);
    // The "j" may stand as an argument of its own or directly after the year.
    EXPECT_EQ(run_ormalith({"/1492j"}).output, result.output);
}

TEST(HolidayListsEndToEnd, RefusalsPrintOneLineAndSucceed) {
    // A trailing "go" doesn't help a year too large for the arithmetic, while it does lift the
    // refusal of 6462 below.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/6462", "No list: Hebrew calendar fix required before this date.\r\n"},
        {"/0.4", "Invalid date: year must be greater than 0\r\n"},
        {"/1921j", "Invalid date: year must be in range 1 - 1920\r\n"},
        {"/99999999999", "No list: year too large for the date arithmetic.\r\n"},
        {"/99999999999go", "No list: year too large for the date arithmetic.\r\n"},
    };
    for (const auto& [command, line] : cases) {
        SCOPED_TRACE(command);
        expect_output(run_ormalith({command}), line);
    }
    const BinaryResult lifted = run_ormalith({"/6462go"});
    // rfind from position 0 can match only at the very start, so 0 means that the output begins
    // with this heading.
    EXPECT_EQ(lifted.output.rfind("Jewish holidays for Common (Gregorian) year 6462 .....\r\n", 0),
              0u);
    EXPECT_EQ(lifted.exit_status, 0);
}

TEST(HolidayListsEndToEnd, ComingMonthsListReadsTheClock) {
    expect_output(run_ormalith({"/m"}, "", "1997-11-20 12:00:00"),
                  "Hanukkah, December 24 (Wednesday) - December 31 (Wednesday)\r\n");
    expect_output(run_ormalith({"/months"}, "", "1997-07-15 08:00:00"),
                  "Tisha B'Av, August 12 (Tuesday)\r\n");
    // A day before the case above, August 12 isn't listed yet, and an empty list prints nothing,
    // not even a line end.
    expect_output(run_ormalith({"/m"}, "", "1997-07-14 08:00:00"), "");
}

}  // namespace
}  // namespace ormalith
