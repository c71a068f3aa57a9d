// The date filter run as a user runs it: bytes in on standard input, bytes out on a redirected
// standard output. Every expected output is written from the filter's rules by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/filter/parallel_conversion.hpp"
#include "support/run_binary.hpp"
#include "support/temporary_file.hpp"

namespace {

using ormalith::testing::run_ormalith;
using ormalith::testing::run_shell;
using ormalith::testing::shell_quoted;
using ormalith::testing::TemporaryFile;

// One run of the filter: `command` is passed as its only argument, `input` is the whole of
// standard input and `output` the whole of standard output. `command` is also pasted unquoted into
// a shell line by the large-file test, so it must hold no blanks or shell characters. `name`
// becomes part of the test's name and must be unique and made of letters, digits and underscores.
struct FilterCase {
    const char* name;
    std::string command;
    std::string input;
    std::string output;
};

// Repeats bytes, not characters: "\xC3\xA9" 57 times is 114 bytes but 57 columns. Zero times gives
// an empty string.
std::string repeated(const std::string& text, std::size_t times) {
    std::string result;
    for (std::size_t i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

const std::string crlf = "\r\n";
// What an invalid date yields. It is as wide as a converted numeric one, two blanks and ten
// characters as in "  12-18-5750", so the dates after it on the line keep their columns.
const std::string twelve_blanks(12, ' ');

// Hebrew months count from Nisan: 07/01/5751 is 1 Tishri, 12 is Adar and 13 exists only in leap
// years. The Julian 03-02-1990 is the Gregorian 03-15-1990, 13 days later, so both give
// 12-18-5750. The end of an output tells how the run ended: at the end of the input one more CR LF
// follows the last line, while an empty or blank line stops the run without it.
std::vector<FilterCase> filter_cases() {
    // In the 80-column cases an item may end exactly at column 80: 68 characters, two blanks and a
    // ten-character date fit. With 70 characters the two blanks reach 72 and the date would reach
    // 82, so the break falls between the blanks and the date. After 85 characters the break comes
    // before the blanks, and a line without dates gets an additional CR LF. Literals such as
    // "\xC3\xBC" stand apart from a following "03" because a hex escape would take in those digits
    // too.
    return {
        // The forms of the converted date.
        {"gregorian_numeric", "/g", "Born 03-15-1990 in Boston\n",
         "Born 03-15-1990 in Boston  12-18-5750\r\n\r\n"},
        {"p_option_as_fourth_character", "/gxp", "Born 03-15-1990 in Boston\n",
         "Born 03-15-1990 in Boston  (12-18-5750)\r\n\r\n"},
        {"p_needs_a_fourth_character", "/gp", "03-15-1990\n", "03-15-1990  12-18-5750\r\n\r\n"},
        {"long_form_has_no_parentheses", "/gsp", "03-15-1990\n",
         "03-15-1990  Adar 18, 5750\r\n\r\n"},
        {"long_form_second_adar", "/gs", "03-14-1995\n", "03-14-1995  Adar-II 12, 5755\r\n\r\n"},
        {"hebrew_keeps_the_slash", "/h", "07/01/5751\r\n", "07/01/5751  09/20/1990\r\n\r\n"},
        {"hebrew_long_form", "/hs", "07/01/5751\n", "07/01/5751  September 20, 1990\r\n\r\n"},
        {"hebrew_month_13_in_leap_year", "/h", "13-12-5755\n", "13-12-5755  03-14-1995\r\n\r\n"},
        {"julian", "/j", "03-02-1990\n", "03-02-1990  12-18-5750\r\n\r\n"},
        {"julian_tail_with_a_year", "/j1492", "03-02-1990\n", "03-02-1990  12-18-5750\r\n\r\n"},

        // The scan.
        {"line_without_dates", "/g", "Hello world\n", "Hello world\r\n\r\n"},
        {"two_dates_in_order", "/g", "03-15-1990 and 12-25-1995\n",
         "03-15-1990 and 12-25-1995  12-18-5750  10-02-5756\r\n\r\n"},
        {"second_date_without_blank_is_not_looked_for", "/g", "03-15-1990;12-25-1995\n",
         "03-15-1990;12-25-1995  12-18-5750\r\n\r\n"},
        {"each_date_keeps_its_separator", "/g", "On 03/15/1990 and 12-25-1995\n",
         "On 03/15/1990 and 12-25-1995  12/18/5750  10-02-5756\r\n\r\n"},
        {"one_digit_month_and_day", "/g", "3-5-1990\n", "3-5-1990  12-08-5750\r\n\r\n"},
        {"parenthesis_in_the_month", "/g", "(3-15-1990)\n",
         "(3-15-1990)" + twelve_blanks + crlf + crlf},
        {"parenthesised_date", "/g", "(03-15-1990)\n", "(03-15-1990)  12-18-5750\r\n\r\n"},
        {"badly_spaced_separator_ends_the_scan", "/g", "Call 555-1234 on 03-15-1990\n",
         "Call 555-1234 on 03-15-1990\r\n\r\n"},
        {"iso_order_reads_month_90", "/g", "1990-03-15\n",
         "1990-03-15" + twelve_blanks + crlf + crlf},
        {"leading_and_trailing_blanks_are_echoed", "/g", "   03-15-1990   \n",
         "   03-15-1990     12-18-5750\r\n\r\n"},

        // Validation: 12 blanks, and the scan goes on.
        {"month_13", "/g", "13-45-1990 03-15-1990\n",
         "13-45-1990 03-15-1990" + twelve_blanks + "  12-18-5750\r\n\r\n"},
        {"not_a_gregorian_leap_day", "/g", "02-29-1900\n",
         "02-29-1900" + twelve_blanks + crlf + crlf},
        {"month_or_day_zero", "/g", "00-05-1990 05-00-1990\n",
         "00-05-1990 05-00-1990" + twelve_blanks + twelve_blanks + crlf + crlf},
        {"first_gregorian_day_and_the_one_before", "/g", "01-01-0001 12-31-0000\n",
         "01-01-0001 12-31-0000  10-18-3761" + twelve_blanks + crlf + crlf},
        {"first_hebrew_day_and_the_one_before", "/h", "10-18-3761 10-17-3761\n",
         "10-18-3761 10-17-3761  01-01-0001" + twelve_blanks + crlf + crlf},
        {"first_julian_day_and_the_one_before", "/j", "01-03-0001 01-02-0001\n",
         "01-03-0001 01-02-0001  10-18-3761" + twelve_blanks + crlf + crlf},
        {"hebrew_month_13_in_common_year", "/h", "13-12-5756\n",
         "13-12-5756" + twelve_blanks + crlf + crlf},
        // A day count or a number beyond 32 bits is one invalid date, not the end of the run.
        {"day_number_beyond_32_bits", "/g", "01-01-99999999 03-15-1990\nnext 12-25-1995\n",
         "01-01-99999999 03-15-1990" + twelve_blanks +
             "  12-18-5750\r\nnext 12-25-1995  10-02-5756\r\n\r\n"},
        {"year_beyond_32_bits", "/h", "07-01-3000000000 07/01/5751\n",
         "07-01-3000000000 07/01/5751" + twelve_blanks + "  09/20/1990\r\n\r\n"},
        {"year_beyond_any_double", "/j", "03-02-1e999 03-02-1990\n",
         "03-02-1e999 03-02-1990" + twelve_blanks + "  12-18-5750\r\n\r\n"},

        // The field rules.
        {"comma_gives_redo_from_start", "/g", "03-15-1990, Boston\nNext 12-25-1995\n",
         "03-15-1990, Boston\r\nRedo from start\r\nNext 12-25-1995  10-02-5756\r\n\r\n"},
        {"quoted_line_with_comma_converts", "/g", "\"03-15-1990, Boston\"\n",
         "\"03-15-1990, Boston\"  12-18-5750\r\n\r\n"},
        {"text_after_closing_quote", "/g", "\"03-15-1990\" Boston\n",
         "\"03-15-1990\" Boston\r\nRedo from start\r\n\r\n"},
        {"blanks_after_closing_quote", "/g", "\"03-15-1990\"  \n",
         "\"03-15-1990\"    12-18-5750\r\n\r\n"},

        // Lines and their ends.
        {"empty_line_ends_the_run", "/g", "03-15-1990\n\n12-25-1995\n",
         "03-15-1990  12-18-5750\r\n"},
        {"blank_line_ends_the_run_after_its_blanks", "/g", "   \nmore\n", "   "},
        {"two_quotes_end_the_run", "/g", "\"\"\nmore\n", "\"\""},
        {"empty_input", "/g", "", "\r\n"},
        {"crlf_is_one_line_end", "/g", "03-15-1990\r\n12-25-1995\r\n\r\nignored\r\n",
         "03-15-1990  12-18-5750\r\n12-25-1995  10-02-5756\r\n"},
        {"cr_alone_ends_a_line", "/g", "03-15-1990\r12-25-1995\r",
         "03-15-1990  12-18-5750\r\n12-25-1995  10-02-5756\r\n\r\n"},
        {"last_line_without_line_end_is_converted", "/g", "a\n03-15-1990",
         "a\r\n03-15-1990  12-18-5750\r\n\r\n"},
        {"tab_to_next_multiple_of_8", "/g", "ab\t03-15-1990\n",
         "ab      03-15-1990  12-18-5750\r\n\r\n"},
        {"leading_tab", "/g", "\t03-15-1990\n", "        03-15-1990  12-18-5750\r\n\r\n"},

        // The 80-column rule on a redirected output.
        {"70_character_line", "/g", "03-15-1990 " + std::string(59, 'x') + "\n",
         "03-15-1990 " + std::string(59, 'x') + "  \r\n12-18-5750\r\n\r\n"},
        {"parenthesis_and_date_are_pieces_of_their_own", "/gxp",
         "03-15-1990 " + std::string(58, 'x') + "\n",
         "03-15-1990 " + std::string(58, 'x') + "  (\r\n12-18-5750)\r\n\r\n"},
        {"85_character_line_without_dates", "/g", std::string(85, 'x') + "\n",
         std::string(85, 'x') + "\r\n\r\n\r\n"},
        {"85_character_line_with_a_date", "/g", "03-15-1990 " + std::string(74, 'x') + "\n",
         "03-15-1990 " + std::string(74, 'x') + "\r\n  12-18-5750\r\n\r\n"},
        // 68 characters in 125 bytes: the item still fits on the line.
        {"utf8_counts_by_characters", "/g", "03-15-1990 " + repeated("\xC3\xA9", 57) + "\n",
         "03-15-1990 " + repeated("\xC3\xA9", 57) + "  12-18-5750\r\n\r\n"},

        // Longer than 255 characters: the rest continues as a line of its own.
        {"rest_of_a_long_line_is_converted", "/g", std::string(255, 'a') + "03-15-1990\n",
         std::string(255, 'a') + "\r\n\r\n03-15-1990  12-18-5750\r\n\r\n"},
        {"blank_rest_of_a_long_line_does_not_end_the_run", "/g",
         std::string(255, 'a') + "   \nnext 03-15-1990\n",
         std::string(255, 'a') + "\r\n\r\n   \r\nnext 03-15-1990  12-18-5750\r\n\r\n"},
        {"long_line_never_cuts_a_utf8_sequence", "/g",
         std::string(254, 'a') + "\xC3\xA9\xC3\xBC" + "03-15-1990\n",
         std::string(254, 'a') + "\xC3\xA9\r\n\r\n\xC3\xBC" + "03-15-1990  12-18-5750\r\n\r\n"},
        {"line_of_exactly_255_characters", "/g", std::string(245, 'a') + "03-15-1990\nb\n",
         std::string(245, 'a') + "03-15-1990\r\n  12-18-5750\r\nb\r\n\r\n"},
    };
}

// Found by GoogleTest through the namespace of FilterCase, so it must stay in the same one.
// Without it a failure would print the struct's raw bytes in place of the case's name.
void PrintTo(const FilterCase& c, std::ostream* out) {
    *out << c.name;
}

// Carries no state of its own. Every case runs through both tests below, once alone and once
// behind a large filler.
class DateFilterOutput : public ::testing::TestWithParam<FilterCase> {};

TEST_P(DateFilterOutput, IsByteExact) {
    const FilterCase& c = GetParam();
    const auto result = run_ormalith({c.command}, c.input);
    EXPECT_EQ(result.output, c.output);
    // "Redo from start" and the blanks for invalid dates belong to standard output, so standard
    // error stays empty and the status 0 for those cases as well.
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.exit_status, 0);
}

// The same lines at the end of a file large enough for the filter to convert it on several
// threads (as many as there are processors), their input across the edge between two parts:
// after lines without dates, the output is the same.
TEST_P(DateFilterOutput, IsByteExactAtTheEndOfALargeFile) {
    const FilterCase& c = GetParam();
    // Taken from the filter's own default, so the file grows with it if the part size changes.
    const std::size_t part = ormalith::ParallelShape{}.part_size;
    // Ends the filler half an input before the edge at 8 parts. The 26 bytes of "Born 03-15-1990
    // in Boston\n" then lie 13 before the edge and 13 after it; an odd size puts the extra byte
    // after it. The subtraction is unsigned, so a case's input must stay far smaller than the
    // parts.
    const std::size_t filler_bytes = 8 * part - c.input.size() / 2;
    // 25 bytes with the line end. The digits have no separator, so no date is found, and the line
    // is short enough to be echoed without a break.
    const std::string filler_line = "a line before 0123456789\n";
    // The remainder goes in front as x's, so that whole lines fill the rest exactly: 1013 filler
    // bytes would be 13 x's and 40 lines. At most 24 x's join the first line's 24 characters, and
    // these 48 stay clear of the 80-column rule.
    std::string input(filler_bytes % filler_line.size(), 'x');
    std::string expected = input;
    // The first filler line completes the row of x's, which is why the loop starts at 1. This
    // needs room for at least one whole line.
    input += filler_line;
    // Drops the LF of the filler line, since the filter ends its lines with CR LF.
    expected += filler_line.substr(0, filler_line.size() - 1) + crlf;
    for (std::size_t i = 1; i < filler_bytes / filler_line.size(); ++i) {
        input += filler_line;
        expected += filler_line.substr(0, filler_line.size() - 1) + crlf;
    }
    // The filler ends with a line end, so the case's input starts on a line of its own. The object
    // must live until the run is over, because the shell opens the file by its path.
    const TemporaryFile file(input + c.input);
    const auto result = run_shell(std::string(ORMALITH_BINARY) + " " + c.command + " < " +
                                  shell_quoted(file.path()));
    // A plain comparison, because EXPECT_EQ would print both large texts on a failure. The message
    // shows only what follows the filler's expected length; std::min keeps substr from throwing
    // when the output is shorter than that.
    EXPECT_TRUE(result.output == expected + c.output)
        << "the output differs; its end: "
        << result.output.substr(std::min(result.output.size(), expected.size()));
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.exit_status, 0);
}

// The lambda names each test after its case, as in Lines/DateFilterOutput.IsByteExact/julian, so
// that one case can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Lines, DateFilterOutput, ::testing::ValuesIn(filter_cases()),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

// Reads in binary mode so that CR LF reaches the comparison unchanged. A file that cannot be
// opened gives an empty string, not an error of its own.
std::string file_text(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A genealogical note as a user keeps it: CR LF lines, a tab, a quoted line with commas, and
// no line end after the last line.
TEST(DateFilterFile, ConvertsAFileRedirectedToStandardInput) {
    const std::string data = ORMALITH_TEST_DATA "/filter/";
    // The p is the fourth character of /gxp, counting the slash, so the expected file has its
    // converted dates in parentheses.
    const auto result = run_shell(std::string(ORMALITH_BINARY) + " /gxp < " + data + "family.txt");
    EXPECT_EQ(result.output, file_text(data + "family.gxp.expected"));
    EXPECT_EQ(result.exit_status, 0);
}

TEST(DateFilterFailure, FullDiskIsReportedAndNotSuccess) {
    // On Linux every write to /dev/full fails with "no space left on device", so the failure needs
    // no disk to be filled.
    const auto result = run_shell(std::string(ORMALITH_BINARY) + " /g > /dev/full", "03-15-1990\n");
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_NE(result.errors.find("disk full"), std::string::npos) << result.errors;
    // The first line end must be the last character, which allows exactly one line. With empty
    // errors both sides would be npos and equal, so it is the check above that rules out a silent
    // failure.
    EXPECT_EQ(result.errors.find('\n'), result.errors.size() - 1) << "one line: " << result.errors;
}

// The 200000 lines of 26 bytes are about 5 MB, far more than a pipe holds, so the filter still has
// output to write once the reader is gone. The pipeline's own status is that of the last head, so
// the filter's status is echoed inside the braces, and to standard error because standard output
// is the closed pipe.
TEST(DateFilterFailure, ClosedPipeIsReportedAndNotSuccess) {
    // The reader goes away after one byte; the filter's later writes meet a closed pipe.
    const auto result = run_shell("yes 'Born 03-15-1990 in Boston' | head -n 200000 | { " +
                                  std::string(ORMALITH_BINARY) +
                                  " /g; echo \"status $?\" >&2; } | head -c 1 >/dev/null");
    EXPECT_NE(result.errors.find("Broken pipe"), std::string::npos) << result.errors;
    // Status 1 means that the filter saw the write fail and ended by itself. Death by SIGPIPE
    // would show as 141 in the shell, with no message from the filter.
    EXPECT_NE(result.errors.find("status 1\n"), std::string::npos) << result.errors;
}

}  // namespace
