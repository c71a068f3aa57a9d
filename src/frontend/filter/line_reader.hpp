#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/output/byte_scan.hpp"
#include "frontend/filter/byte_source.hpp"

namespace ormalith {

// One line of input as the filter sees it.
struct InputLine {
    std::string text;  // at most max_line_characters characters, tabs expanded to blanks
    // The line is the rest of a longer input line that did not fit the one before.
    bool continues_previous = false;
    // Every byte of the text is ASCII, so that it takes one column for each byte; false where
    // the reader of the line does not know.
    bool ascii = false;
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
    static constexpr std::size_t plain_line_span = 128;
    static_assert(plain_line_span >= 64);

    explicit LineReader(ByteSource& source, std::size_t block_size = 1 << 16);

    // Fills line with the next line (reusing its storage); false at the end of the input.
    bool read_line(InputLine& line);

    // Takes the next line without copying it when it is plain: ASCII without tabs, at most
    // longest bytes (less than plain_line_span), not the rest of a longer line, and already
    // read up to its line end; the view stays valid until the next call of the reader. The
    // bytes after it, up to plain_line_span bytes from its start, may be read too (they are the
    // reader's, and hold whatever they held), so that the line can be copied in whole pieces. Takes
    // nothing and returns false for any other line, which read_line then gives as it always does
    // (as an InputLine, the plain line would be its text, ascii, and not continuing the previous
    // one). (Inline: the filter takes nearly every line here.)
    bool take_plain_line(std::string_view& text, std::size_t longest) {
        if (next_continues_) {
            return false;
        }
        // Only what has been read is looked at: waiting for more input here could hold back
        // the output of lines that a slow writer has already sent.
        if (begin_ == end_ && !make_available(1)) {
            return false;
        }
        if (skip_line_feed_) {
            skip_line_feed_ = false;
            if (block_[begin_] == '\n' && ++begin_ == end_) {
                return false;
            }
        }
        const char* const start = block_.data() + begin_;
        const std::size_t in_view = std::min(end_ - begin_, longest + 1);
        // The block holds plain_line_span more bytes after the bytes read.
        const std::size_t length = plain_line_prefix_length_padded(start, in_view);
        if (length == in_view || (start[length] != '\n' && start[length] != '\r')) {
            return false;
        }
        text = std::string_view(start, length);
        // A LF right after a CR is part of the same line end: taken now when it has been read,
        // else skipped when it comes.
        const bool carriage_return = start[length] == '\r';
        const std::size_t after = begin_ + length + 1;
        const bool line_feed_follows = carriage_return && after < end_ && block_[after] == '\n';
        skip_line_feed_ = carriage_return && after == end_;
        begin_ = line_feed_follows ? after + 1 : after;
        return true;
    }

  private:
    // Makes at least wanted bytes available unless the input ends first; false when none is.
    bool make_available(std::size_t wanted);

    ByteSource& source_;
    std::size_t block_size_;  // the bytes read at most; plain_line_span more follow them
    std::vector<char> block_;
    std::size_t begin_ = 0;  // the next byte to look at
    std::size_t end_ = 0;    // one past the last byte read
    bool input_ended_ = false;
    bool skip_line_feed_ = false;  // the last line ended at a CR; a LF right after it is part of it
    bool next_continues_ = false;
};

}  // namespace ormalith
