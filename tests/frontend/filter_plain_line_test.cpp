// Plain lines, converted in one pass, against the general way: which lines are taken as
// plain, and that the output is the same byte for byte, for tricky lines and for random texts
// read in blocks of every size.

#include "frontend/filter_plain_line.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "frontend/filter_differential.hpp"

namespace ormalith {
namespace {

using filter_differential::filter_output;
using filter_differential::RunShape;

struct PlainCase {
    const char* tail;
    std::string line;
    bool plain;
};

void PrintTo(const PlainCase& c, std::ostream* out) {
    *out << c.tail << " \"" << c.line << "\"";
}

std::vector<PlainCase> plain_cases() {
    return {
        // Taken in one pass.
        {"/G", "Born 03-15-1990 in Boston", true},
        {"/G", "03-15-1990", true},
        {"/G", "On 03/15/1990 and 12-25-1995 again", true},
        {"/G", "   03-15-1990   ", true},
        {"/G", "02-30-1990 02-29-1900 00-05-1990", true},  // invalid dates
        {"/G", "13-01-1990 05-00-1990", true},
        {"/G", "12-31-0000 01-01-0001", true},  // before day 1, day 1
        {"/G", "12-31-9999", true},             // a Hebrew year of 5 digits
        {"/G", "Hello world", true},
        {"/G", "a well-known fact 03-15-1990", true},  // the scan ends at the hyphen
        {"/G", "Call 555-1234 on 03-15-1990", true},   // badly spaced: the scan ends
        {"/G", "a - b", true},
        {"/G", "x\"not a quoted field\" 03-15-1990", true},
        {"/G", std::string(80, 'x'), true},
        {"/G", std::string(58, 'x') + "03-15-1990", true},  // output of exactly 80 columns
        {"/GXP", "Born 03-15-1990 in Boston", true},
        {"/J", "03-02-1990 01-03-0001 01-02-0001", true},
        {"/H", "07/01/5751 13-12-5755 13-12-5756", true},
        {"/H", "10-17-3761 10-18-3761", true},
        // The general way.
        {"/G", "", false},
        {"/G", "    ", false},  // a blank field ends the run
        {"/G", "\"03-15-1990, Boston\"", false},
        {"/G", "  \"03-15-1990\"", false},
        {"/G", "03-15-1990, Boston", false},
        {"/G", "Hello, world", false},
        {"/G", "a well-known, fact", false},  // a comma after the scan has ended
        {"/G", "3-5-1990", false},
        {"/G", "03-15-90 x", false},
        {"/G", "03-15-19901", false},
        {"/G", "03-15-1990x", false},
        {"/G", "03-15-1990;12-25-1995", false},  // no blank after the first date
        {"/G", "(03-15-1990)", false},
        {"/G", "1990-03-15", false},
        {"/G", "03-15-1990 5-12-1990", false},
        {"/G", std::string(81, 'x'), false},
        {"/G", std::string(59, 'x') + "03-15-1990", false},
        {"/G", "03-15-1990 03-15-1990 03-15-1990 03-15-1990", false},  // output of 81 columns
        {"/GS", "Born 03-15-1990 in Boston", false},                   // the long form
    };
}

class PlainLines : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainLines, AreTakenExactlyWhenPlainAndConvertedAsTheGeneralWayDoes) {
    const PlainCase& c = GetParam();
    ProgramState state;
    const FilterOptions options = start_filter_options(state, c.tail);
    const PlainLineConversion conversion(state.input_calendar.value(), options.long_form,
                                         options.parentheses);
    // The conversion may read past the line's end, as the line reader allows.
    const std::string padded = c.line + std::string(LineReader::plain_line_span, '-');
    char output[PlainLineConversion::output_room];
    EXPECT_EQ(conversion.convert(std::string_view(padded.data(), c.line.size()), output) != nullptr,
              c.plain);

    for (const char* line_end : {"\n", "\r\n", "\r"}) {
        for (bool terminal : {false, true}) {
            const std::string input = c.line + line_end + "next 12-25-1995" + line_end;
            RunShape shape{c.tail, terminal};
            const std::string general = filter_output(input, shape, false);
            EXPECT_EQ(filter_output(input, shape, true), general);
            // Output to a file through a buffer, where plain lines are built in place.
            shape.file_buffer = 200;
            EXPECT_EQ(filter_output(input, shape, true), general);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, PlainLines, ::testing::ValuesIn(plain_cases()));

// Random texts of the bytes that matter to the rules, in lines short and long, read in
// chunks and blocks of several sizes.
TEST(PlainLines, RandomTextsGiveTheSameOutputBothWays) {
    const std::string alphabet = "0123456789--//  ,\"a\t\r\n\n\xC3\xA9\x80";
    std::mt19937 random(20261223);
    const char* const tails[] = {"/G", "/GXP", "/J", "/H", "/GS"};
    for (int round = 0; round < 1500; ++round) {
        std::string input;
        const int lines = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < lines; ++i) {
            // Mostly date-like lines, so that plain ones are frequent.
            if (random() % 2 == 0) {
                input += "w " + std::to_string(random() % 14) + "-" +
                         std::to_string(random() % 32) + "-" + std::to_string(random() % 10000) +
                         " ";
            }
            const std::size_t length = random() % (random() % 4 == 0 ? 300 : 40);
            for (std::size_t k = 0; k < length; ++k) {
                input += alphabet[random() % alphabet.size()];
            }
            input += random() % 3 == 0 ? "\r\n" : "\n";
        }
        RunShape shape;
        shape.tail = tails[random() % 5];
        shape.terminal = random() % 4 == 0;
        shape.chunk = random() % 3 == 0 ? 1 + random() % 40 : static_cast<std::size_t>(-1);
        shape.block = random() % 3 == 0 ? 4 + random() % 100 : 1 << 16;
        const std::string general = filter_output(input, shape, false);
        if (random() % 3 == 0) {
            shape.file_buffer = 130 + random() % 300;
        }
        ASSERT_EQ(filter_output(input, shape, true), general)
            << "tail " << shape.tail << " file buffer " << shape.file_buffer << " chunk "
            << shape.chunk << " block " << shape.block << " input \"" << input << "\"";
    }
}

}  // namespace
}  // namespace ormalith
