// The filter's one-pass conversion of a line against the reference, which does every step as
// the filter's rules say it: the same bytes for tricky lines of every kind, in every form,
// for every line end, on a terminal and redirected, to a string and through a file buffer; for
// lines typed and echoed at the terminal; for texts cut into blocks of every size; and for
// random texts. Each through every kernel this processor runs, the portable one included.

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "frontend/filter/filter_differential.hpp"
#include "frontend/filter/kernels/line_kernel.hpp"

namespace ormalith {
namespace {

using filter_differential::filter_output;
using filter_differential::RunShape;
using filter_differential::typed_lines_output;
using filter_differential::Way;

// Upper case, because the tail goes straight to start_filter_options here, without the folding
// done for a real command line.
const char* const all_forms[] = {"/G",   "/GS",  "/GXP", "/GSP", "/GP",  "/J",   "/JS",
                                 "/JXP", "/JSP", "/H",   "/HS",  "/HXP", "/HSP", "/HX"};

struct LineCase {
    const char* what;
    std::string line;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LineCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.what << ": \"" << c.line << "\"";
}

// Needed for pieces of more than one byte, such as "é", which std::string(count, char) cannot
// repeat.
std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// These cases feed the line tests and, joined together, both block tests, so a new one is tried in
// all of them. Many sit on either side of a limit: 244 letters, a blank and a ten-character date
// make 255 characters, and one more letter makes 256. With tab stops every eight columns, 245
// letters and a tab reach column 248, and "1-1-1 x" fills up to 255. The 68 "é" before a date take
// 146 bytes with it but only 78 characters, which tells counting bytes from counting characters.
std::vector<LineCase> line_cases() {
    return {
        {"one date", "Born 03-15-1990 in Boston"},
        {"date alone", "03-15-1990"},
        {"slashes and hyphens", "On 03/15/1990 and 12-25-1995 again"},
        {"blanks around", "   03-15-1990   "},
        {"invalid dates", "02-30-1990 02-29-1900 00-05-1990 02-29-2000"},
        {"month or day zero or past the end", "13-01-1990 05-00-1990 04-31-1990 14-01-5755"},
        {"day 1 and the day before", "12-31-0000 01-01-0001 01-02-0001 01-03-0001"},
        {"Hebrew day 1 and the day before", "10-17-3761 10-18-3761"},
        {"Hebrew leap months", "07/01/5751 13-12-5755 13-12-5756 12-30-5755 12-30-5756"},
        {"Cheshvan and Kislev", "08-30-5756 08-30-5758 09-30-5757 09-29-5757"},
        {"the last table years", "12-31-9999 01-01-10000 06-29-13999 07-01-14000 07-01-3700"},
        {"five-digit years", "12-31-99999 07-01-99999 05-05-1000000"},
        {"far years", "01-01-5000000 01-01-5000001 12-31-5879610 01-01-5879611 06-01-5879541"},
        {"the top of 32 bits", "01-01-5879612 12-31-2147483647 07-01-5880000"},
        {"numbers beyond 32 bits", "03-15-99999999999 03-15-1990e9 99-99-99999999999999999999"},
        {"short dates", "4-6-1623 and 12-5-1990 and 3-15-1990"},
        {"short date at the start", "4-6-1623"},
        {"short day and month", "x 4-6-1623 x 1-1-1"},
        {"two-digit and short years", "03-15-90 03-15-5 03-15-"},
        {"text after the year", "03-15-1990x 03-15-1990) 03-15-1990. 03-15-1990-"},
        {"no blank after the first date", "03-15-1990;12-25-1995"},
        {"in parentheses", "(03-15-1990) (3-15-1990)"},
        {"ISO-like", "1990-03-15"},
        {"badly spaced", "Call 555-1234 on 03-15-1990"},
        {"hyphen in a word", "a well-known fact 03-15-1990"},
        {"lone separators", "a - b / c -- d //"},
        {"separators at the start", "-5-1-3 /1/2/3"},
        {"date after a separator", "03-15-1990 -5-06-1990 x"},
        {"other separator inside", "03-15/1990 03/15-1990 x"},
        {"blanks inside numbers", " 3- 5-19 90 x 03-1 -1990"},
        {"signs", "+3-+5-+1990 x -3--5--1990 03-15-+1990 03-15--1990"},
        {"fractions and exponents",
         "03-15-1990.4 03-15-1990.5 3.5-1.5-1990 03-15-1.99e3 03-15-2d3"},
        {"exponent letters after digits", "03-15-1990E 03-15-1990e+ 03-15-1990Dx 03-15-19E1"},
        {"letters", "ab-cd-efgh 0x-1y-1990 03-1x-1990"},
        {"a quoted field", "\"03-15-1990, Boston\""},
        {"a quoted field after blanks", "  \"03-15-1990\"   "},
        {"a quote without its end", "\"03-15-1990 and on"},
        {"text after the closing quote", "\"03-15-1990\" x"},
        {"a quote inside", "x\"not a quoted field\" 03-15-1990"},
        {"empty quotes", "\"\""},
        {"a comma", "03-15-1990, Boston"},
        {"a comma after the scan ends", "a well-known, fact"},
        {"a comma in words", "Hello, world"},
        {"UTF-8 in front", "Zoë Łukasz 03-15-1990 Straße"},
        {"UTF-8 between the separators", "-é- 03-\xC3\xA9-1990 x"},
        {"invalid UTF-8", "\x80\xFF\xC3 03-15-1990 \xE2\x82"},
        {"UTF-8 up to 80 columns", repeated("é", 68) + "03-15-1990"},
        {"tabs", "\tBorn\t03-15-1990\tin Boston"},
        {"a tab after UTF-8", "Zoë\t03-15-1990"},
        {"a tab after four-byte UTF-8", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\t03-15-1990\tx"},
        {"tabs up to exactly 255 characters", std::string(245, 'w') + "\t1-1-1 x"},
        {"a tab cut at the 255th character", std::string(240, 'w') + "\t\t03-15-1990"},
        {"a tab after 255 characters", std::string(255, 'w') + "\t03-15-1990"},
        {"UTF-8 and tabs past 255 characters", repeated("é\t", 40) + "03-15-1990"},
        {"many tabs", repeated("\t", 20) + "03-15-1990\t\t\t12-25-1995"},
        {"80 columns", std::string(80, 'x')},
        {"81 columns", std::string(81, 'x')},
        {"output of exactly 80 columns", std::string(58, 'x') + "03-15-1990"},
        {"output of 81 columns", std::string(59, 'x') + "03-15-1990"},
        {"two blanks fit, the date does not", std::string(60, 'x') + " 03-15-1990"},
        {"70 columns", "03-15-1990 " + std::string(59, 'y')},
        {"the blanks do not fit either", std::string(69, 'x') + " 03-15-1990"},
        {"a long line", std::string(120, 'w') + " 03-15-1990 " + std::string(100, 'w')},
        {"255 characters", std::string(244, 'w') + " 03-15-1990"},
        {"256 characters", std::string(245, 'w') + " 03-15-1990"},
        {"a line of 600 characters", repeated("word 03-15-1990 ", 38)},
        {"a line of 600 blanks", std::string(600, ' ')},
        {"a long line of UTF-8", repeated("Łódź 03-15-1990 ", 20)},
        {"several dates", "03-15-1990 12-25-1995 01-01-2000 07-04-1776"},
        {"many dates", repeated("1-1-1 ", 42)},
        {"many invalid dates", repeated("00-00-0000 ", 23)},
        {"many dates a line past 80 columns", repeated("03/15/1990 ", 23)},
        {"empty", ""},
        {"blanks", "    "},
        {"no date", "Hello world"},
    };
}

class LineConversionLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineConversionLines, WritesWhatTheReferenceWrites) {
    const LineCase& c = GetParam();
    for (const char* tail : all_forms) {
        for (const char* line_end : {"\n", "\r\n", "\r"}) {
            for (bool terminal : {false, true}) {
                const std::string input = c.line + line_end + "next 12-25-1995" + line_end;
                const std::string expected =
                    filter_output(input, RunShape{tail, terminal}, Way::reference);
                for (const LineKernel* kernel : line_kernels_here()) {
                    RunShape shape{tail, terminal};
                    shape.kernel = kernel;
                    EXPECT_EQ(filter_output(input, shape, Way::program), expected)
                        << tail << (terminal ? " on a terminal" : "") << ", " << kernel->name;
                    // Output to a file through a buffer, where the output is built in place.
                    shape.file_buffer = LineConversion::output_room;
                    EXPECT_EQ(filter_output(input, shape, Way::program), expected)
                        << tail << (terminal ? " on a terminal" : "") << " through a file, "
                        << kernel->name;
                }
            }
        }
        // Typed at the terminal, after the line editor's echo.
        const std::vector<std::string> typed = {c.line, "next 12-25-1995"};
        const std::string expected = typed_lines_output(typed, tail, Way::reference);
        for (const LineKernel* kernel : line_kernels_here()) {
            EXPECT_EQ(typed_lines_output(typed, tail, Way::program, *kernel), expected)
                << tail << " typed, " << kernel->name;
        }
    }
}

// Runs the test above once for each case; a TEST_P without such a line has no cases to run.
INSTANTIATE_TEST_SUITE_P(Lines, LineConversionLines, ::testing::ValuesIn(line_cases()));

// Every kind of line in one text, cut into blocks of every size: a line may end, or a CR LF
// be split, anywhere.
TEST(LineConversionBlocks, EveryBlockSizeGivesTheReferenceOutput) {
    std::string input;
    for (const LineCase& c : line_cases()) {
        if (!c.line.empty() && c.line.find_first_not_of(' ') != std::string::npos &&
            c.line != "\"\"") {
            input += c.line + (input.size() % 3 == 0 ? "\r\n" : "\n");
        }
    }
    const auto kernels = line_kernels_here();
    for (const char* tail : {"/G", "/HS", "/JXP"}) {
        const std::string expected = filter_output(input, RunShape{tail}, Way::reference);
        for (std::size_t chunk = 1; chunk <= 300; ++chunk) {
            RunShape shape{tail};
            shape.chunk = chunk;
            shape.block = chunk % 2 == 0 ? 1 << 16 : 4 + chunk;
            shape.file_buffer = chunk % 3 == 0 ? LineConversion::output_room + chunk : 0;
            shape.kernel = kernels[chunk % kernels.size()];
            ASSERT_EQ(filter_output(input, shape, Way::program), expected)
                << tail << " chunk " << chunk << " block " << shape.block << ", "
                << shape.kernel->name;
        }
    }
}

// Many lines in one block, their output built in the file buffer one after the other: the
// buffer's room runs out in the middle of a block, a line end is split between blocks, and an
// empty line ends the run in the middle of a block, with lines after it that must not be
// converted.
TEST(LineConversionBlocks, ManyLinesToABufferGiveTheReferenceOutput) {
    const std::string input = [] {
        const char* const line_ends[] = {"\n", "\r\n", "\r"};
        std::string text;
        for (int round = 0; round < 20; ++round) {
            for (const LineCase& c : line_cases()) {
                if (c.line.find_first_not_of(' ') != std::string::npos && c.line != "\"\"") {
                    text += c.line + line_ends[text.size() % 3];
                }
            }
        }
        return text;
    }();
    const std::string run_ends_inside = input.substr(0, input.size() / 2) +
                                        "\nlast 12-25-1995\n\nnot converted 12-25-1995\n" +
                                        input.substr(input.size() / 2);
    for (const std::string* text : {&input, &run_ends_inside}) {
        for (const char* tail : {"/G", "/HS", "/JXP"}) {
            const std::string expected = filter_output(*text, RunShape{tail}, Way::reference);
            ASSERT_TRUE(expected.ends_with(text == &input ? "[input ended]" : "[run ended]"));
            for (std::size_t buffer :
                 {LineConversion::output_room, 2 * LineConversion::output_room + 37,
                  5 * LineConversion::output_room + 1000, std::size_t{1} << 16}) {
                for (std::size_t block :
                     {std::size_t{1} << 16, std::size_t{4097}, std::size_t{97}}) {
                    for (const LineKernel* kernel : line_kernels_here()) {
                        RunShape shape{tail};
                        shape.block = block;
                        shape.file_buffer = buffer;
                        shape.kernel = kernel;
                        ASSERT_EQ(filter_output(*text, shape, Way::program), expected)
                            << tail << " buffer " << buffer << " block " << block
                            << (text == &input ? "" : " run ends inside") << ", " << kernel->name;
                    }
                }
            }
        }
    }
}

// Dates of two-digit months and days and four-digit years, read at once: every month and day
// from 00 to 39 (the valid ones, those past the end, and some that hold digits of every value in
// each place), with years that put every digit in each of their places, after a blank or at the
// start, with either separator.
TEST(LineConversionDates, EveryPlainDateGivesTheReferenceOutput) {
    const char* const years[] = {"0123", "4567", "8901", "2345", "6789",
                                 "1990", "5755", "9999", "0000"};
    std::string input;
    for (int month = 0; month < 40; ++month) {
        for (const char* year : years) {
            const char separator = month % 2 == 0 ? '-' : '/';
            for (int day = 0; day < 40; ++day) {
                char date[16];
                std::snprintf(date, sizeof date, "%02d%c%02d%c%s", month, separator, day, separator,
                              year);
                input += day % 8 == 0 ? "" : "w ";
                input += date;
                input += day % 8 == 7 ? "\n" : " ";
            }
        }
    }
    for (const char* tail : {"/G", "/J", "/H", "/GS", "/HS"}) {
        const std::string expected = filter_output(input, RunShape{tail}, Way::reference);
        for (const LineKernel* kernel : line_kernels_here()) {
            RunShape shape{tail};
            shape.kernel = kernel;
            ASSERT_EQ(filter_output(input, shape, Way::program), expected)
                << tail << ", " << kernel->name;
        }
    }
}

// Random texts of the bytes that matter to the rules, in lines short and long, read in chunks
// and blocks of several sizes.
TEST(LineConversionRandom, RandomTextsGiveTheReferenceOutput) {
    const std::string alphabet = "0123456789--//  ,\"a\t\r\n\n\xC3\xA9\x80.E+";
    std::mt19937 random(20261223);
    for (int round = 0; round < 3000; ++round) {
        std::string input;
        const int lines = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < lines; ++i) {
            // Mostly date-like lines, so that dates are frequent.
            const int dates = static_cast<int>(random() % 4);
            for (int k = 0; k < dates; ++k) {
                input += "w " + std::to_string(random() % 14) + (random() % 4 == 0 ? "/" : "-") +
                         std::to_string(random() % 32) + "-" + std::to_string(random() % 15000) +
                         " ";
            }
            const std::size_t length = random() % (random() % 4 == 0 ? 300 : 40);
            for (std::size_t k = 0; k < length; ++k) {
                input += alphabet[random() % alphabet.size()];
            }
            input += random() % 3 == 0 ? "\r\n" : "\n";
        }
        RunShape shape;
        shape.tail = all_forms[random() % (sizeof all_forms / sizeof all_forms[0])];
        shape.terminal = random() % 4 == 0;
        shape.chunk = random() % 3 == 0 ? 1 + random() % 40 : static_cast<std::size_t>(-1);
        shape.block = random() % 3 == 0 ? 4 + random() % 100 : 1 << 16;
        const std::string expected = filter_output(input, shape, Way::reference);
        if (random() % 3 == 0) {
            // A buffer with room for a line's output, or one too small for it.
            shape.file_buffer = random() % 2 == 0 ? LineConversion::output_room + random() % 300
                                                  : 130 + random() % 300;
        }
        for (const LineKernel* kernel : line_kernels_here()) {
            shape.kernel = kernel;
            ASSERT_EQ(filter_output(input, shape, Way::program), expected)
                << "tail " << shape.tail << " file buffer " << shape.file_buffer << " chunk "
                << shape.chunk << " block " << shape.block << ", " << kernel->name << " input \""
                << input << "\"";
        }
    }
}

}  // namespace
}  // namespace ormalith
