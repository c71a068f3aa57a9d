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
    // The bytes after those read that the block keeps readable: a line taken in place may be
    // read (and copied) up to 63 bytes past the end of the view, 64 bytes to a step.
    static constexpr std::size_t padding = 64;

    explicit LineReader(ByteSource& source, std::size_t block_size = 1 << 16);

    // Fills line with the next line (reusing its storage); false at the end of the input.
    bool read_line(InputLine& line);

    // The bytes read and not yet taken, followed by padding bytes that may be read too, for a
    // caller that finds the end of the next line itself and takes it where it lies, without a
    // copy: false when there are none, or when the next line is the rest of a longer one (read
    // it with read_line). Only what has been read is offered: waiting for more input here
    // could hold back the output of lines that a slow writer has already sent. The view stays
    // valid until the next call of the reader. (Inline: the filter takes nearly every line
    // this way.)
    bool next_bytes(const char*& start, std::size_t& size) {
        if (next_continues_) {
            return false;
        }
        if (begin_ == end_ && !make_available(1)) {
            return false;
        }
        if (skip_line_feed_) {
            skip_line_feed_ = false;
            if (block_[begin_] == '\n' && ++begin_ == end_) {
                return false;
            }
        }
        start = block_.data() + begin_;
        size = end_ - begin_;
        return true;
    }

    // For a caller that finds the lines of the view itself and takes them where they lie: the
    // bytes after the line end at line_end (a CR or a LF) in a view that ends at view_end. A LF
    // right after a CR is part of the same line end.
    static const char* after_line_end(const char* line_end, const char* view_end) {
        const char* const after = line_end + 1;
        return *line_end == '\r' && after < view_end && *after == '\n' ? after + 1 : after;
    }
    // Takes the lines of the view of next_bytes up to next: the start of the view, or the bytes
    // after a line end that after_line_end gave. Each line taken must be the one read_line
    // would give (not continuing the previous line): it holds at most max_line_characters
    // characters with its tabs expanded.
    void take_lines_to(const char* next) {
        begin_ = static_cast<std::size_t>(next - block_.data());
        // A CR that ends the view: a LF that comes first in the next block is part of its line
        // end, and is skipped when it comes.
        skip_line_feed_ = begin_ == end_ && block_[begin_ - 1] == '\r';
    }

  private:
    // Makes at least wanted bytes available unless the input ends first; false when none is.
    bool make_available(std::size_t wanted);

    ByteSource& source_;
    std::size_t block_size_;  // the bytes read at most; padding bytes more follow them
    std::vector<char> block_;
    std::size_t begin_ = 0;  // the next byte to look at
    std::size_t end_ = 0;    // one past the last byte read
    bool input_ended_ = false;
    bool skip_line_feed_ = false;  // the last line ended at a CR; a LF right after it is part of it
    bool next_continues_ = false;
};

}  // namespace ormalith
