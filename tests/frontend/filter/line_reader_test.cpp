// The line reader must give the same lines wherever the input's blocks happen to end: a CR at
// the end of one block and its LF at the start of the next, or a UTF-8 sequence split in two.

#include "frontend/filter/line_reader.hpp"
#include "support/string_streams.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ormalith::InputLine;
using ormalith::LineReader;
using ormalith::StringSource;

struct ExpectedLine {
    std::string text;
    // Defaults to false so that a case can write {"a"} for the start of an input line; true marks
    // a piece carried on after 255 characters.
    bool continues_previous = false;
    // Comparing both members makes the vector comparison fail on a wrong continuation flag as well
    // as on wrong text.
    bool operator==(const ExpectedLine&) const = default;
};

struct ReaderCase {
    const char* name;
    std::string input;
    std::vector<ExpectedLine> lines;
};

// GoogleTest calls this to print a parameter, so a failure shows the case's name.
void PrintTo(const ReaderCase& c, std::ostream* out) {
    *out << c.name;
}

// Varies two boundaries independently: chunk goes to the source, block_size to the reader.
std::vector<ExpectedLine> read_all(const std::string& input, std::size_t chunk,
                                   std::size_t block_size) {
    StringSource source(input, chunk);
    LineReader reader(source, block_size);
    std::vector<ExpectedLine> lines;
    InputLine line;
    while (reader.read_line(line)) {
        // The same InputLine serves every call, so its text and flag are copied out before the
        // next read.
        lines.push_back({line.text, line.continues_previous});
        if (lines.size() > 100) {
            break;  // a reader that never ends fails here instead of hanging
        }
    }
    return lines;
}

// Together with ASCII these cover every length of a UTF-8 character, so a boundary can fall after
// one, two or three bytes of a sequence.
const std::string e_acute = "\xC3\xA9";        // two bytes
const std::string euro = "\xE2\x82\xAC";       // three bytes
const std::string emoji = "\xF0\x9F\x98\x80";  // four bytes

// Lines break after 255 characters, not bytes: 300 letters give 255 and 45, while 254 letters and
// a euro sign stay whole at 257 bytes. A tab after 250 letters would reach column 256, so it gives
// only 5 blanks and the next letter continues on a new line.
std::vector<ReaderCase> reader_cases() {
    return {
        {"line_ends", "a\nb\r\nc\rd", {{"a"}, {"b"}, {"c"}, {"d"}}},
        {"cr_lf_cr_lf_is_an_empty_line", "a\r\n\r\nb", {{"a"}, {""}, {"b"}}},
        {"lf_cr_is_two_line_ends", "a\n\rb", {{"a"}, {""}, {"b"}}},
        {"cr_cr_is_two_line_ends", "a\r\rb\n", {{"a"}, {""}, {"b"}}},
        {"no_input_no_line", "", {}},
        {"final_line_end_adds_no_line", "a\r\n", {{"a"}}},
        {"tabs_to_multiples_of_8", "\tx\ty12345678\tz", {{"        x       y12345678       z"}}},
        {"utf8_passes_unchanged",
         "Z" + e_acute + "rich " + euro + emoji + "\n",
         {{"Z" + e_acute + "rich " + euro + emoji}}},
        {"tab_counts_utf8_as_one_column", e_acute + "\tx", {{e_acute + "       x"}}},
        {"other_control_bytes_pass", std::string("a\0b\x1b", 4), {{std::string("a\0b\x1b", 4)}}},
        {"stray_utf8_bytes_count_one_each",
         std::string(254, 'a') + "\x80\xC3" + "b",
         {{std::string(254, 'a') + "\x80"},
          {"\xC3"
           "b",
           true}}},
        {"exactly_255_characters_stay_one_line",
         std::string(255, 'a') + "\nb",
         {{std::string(255, 'a')}, {"b"}}},
        {"rest_of_a_long_line_continues",
         std::string(300, 'a') + "\n" + std::string(600, 'b'),
         {{std::string(255, 'a')},
          {std::string(45, 'a'), true},
          {std::string(255, 'b')},
          {std::string(255, 'b'), true},
          {std::string(90, 'b'), true}}},
        {"long_line_never_cuts_a_sequence",
         std::string(254, 'a') + euro + emoji + "\n",
         {{std::string(254, 'a') + euro}, {emoji, true}}},
        {"tab_stops_at_the_line_end",
         std::string(250, 'a') + "\tb\n",
         {{std::string(250, 'a') + "     "}, {"b", true}}},
        {"tab_at_the_line_end_adds_nothing",
         std::string(255, 'a') + "\t\n",
         {{std::string(255, 'a')}}},
    };
}

class LineReaderLines : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(LineReaderLines, AreTheSameForEveryBlockBoundary) {
    const ReaderCase& c = GetParam();
    // The largest size_t puts no limit on a chunk, and 65536 bytes exceed every input here, so
    // this run is the one without inner boundaries.
    EXPECT_EQ(read_all(c.input, static_cast<std::size_t>(-1), 1 << 16), c.lines);
    // Chunks of 1 part every CR from its LF and split every multi-byte character.
    for (std::size_t chunk : {1, 2, 3, 5}) {
        EXPECT_EQ(read_all(c.input, chunk, 1 << 16), c.lines) << "chunks of " << chunk;
    }
    // A block barely larger than a UTF-8 sequence moves the boundaries everywhere.
    for (std::size_t block : {4, 5, 7}) {
        // With chunks unlimited, the block size alone sets the boundaries; 4 bytes just hold the
        // longest UTF-8 sequence.
        EXPECT_EQ(read_all(c.input, static_cast<std::size_t>(-1), block), c.lines)
            << "blocks of " << block;
    }
}

// The case name becomes part of the test's name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Inputs, LineReaderLines, ::testing::ValuesIn(reader_cases()),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

}  // namespace
