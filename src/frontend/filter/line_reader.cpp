/*
 * Cuts a byte stream into lines of bounded length inside one reusable block. read_line decides by
 * the byte at begin_ and calls make_available when the block runs dry. What one line leaves for
 * the next, a CR whose LF may still come or a cut at the length limit, is kept in members that
 * next_bytes and take_lines_to share.
 */
#include "frontend/filter/line_reader.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "console/output/byte_scan.hpp"
#include "console/output/utf8_text.hpp"

namespace ormalith {

namespace {

constexpr std::size_t longest_utf8_sequence = 4;

}  // namespace

// The block takes at least 4 bytes, so that a whole UTF-8 sequence fits even when a smaller size
// is asked for.
LineReader::LineReader(ByteSource& source, std::size_t block_size)
    : source_(source),
      block_size_(std::max(block_size, longest_utf8_sequence)),
      block_(block_size_ + padding) {}

bool LineReader::make_available(std::size_t wanted) {
    while (end_ - begin_ < wanted && !input_ended_) {
        // Unread bytes move to the front to make room, so a view given by next_bytes ends here.
        if (begin_ > 0) {
            std::memmove(block_.data(), block_.data() + begin_, end_ - begin_);
            end_ -= begin_;
            begin_ = 0;
        }
        const std::size_t got = source_.read(block_.data() + end_, block_size_ - end_);
        if (got == 0) {
            input_ended_ = true;
        }
        end_ += got;
    }
    return end_ > begin_;
}

bool LineReader::read_line(InputLine& line) {
    line.text.clear();
    line.continues_previous = next_continues_;
    next_continues_ = false;
    line.ascii = true;
    std::size_t characters = 0;

    for (;;) {
        if (begin_ == end_ && !make_available(1)) {
            // After a final line end nothing has been counted, so no extra empty line is reported.
            return characters > 0;
        }
        const char c = block_[begin_];
        if (skip_line_feed_) {
            skip_line_feed_ = false;
            if (c == '\n') {
                ++begin_;
                continue;
            }
        }
        if (c == '\r' || c == '\n') {
            ++begin_;
            skip_line_feed_ = c == '\r';
            return true;
        }
        if (c == '\t') {
            ++begin_;
            // With 250 characters the next stop is 6 away but only 5 fit, so 5 blanks go in; at
            // 255 the tab is taken and adds nothing.
            const std::size_t blanks =
                std::min(tab_width - characters % tab_width, max_line_characters - characters);
            line.text.append(blanks, ' ');
            characters += blanks;
            continue;
        }
        // Tested after the line ends, so that exactly 255 characters and a LF give no empty
        // continuation. The byte stays unread for the next call.
        if (characters == max_line_characters) {
            next_continues_ = true;
            return true;
        }
        if (static_cast<unsigned char>(c) < 0x80) {
            // A run of plain bytes goes in at once.
            const std::size_t run = plain_line_prefix_length(
                block_.data() + begin_, std::min(end_ - begin_, max_line_characters - characters));
            line.text.append(block_.data() + begin_, run);
            begin_ += run;
            characters += run;
            continue;
        }
        // A UTF-8 sequence is judged with all its bytes in view, also across a block boundary.
        make_available(longest_utf8_sequence);
        line.ascii = false;
        const std::string_view rest(block_.data() + begin_, end_ - begin_);
        const std::size_t length = utf8_sequence_length(rest, 0);
        line.text.append(rest.substr(0, length));
        begin_ += length;
        ++characters;
    }
}

}  // namespace ormalith
