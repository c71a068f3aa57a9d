// Hostile input, end to end: binary noise and NUL bytes, one very long line and a very long
// input for the filter; command tails with numbers far out of range; dates at and beyond the
// limits of the day arithmetic in each calendar; an empty standard input.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.hpp"

namespace ormalith::testing {
namespace {

const std::string binary = ORMALITH_BINARY;
const std::string crlf = "\r\n";
const std::string twelve_blanks(12, ' ');

// Every CR is followed by LF and every LF follows a CR.
bool has_only_crlf_line_ends(const std::string& output) {
    for (std::size_t i = 0; i < output.size(); ++i) {
        if (output[i] == '\r' && (i + 1 == output.size() || output[i + 1] != '\n')) {
            return false;
        }
        if (output[i] == '\n' && (i == 0 || output[i - 1] != '\r')) {
            return false;
        }
    }
    return true;
}

// Lines of pseudo-random bytes (NUL and every other byte, UTF-8 fragments and all) without
// line ends or tabs, each opened by an "x" so that no line is blank and ends the run.
std::vector<std::string> noise_lines(std::size_t count, std::size_t length) {
    std::uint32_t state = 12345;
    std::vector<std::string> lines;
    for (std::size_t l = 0; l < count; ++l) {
        std::string line = "x";
        while (line.size() < length) {
            state = state * 1664525u + 1013904223u;
            const char c = static_cast<char>(state >> 24);
            if (c != '\r' && c != '\n' && c != '\t') {
                line += c;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

// What the filter writes between the input lines.
const std::string item_characters =
    "\r\n ()-/0123456789,abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

TEST(HostileFilterInput, BinaryNoiseLosesNoByteOfAnyLine) {
    const std::vector<std::string> lines = noise_lines(4000, 100);
    std::string input;
    for (const std::string& line : lines) {
        input += line + "\n";
    }
    for (const char* command : {"/g", "/hs", "/jxp"}) {
        const BinaryResult result = run_ormalith({command}, input);
        EXPECT_EQ(result.exit_status, 0) << command;
        EXPECT_EQ(result.errors, "") << command;
        EXPECT_TRUE(has_only_crlf_line_ends(result.output)) << command;
        // Each line's text comes out whole and in order; between two lines stand only line
        // ends, the items of dates and "Redo from start".
        std::size_t position = 0;
        for (const std::string& line : lines) {
            const std::size_t found = result.output.find(line, position);
            ASSERT_NE(found, std::string::npos) << command << " lost a line";
            const std::string between = result.output.substr(position, found - position);
            EXPECT_EQ(between.find_first_not_of(item_characters), std::string::npos)
                << command << " at output byte " << position;
            position = found + line.size();
        }
        EXPECT_EQ(result.output.substr(result.output.size() - 4), crlf + crlf) << command;
    }
}

TEST(HostileFilterInput, NulBytesAreTextLikeAnyOther) {
    using namespace std::string_literals;
    const std::string input = "a\0b 03-15-1990\n\0\n12/25/1995\0 12-25-1995\n"s;
    // After the first date the search goes on behind the next blank, where "-" is found.
    const std::string expected =
        "a\0b 03-15-1990  12-18-5750\r\n\0\r\n12/25/1995\0 12-25-1995  10/02/5756  10-02-5756\r\n"s +
        crlf;
    const BinaryResult result = run_ormalith({"/g"}, input);
    EXPECT_EQ(result.output, expected);
    EXPECT_EQ(result.exit_status, 0);
}

TEST(HostileFilterInput, ATenMegabyteLineComesOutInLinesOf255Characters) {
    // 39216 pieces of 255 characters, then the date as the last piece of the same input line.
    const std::size_t pieces = 39216;
    const std::string piece(255, 'x');
    std::string input;
    std::string expected;
    for (std::size_t i = 0; i < pieces; ++i) {
        input += piece;
        // Longer than 80 characters and without items: an empty line follows.
        expected += piece + crlf + crlf;
    }
    input += " 03-15-1990\n";
    expected += " 03-15-1990  12-18-5750" + crlf + crlf;
    const BinaryResult result = run_ormalith({"/g"}, input);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output.size(), expected.size());
    EXPECT_TRUE(result.output == expected) << "the output differs from the expected lines";
}

// The largest resident set of a filter run over a generated input, in kilobytes.
long peak_kilobytes(const std::string& command, std::size_t input_bytes) {
    const std::string report = ::testing::TempDir() + "ormalith-rss-" +
                               std::to_string(input_bytes) + "-" + std::to_string(::getpid());
    // A line with one date among text, as in a long genealogical file.
    const std::string generate =
        "yes 'Johann Georg Weber born 03-15-1790 at Hof Nr. 12 in the parish of St. Marien' | "
        "head -c " +
        std::to_string(input_bytes);
    // The sanitizer's quarantine of freed memory would hide what the program itself keeps.
    const BinaryResult run = run_shell(generate + " | ASAN_OPTIONS=${ASAN_OPTIONS}:" +
                                       "quarantine_size_mb=1 /usr/bin/time -f %M -o " + report +
                                       " " + command + " > /dev/null");
    EXPECT_EQ(run.exit_status, 0) << run.errors;
    std::ifstream in(report);
    long kilobytes = -1;
    in >> kilobytes;
    std::remove(report.c_str());
    return kilobytes;
}

TEST(HostileFilterInput, ALongInputRunsInConstantMemory) {
#ifdef __SANITIZE_ADDRESS__
    const std::size_t long_input = 10'000'000;  // the sanitizers run about 15 times slower
#else
    const std::size_t long_input = 100'000'000;
#endif
    const long small = peak_kilobytes(binary + " /g", 1'000'000);
    const long large = peak_kilobytes(binary + " /g", long_input);
    ASSERT_GT(small, 0);
    EXPECT_LT(large - small, 2048) << "peak resident set " << small << " kB for 1 MB, " << large
                                   << " kB for " << long_input / 1'000'000 << " MB";
}

TEST(HostileFilterInput, EmptyStandardInputEndsWithOneLineEnd) {
    for (const char* command : {"/g", "/h", "/j", "/gsp"}) {
        const BinaryResult result = run_ormalith({command}, "");
        EXPECT_EQ(result.output, crlf) << command;
        EXPECT_EQ(result.exit_status, 0) << command;
        EXPECT_EQ(result.errors, "") << command;
    }
}

struct TailCase {
    const char* tail;
    const char* first_line;  // the whole output when it is one line
    bool one_line;
};

const std::string too_large = "No list: year too large for the date arithmetic.";
const std::string fix_required = "No list: Hebrew calendar fix required before this date.";
const std::string julian_range = "Invalid date: year must be in range 1 - 1920";
const std::string help_first_line = "               Ormalith 1.03 (Hebrew Date Calculator)";

TEST(HostileCommandTail, HugeAndOddNumbersGetTheirAnswerAndStatusZero) {
    const TailCase cases[] = {
        {"/2147483647", fix_required.c_str(), true},
        {"/2147483648", too_large.c_str(), true},
        {"/9e99", too_large.c_str(), true},
        {"/1e400", too_large.c_str(), true},
        {"/99999999go", too_large.c_str(), true},
        {"/2147483647go", too_large.c_str(), true},
        {"/2147483648j", julian_range.c_str(), true},
        {"/9e99j", julian_range.c_str(), true},
        {"/0.5j", julian_range.c_str(), true},
        {"/1921j", julian_range.c_str(), true},
        {"/6462", fix_required.c_str(), true},
        // 0.5 is not zero, so it is a year command; its year rounds to 0.
        {"/0.5", "Invalid date: year must be greater than 0", true},
        // A "-" anywhere makes it no year command.
        {"/-0", help_first_line.c_str(), false},
        {"/-2147483648", help_first_line.c_str(), false},
        {"/1e-5", help_first_line.c_str(), false},
        {"/0", help_first_line.c_str(), false},
        {"/1e3", "Jewish holidays for Common (Gregorian) year 1000 .....", false},
        {"/1e3j", "Jewish holidays for Julian year 1000 .....", false},
        // Halves go to the even neighbour.
        {"/2.5", "Jewish holidays for Common (Gregorian) year 2 .....", false},
        {"/3.5", "Jewish holidays for Common (Gregorian) year 4 .....", false},
        {"/6461", "Jewish holidays for Common (Gregorian) year 6461 .....", false},
        {"/6462go", "Jewish holidays for Common (Gregorian) year 6462 .....", false},
        {"/1920j", "Jewish holidays for Julian year 1920 .....", false},
        {"/1", "Jewish holidays for Common (Gregorian) year 1 .....", false},
        {"/1j", "Jewish holidays for Julian year 1 .....", false},
    };
    // A fraction below the smallest double reads as zero: no year command.
    const std::string tiny = "/0." + std::string(330, '0') + "1";
    const std::string huge = "/1" + std::string(330, '0');
    std::vector<TailCase> all(std::begin(cases), std::end(cases));
    all.push_back({tiny.c_str(), help_first_line.c_str(), false});
    all.push_back({huge.c_str(), too_large.c_str(), true});
    for (const TailCase& c : all) {
        const BinaryResult result = run_ormalith({c.tail});
        EXPECT_EQ(result.exit_status, 0) << c.tail;
        EXPECT_EQ(result.errors, "") << c.tail;
        if (c.one_line) {
            EXPECT_EQ(result.output, c.first_line + crlf) << c.tail;
        } else {
            EXPECT_EQ(result.output.substr(0, result.output.find(crlf)), c.first_line) << c.tail;
            EXPECT_TRUE(has_only_crlf_line_ends(result.output)) << c.tail;
        }
    }
}

// The filter's answer for one date: what follows the line's text and its two blanks.
std::string converted(const char* command, const std::string& date) {
    const BinaryResult result = run_ormalith({command}, date + "\n");
    EXPECT_EQ(result.exit_status, 0) << command << " " << date;
    const std::string prefix = date;
    if (result.output.compare(0, prefix.size(), prefix) != 0) {
        return "(line not echoed)";
    }
    std::string rest = result.output.substr(prefix.size());
    const std::string end = crlf + crlf;
    if (rest.size() < end.size() || rest.substr(rest.size() - end.size()) != end) {
        return "(line not ended)";
    }
    return rest.substr(0, rest.size() - end.size());
}

TEST(HostileFilterDates, AtTheLimitsTheyConvertBackAndBeyondThemGetTwelveBlanks) {
    struct Limit {
        const char* command;
        const char* last_date;     // the last date of the calendar that converts
        const char* next_date;     // the day after it
        const char* back_command;  // converts the result back
        const char* back_date;     // to this date, the same day
    };
    // Dates past these lie beyond what the 32-bit day arithmetic can take both ways.
    const Limit limits[] = {
        {"/g", "03-27-5875850", "03-28-5875850", "/h", "03-27-5875850"},
        {"/j", "08-02-5875729", "08-03-5875729", "/h", "03-27-5875850"},
        {"/h", "06-29-5879540", "07-01-5879541", "/g", "06-29-5879540"},
    };
    for (const Limit& limit : limits) {
        const std::string result = converted(limit.command, limit.last_date);
        ASSERT_EQ(result.substr(0, 2), "  ") << limit.last_date;
        ASSERT_NE(result, twelve_blanks) << limit.last_date;
        const std::string other_date = result.substr(2);
        EXPECT_EQ(converted(limit.back_command, other_date), "  " + std::string(limit.back_date))
            << limit.command << " " << limit.last_date << " gave " << other_date;
        EXPECT_EQ(converted(limit.command, limit.next_date), twelve_blanks) << limit.next_date;
    }

    // Far beyond: the last day of the 32-bit count and the day after, parts too large for 32
    // bits, and the days before day 1.
    const std::pair<const char*, const char*> beyond[] = {
        {"/g", "07-11-5879611"},    {"/g", "07-12-5879611"},     {"/j", "10-19-5879490"},
        {"/j", "10-20-5879490"},    {"/h", "01-01-5879611"},     {"/h", "13-29-2147483647"},
        {"/g", "01-01-2147483648"}, {"/g", "99-99-99999999999"}, {"/g", "12-31-0000"},
        {"/j", "01-02-0001"},       {"/h", "10-17-3761"},        {"/g", "01-01--2147483648"},
    };
    for (const auto& [command, date] : beyond) {
        EXPECT_EQ(converted(command, date), twelve_blanks) << command << " " << date;
    }
}

}  // namespace
}  // namespace ormalith::testing

namespace ormalith::testing {
namespace {

// A clock set far ahead: from 3032 on the Hanukkah of the Hebrew year before begins in
// January, and it is this January's; the Hanukkah of the year that begins in the autumn then
// falls in the next January and is no part of this one.
TEST(HostileClock, ComingMonthsListShowsOnlyDaysOfTheseMonths) {
    const std::pair<const char*, const char*> cases[] = {
        {"3032-01-20 12:00:00",
         "Hanukkah, January 1 (Sunday) - January 8 (Sunday)\r\n"
         "Tu B'Shevat, February 18 (Saturday)\r\n"},
        {"9152-01-03 12:00:00", "Hanukkah, January 5 (Saturday) - January 12 (Saturday)\r\n"},
    };
    for (const auto& [local_time, expected] : cases) {
        const BinaryResult result = run_ormalith({"/m"}, "", local_time);
        EXPECT_EQ(result.output, expected) << local_time;
        EXPECT_EQ(result.exit_status, 0);
    }
}

}  // namespace
}  // namespace ormalith::testing
