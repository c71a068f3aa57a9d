#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "console/line_editor.hpp"

namespace ormalith {

struct InputLine;
class StdoutPrinter;

// Reads lines typed at a terminal (in character-at-a-time mode) through the line editor, its
// echo going to standard output as the keys arrive. Reads whatever the terminal has at once,
// not a byte per call.
class TypedLineReader {
  public:
    TypedLineReader(int fd, StdoutPrinter& out) : fd_(fd), out_(out) {}

    // The next typed line, complete at Enter; false at the end of the input (Ctrl+D on an
    // empty line, or the terminal gone). A line typed up to the terminal's end still counts.
    bool read_line(InputLine& line);

  private:
    // Waits for more bytes; false at the end of the input.
    bool read_more();
    // Whether a byte arrives within the time that tells Esc from a key's escape sequence.
    bool byte_arrives_soon() const;
    void flush_echo();

    int fd_;
    StdoutPrinter& out_;
    LineEditor editor_;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool input_ended_ = false;
    std::string echo_;
};

}  // namespace ormalith
