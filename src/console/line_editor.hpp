#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ormalith {

// What a typed byte did to the line.
enum class EditResult {
    editing,      // the line goes on
    line_done,    // Enter: the line is complete
    input_ended,  // Ctrl+D on an empty line: there is no more input
};

// Line editing with the program's own echo, for a line typed at a terminal in
// character-at-a-time mode. Bytes go in one at a time; what the terminal must show (the typed
// characters, erasures, a beep) comes out as terminal bytes.
//
// Printable characters and UTF-8 sequences are added and echoed, one column each; a tab adds
// blanks up to the next multiple of 8. Backspace (DEL or Ctrl+H) deletes the last character,
// Esc or Ctrl+U clears the line, Ctrl+D on an empty line ends the input, CR or LF (CR LF
// counts once) completes the line without moving the cursor, so that what follows stands on
// the same line. Escape sequences of other keys (arrows, function keys) and Alt+key are
// ignored, and so are other control characters. A line holds at most 255 characters; a
// character beyond that only beeps.
//
// The cursor follows an 80-column screen that wraps: after a row's last column is written the
// cursor waits there until the next character, as terminals do.
class LineEditor {
  public:
    static constexpr std::size_t max_line_characters = 255;
    static constexpr std::size_t screen_width = 80;

    // Starts a new line at the given cursor column.
    void start(std::size_t column);

    // Takes one typed byte; terminal bytes to write are appended to echo.
    EditResult take(unsigned char byte, std::string& echo);

    // An Esc has come with nothing after it yet: if nothing follows soon, it was the Esc key.
    bool escape_waiting() const { return state_ == State::after_escape; }
    // Nothing followed the Esc: it clears the line.
    void take_lone_escape(std::string& echo);

    const std::string& text() const { return text_; }

  private:
    enum class State { typing, after_escape, in_sequence, after_ss3 };

    void take_text_byte(unsigned char byte, std::string& echo);
    void add_character(std::string_view bytes, std::string& echo);
    void add_pending_as_single_bytes(std::string& echo);
    void delete_last_character(std::string& echo);
    void clear_line(std::string& echo);
    std::size_t cursor_position() const { return start_column_ + character_lengths_.size(); }

    std::string text_;
    std::vector<unsigned char> character_lengths_;  // the bytes of each character of text_
    std::string pending_;                           // an unfinished UTF-8 sequence
    std::size_t pending_length_ = 0;
    std::size_t start_column_ = 0;
    bool wrap_waiting_ = false;  // the cursor sits on a row's last column, just written
    bool after_carriage_return_ = false;
    State state_ = State::typing;
};

}  // namespace ormalith
