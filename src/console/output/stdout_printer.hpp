#pragma once

#include <cstddef>
#include <string_view>

#include "console/output/byte_sink.hpp"

namespace ormalith {

// Standard output with the console's printing rules: CR LF line ends; a piece that does not
// fit in the columns left up to column 80 of a line that is not empty is preceded by a line
// end; a text printed "with a comma" is padded to the next print zone of 14 columns.
//
// On a terminal the column is the cursor's, which wraps at 80, and every line end flushes;
// on a redirected output the column counts every character since the last line end, so it can
// pass 80, and output goes out in large blocks.
class StdoutPrinter {
  public:
    StdoutPrinter(ByteSink& sink, bool is_terminal) : sink_(sink), is_terminal_(is_terminal) {}

    // One piece, placed by the 80-column rule.
    void print(std::string_view piece);
    // A piece printed with a comma after it: the piece, then blanks up to the next zone.
    void print_in_zone(std::string_view piece);
    // Text written as it stands, without the 80-column rule (the filter's echoed line).
    void write_text(std::string_view text);
    // The same for a text whose count of characters the caller knows.
    void write_text(std::string_view text, std::size_t characters) {
        sink_.put(text);
        advance_column(characters);
    }
    // Text that the line editor's echo has already put on the screen: it moves the column as
    // written text does, without being written again.
    void count_echoed(std::string_view text);
    // Bytes for the terminal that take no column: the line editor's echo and cursor moves,
    // which it accounts for itself. They go out at once.
    void write_to_terminal(std::string_view bytes);
    // The line end, a piece of length 0 for the 80-column rule.
    void line_end() {
        if (column_ > line_width) {
            write_line_end();
        }
        write_line_end();
    }
    // A whole line: the piece and a line end.
    void print_line(std::string_view piece) {
        print(piece);
        line_end();
    }

    // Output built by the caller, for the filter, which builds each line's output in one
    // pass: room for size bytes right in the output buffer (null where the output keeps no
    // buffer, or none that large). The caller writes there the bytes of one input line's
    // output, which it starts at column 0 and places by the printing rules itself, and passes
    // their end and the column after them to wrote_in_place; elsewhere it builds them in its
    // own buffer and passes them to write_built.
    char* room(std::size_t size) { return sink_.room_for(size); }
    void wrote_in_place(char* end, std::size_t column_after) {
        sink_.wrote(end);
        end_built(column_after);
    }
    void write_built(std::string_view bytes, std::size_t column_after) {
        sink_.put(bytes);
        end_built(column_after);
    }
    // Off a terminal, the output of several input lines may be built in place one after the
    // other, up to the end of the room that room gave, each started with as much room before
    // that end as room asked for; they are passed to wrote_lines_in_place together, which never
    // writes out or fails.
    char* room_end() const { return sink_.room_end(); }
    void wrote_lines_in_place(char* end, std::size_t column_after) noexcept {
        sink_.wrote(end);
        column_ = column_after;
    }

    // Whole lines of output built elsewhere (by the filter's threads), off a terminal: their
    // bytes as they stand, and the column after them (see ByteSink::write_whole).
    void write_lines(std::string_view bytes, std::size_t column_after) {
        sink_.write_whole(bytes);
        column_ = column_after;
    }

    void flush() { sink_.flush(); }
    // What the output takes at once, before the program ends on a signal; never waits.
    void flush_without_waiting() noexcept { sink_.write_out_without_waiting(); }
    std::size_t column() const { return column_; }
    bool is_terminal() const { return is_terminal_; }

    static constexpr std::size_t line_width = 80;
    static constexpr std::size_t zone_width = 14;

  private:
    void advance_column(std::size_t characters) {
        column_ += characters;
        if (is_terminal_) {
            column_ %= line_width;
        }
    }
    void end_built(std::size_t column_after) {
        column_ = column_after;
        // On a terminal each line goes out as it is complete.
        if (is_terminal_) {
            sink_.flush();
        }
    }
    void write_line_end() {
        sink_.put("\r\n");
        column_ = 0;
        if (is_terminal_) {
            sink_.flush();
        }
    }

    ByteSink& sink_;
    bool is_terminal_;
    std::size_t column_ = 0;
};

}  // namespace ormalith
