#pragma once

#include <cstddef>
#include <cstring>

#include "console/output/stdout_printer.hpp"
#include "frontend/filter/terminal_cursor.hpp"

namespace ormalith {

// The output of a line as it is built, with its column, every piece placed by the 80-column
// rule: a piece that does not fit in the columns left up to column 80 of a line that is not
// empty starts a new line. On a terminal the column wraps at 80, as the cursor's does; behind a
// line typed there, it is the cursor's own, in the window's width (continue_from). In line:
// every piece of every line goes through it.
template <bool terminal>
class BuiltOutput {
  public:
    static constexpr std::size_t line_width = StdoutPrinter::line_width;

    explicit BuiltOutput(char* out) : out_(out) {}

    char* end() const { return out_; }
    std::size_t column() const { return column_; }

    // On a terminal, behind a line typed there: the pieces go on from where the line's echo
    // left the cursor, which counts the text already.
    void continue_from(const TerminalCursor& cursor) {
        column_ = cursor.column;
        limit_ = cursor.limit();
        wrap_ = cursor.window_columns;
    }

    // Bytes already in place: the line's text, taking `characters` columns.
    [[gnu::always_inline]] void wrote_text(std::size_t bytes, std::size_t characters) {
        out_ += bytes;
        advance(characters);
    }
    // A piece of `size` bytes, one column each, of which 32 bytes may be read.
    [[gnu::always_inline]] void piece(const char* bytes, std::size_t size) {
        place(size);
        std::memcpy(out_, bytes, 32);
        out_ += size;
        advance(size);
    }
    // Room for a piece of `size` bytes, one column each, which the caller writes there.
    [[gnu::always_inline]] char* place_piece(std::size_t size) {
        place(size);
        char* const at = out_;
        out_ += size;
        advance(size);
        return at;
    }
    [[gnu::always_inline]] void blanks(std::size_t count) {
        place(count);
        std::memset(out_, ' ', count);
        out_ += count;
        advance(count);
    }
    [[gnu::always_inline]] void character(char c) {
        place(1);
        *out_++ = c;
        advance(1);
    }
    // The line end, a piece of length 0.
    [[gnu::always_inline]] void line_end() {
        if (column_ > limit()) {
            break_line();
        }
        break_line();
    }

  private:
    [[gnu::always_inline]] void place(std::size_t size) {
        // Past column 80 every piece starts a new line; the sum cannot overflow (a column and
        // a piece are short).
        if (column_ != 0 && column_ + size > limit()) {
            break_line();
        }
    }
    [[gnu::always_inline]] void break_line() {
        std::memcpy(out_, "\r\n", 2);
        out_ += 2;
        column_ = 0;
    }
    [[gnu::always_inline]] void advance(std::size_t characters) {
        column_ += characters;
        if constexpr (terminal) {
            column_ %= wrap_;
        }
    }
    [[gnu::always_inline]] std::size_t limit() const {
        if constexpr (terminal) {
            return limit_;
        } else {
            return line_width;
        }
    }

    char* out_;
    std::size_t column_ = 0;
    std::size_t limit_ = line_width;  // on a terminal: the columns a line may take
    std::size_t wrap_ = line_width;   // on a terminal: where the cursor wraps
};

}  // namespace ormalith
