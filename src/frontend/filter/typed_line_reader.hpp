#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "frontend/filter/line_editor.hpp"
#include "frontend/filter/terminal_cursor.hpp"

namespace ormalith {

struct InputLine;
class StdoutPrinter;

// Reads lines typed at a terminal (in character-at-a-time mode) through the line editor, its
// echo going to the terminal as the keys arrive. Reads whatever the terminal has at once, not
// a byte per call. A resize of the window or a continuation after Ctrl+Z shows the line typed
// so far anew.
class TypedLineReader {
  public:
    // Where the echo goes: the bytes for the terminal, and its descriptor (for its size).
    // output_alongside: standard output, when it is that same terminal; the typed line then
    // stands where the output continues it. Otherwise every typed line ends with a line end
    // of the echo.
    TypedLineReader(int fd, LineEditor editor, std::function<void(std::string_view)> write_echo,
                    int echo_fd, const StdoutPrinter* output_alongside)
        : fd_(fd),
          editor_(std::move(editor)),
          write_echo_(std::move(write_echo)),
          echo_fd_(echo_fd),
          output_alongside_(output_alongside) {}

    // The next typed line, complete at Enter or at its 255th character (the rest then
    // continues as the next line); false at the end of the input (Ctrl+D on an empty line, or
    // the terminal gone). A line typed up to the terminal's end still counts.
    bool read_line(InputLine& line);

    // Where the echo of the line read last left the cursor on the terminal.
    TerminalCursor cursor_after_line() const;

  private:
    // Waits for more bytes; false at the end of the input.
    bool read_more();
    // Whether a byte arrives within the time that tells Esc from a key's escape sequence.
    bool byte_arrives_soon() const;
    // Shows the line anew after a resize or a stop, as the terminal's signals reported them.
    void follow_the_terminal();
    void flush_echo();

    int fd_;
    LineEditor editor_;
    std::function<void(std::string_view)> write_echo_;
    int echo_fd_;
    const StdoutPrinter* output_alongside_;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool input_ended_ = false;
    bool next_continues_ = false;
    std::string echo_;
};

}  // namespace ormalith
