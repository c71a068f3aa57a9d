#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "console/byte_source.hpp"

namespace ormalith {

// One line of input as the filter sees it.
struct InputLine {
    std::string text;  // at most max_line_characters characters, tabs expanded to blanks
    // The line is the rest of a longer input line that did not fit the one before.
    bool continues_previous = false;
};

// Splits a byte stream into lines, reading it in large blocks.
//
// A line ends at CR, at LF, or at CR LF (one line end). A tab becomes blanks up to the next
// multiple of 8 characters from the start of the line, or up to the line's last column. A line
// holds at most 255 characters; the rest of a longer line continues as further lines, and a
// UTF-8 sequence is one character that is never cut. A last line without a line end is a line
// like any other. Every other byte passes unchanged and counts as one character.
class LineReader {
  public:
    static constexpr std::size_t max_line_characters = 255;
    static constexpr std::size_t tab_width = 8;

    explicit LineReader(ByteSource& source, std::size_t block_size = 1 << 16);

    // Fills line with the next line (reusing its storage); false at the end of the input.
    bool read_line(InputLine& line);

  private:
    // Makes at least wanted bytes available unless the input ends first; false when none is.
    bool make_available(std::size_t wanted);

    ByteSource& source_;
    std::vector<char> block_;
    std::size_t begin_ = 0;  // the next byte to look at
    std::size_t end_ = 0;    // one past the last byte read
    bool input_ended_ = false;
    bool skip_line_feed_ = false;  // the last line ended at a CR; a LF right after it is part of it
    bool next_continues_ = false;
};

}  // namespace ormalith
