/*
 * Checks the helpers that write a numeric date as text, read a number from text, round it to 32
 * bits and split a date text into month, day and year. Inputs are mostly rows of a table local to
 * the test, with the expected result beside each, so a changed rule shows up as one failing row.
 * The rows also fix what malformed input gives: unreadable text counts as 0, and a value too large
 * for 32 bits raises a RuntimeFailure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include <ormalith/detail/number_value.hpp>
#include <ormalith/detail/numeric_date_text.hpp>
#include <ormalith/detail/parse_date_text.hpp>
#include <ormalith/runtime_failure.hpp>

namespace ormalith {
namespace {

TEST(NumericDateText, PadsMonthDayAndYearAndUsesTheSeparator) {
    struct Case {
        std::int32_t month, day, year;
        bool slash;
        const char* text;
    };
    // The widths are minimums, so 123456 stays whole, and a minus sign is not counted in them: -3,
    // -7, -12 become "-03", "-07" and "-0012", joined by "-" into "-03--07--0012". The smallest
    // 32-bit value is spelled -2147483647 - 1 because 2147483648 alone does not fit an int.
    const Case cases[] = {
        {3, 7, 1995, false, "03-07-1995"},
        {3, 7, 1995, true, "03/07/1995"},
        {12, 25, 5, false, "12-25-0005"},
        {1, 5, 325, false, "01-05-0325"},
        {10, 18, 3761, false, "10-18-3761"},
        {12, 31, 123456, false, "12-31-123456"},
        {13, 30, 5755, true, "13/30/5755"},
        {0, 0, 0, false, "00-00-0000"},
        {-3, -7, -12, false, "-03--07--0012"},
        {2147483647, -2147483647 - 1, -2147483647 - 1, false, "2147483647--2147483648--2147483648"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numeric_date_text(c.month, c.day, c.year, c.slash), c.text);
    }
}

// Every month and day of two digits or fewer, years around each width.
TEST(NumericDateText, EveryTwoDigitMonthAndDay) {
    // snprintf can serve as the model only for numbers that are not negative: it counts the sign
    // in the width and would write -3 as "-3", not "-03". The bound 100 adds one value wider than
    // two digits.
    for (std::int32_t year : {0, 7, 99, 100, 999, 1000, 5755, 9999, 10000, 123456}) {
        for (std::int32_t month = 0; month <= 100; ++month) {
            for (std::int32_t day = 0; day <= 100; ++day) {
                char expected[40];
                std::snprintf(expected, sizeof expected, "%02d/%02d/%04d", month, day, year);
                ASSERT_EQ(numeric_date_text(month, day, year, true), expected);
            }
        }
    }
}

TEST(NumberValue, ReadsSignDigitsFractionAndExponentSkippingBlanks) {
    struct Case {
        const char* text;
        double value;
    };
    // Blanks are skipped even between digits ("1 2.5" is 12.5), d and D mark an exponent as e does
    // ("2D-1" is 0.2), and an exponent without digits is dropped ("3e+" is 3). Reading stops at
    // the first character that cannot continue the number, so "12-25" gives 12.
    const Case cases[] = {
        {"1990", 1990},
        {"19 90", 1990},
        {" \t1\r\n9", 19},
        {"1492J", 1492},
        {"X1492", 0},
        {"", 0},
        {"-", 0},
        {".", 0},
        {"-5", -5},
        {"+7", 7},
        {"- 5", -5},
        {"0.5", 0.5},
        {".25", 0.25},
        {"1.5e1", 15},
        {"1E3", 1000},
        {"2d2", 200},
        {"2D-1", 0.2},
        {"3e", 3},
        {"3e+", 3},
        {"1492-", 1492},
        {"15-", 15},
        {"5-", 5},
        {"1 e 2", 100},
        {"007", 7},
        {"12-25", 12},
        {"1990)", 1990},
        {"1990.", 1990},
        {"--5", 0},
        {"2147483648", 2147483648.0},
        {"99999999999", 99999999999.0},
        {"123456789012345678901234", 1.2345678901234568e23},
        {"123456789012345678", 123456789012345678.0},
        {"0001234567890123456789", 1234567890123456789.0},
        {"1 2.5", 12.5},
        {"12 e1", 120},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(number_value(c.text), c.value) << '"' << c.text << '"';
    }
    // -0.0 compares equal to 0.0, so only the sign bit can tell "-0", which keeps its sign, from a
    // lone "-", which gives plain zero.
    EXPECT_TRUE(std::signbit(number_value("-0")));
    EXPECT_FALSE(std::signbit(number_value("-")));
    EXPECT_TRUE(std::isinf(number_value("9e99999")));
    EXPECT_EQ(number_value("1e-99999"), 0.0);
}

TEST(WholeNumber, RoundsHalvesToEvenAndRefusesWhatDoesNotFit32Bits) {
    struct Case {
        double value;
        std::int32_t whole;
    };
    // A tie goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4.
    const Case cases[] = {{2.5, 2},
                          {3.5, 4},
                          {0.5, 0},
                          {1.5, 2},
                          {-2.5, -2},
                          {0.4, 0},
                          {2.6, 3},
                          {-0.6, -1},
                          {1990, 1990},
                          {2147483647.0, 2147483647},
                          {-2147483648.0, -2147483647 - 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(whole_number_from(c.value), c.whole) << c.value;
    }
    // The limit applies after rounding: 2147483647.5 lies between two whole numbers, goes to the
    // even 2147483648 and no longer fits.
    for (double bad :
         {2147483647.5, 2147483648.0, -2147483649.0, 1e300, double(INFINITY), double(NAN)}) {
        // The failure is caught by hand because its number is checked too, which EXPECT_THROW
        // alone would not do.
        try {
            whole_number_from(bad);
            ADD_FAILURE() << bad << " was stored";
        } catch (const RuntimeFailure& failure) {
            EXPECT_EQ(failure.number(), failure_number::arithmetic_overflow);
        }
    }
}

TEST(ParseDateText, SplitsAtTheSeparatorsAndReadsTheYearUpToABlank) {
    struct Case {
        const char* text;
        bool slash;
        CalendarDate parsed;
    };
    // The month comes from at most the first two characters, so "1990-03-15" gives month 19, and
    // "(3" gives 0 because a parenthesis starts no number.
    const Case cases[] = {
        {"03-15-1990", false, {3, 15, 1990}},
        {"03/15/1990", true, {3, 15, 1990}},
        {"03/15/1990", false, {3, 3, 3}},  // no "-": month, day and year from the start
        {"03-15-1990 and more", false, {3, 15, 1990}},
        {"3-5-1990", false, {3, 5, 1990}},
        {" 3-5-1990", false, {3, 5, 1990}},
        {"", false, {0, 0, 0}},
        {"(3-15-1990", false, {0, 15, 1990}},
        {"(03-15-1990)", false, {0, 15, 1990}},
        {"03-15-1990).", false, {3, 15, 1990}},
        {"12-25-90", false, {12, 25, 90}},
        {"1990-03-15", false, {19, 3, 15}},
        {"07/01/5751 x-y", true, {7, 1, 5751}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_date_text(c.text, c.slash), c.parsed) << '"' << c.text << '"';
    }
}

TEST(ParseDateText, APartBeyond32BitsIsAnArithmeticOverflow) {
    EXPECT_THROW(parse_date_text("01-01-99999999999", false), RuntimeFailure);
    // The parentheses around CalendarDate keep the commas in its braces from splitting the macro's
    // arguments.
    EXPECT_EQ(parse_date_text("01-01-2147483647", false), (CalendarDate{1, 1, 2147483647}));
}

}  // namespace
}  // namespace ormalith
