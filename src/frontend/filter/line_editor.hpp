#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen/key_decoder.hpp"
#include "frontend/filter/echo_capabilities.hpp"

namespace ormalith {

// What a typed byte did to the line.
enum class EditResult {
    editing,      // the line goes on
    line_done,    // Enter: the line is complete
    line_full,    // the line holds 255 characters and a further one came: the line is
                  // complete, and that character begins the next line
    input_ended,  // Ctrl+D on an empty line: there is no more input
};

// Line editing with the program's own echo, for a line typed at a terminal in
// character-at-a-time mode. Bytes go in one at a time; what the terminal must show (the typed
// characters and erasures) comes out as terminal bytes, made of the terminal's own
// capabilities.
//
// Printable characters and UTF-8 sequences are added and echoed; a tab adds blanks up to the
// next multiple of 8 (not beyond the line's last character). Backspace (DEL or Ctrl+H) deletes
// the last character, Esc or Ctrl+U clears the line, Ctrl+D on an empty line ends the input,
// CR or LF (CR LF counts once) completes the line without moving the cursor, so that what
// follows stands on the same line. Escape sequences are read as the calculator reads them
// (EscapeDecoder): the keypad's Enter, digits and minus in application mode act as those keys,
// other keys (arrows, function keys) and Alt+key are ignored, and so are other control
// characters. A line holds at most 255 characters, as a line read from a file does: the 256th
// begins the next line.
//
// The echo follows the cursor over the rows of a window of the given width that wraps, each
// character taking the columns it takes on the screen (two for an emoji or an East Asian wide
// character). An edit that the terminal cannot show in place (it lacks the moves) shows the
// line as it now stands on a new row.
class LineEditor {
  public:
    static constexpr std::size_t max_line_characters = 255;

    // utf8: the terminal shows UTF-8 (the locale's character set), so that characters take
    // their screen widths; otherwise every character takes one column.
    explicit LineEditor(EchoCapabilities terminal, std::size_t width = 80, bool utf8 = false);

    // Starts a new line at the given cursor column. The character that did not fit the line
    // before (line_full) is the new line's first, echoed here.
    void start(std::size_t column, std::string& echo);

    // Takes one typed byte; terminal bytes to write are appended to echo.
    EditResult take(unsigned char byte, std::string& echo);
    // After line_full: whether the byte is still to be taken, as the first of the next line.
    bool byte_left_over() const { return byte_left_over_; }

    // An Esc, or the start of an escape sequence, has come with nothing after it yet: if
    // nothing follows soon, it was the Esc key, or a sequence that ends there.
    bool escape_waiting() const { return escape_.active(); }
    // Nothing followed: a lone Esc clears the line; a sequence cut short is over, and the next
    // byte is typed.
    void take_lone_escape(std::string& echo);

    // The window is now this wide, and the terminal has wrapped the line's rows anew: the
    // line is shown again from its start.
    void resize(std::size_t width, std::string& echo);
    // The program goes on after a stop (Ctrl+Z and fg), the cursor at the start of a row of
    // its own: the line typed so far is shown there again.
    void show_again_after_stop(std::string& echo);

    const std::string& text() const { return text_; }
    std::size_t character_count() const { return character_widths_.size(); }
    // The window's width, at which the echo's rows wrap.
    std::size_t width() const { return width_; }

    // A cursor place relative to the row where the line starts.
    struct Place {
        std::size_t row = 0;
        std::size_t column = 0;
    };
    // Where the cursor stands after the first count characters of the line; a row filled to
    // its last column counts as the start of the next.
    Place place_after(std::size_t count) const;

  private:
    // The key of an escape sequence, then the bytes read past it.
    EditResult take_escaped_key(const DecodedKey& decoded, std::string& echo);
    void take_text_byte(unsigned char byte);
    void queue_pending_as_single_bytes();
    // Adds the queued characters while the line has room; false when some are left.
    bool add_queued(std::string& echo);
    void add_character(std::string_view bytes, std::string& echo);
    void delete_last_character(std::string& echo);
    void clear_line(std::string& echo);
    // The moves from the cursor to the target (earlier in the line), then the clearing of
    // what follows it; false, with nothing appended, when the terminal cannot do them.
    bool move_back_and_clear(Place target, std::string& echo) const;
    // The line as it now stands, shown from the start of a new row.
    void show_on_new_row(std::string& echo);
    // The cursor as the terminal has it: the place after the line, or the last column of the
    // row before while the wrap waits.
    Place cursor() const;
    void note_wrap_after_echo();

    EchoCapabilities terminal_;
    std::size_t width_;
    bool utf8_;
    std::string text_;
    std::vector<unsigned char> character_lengths_;  // the bytes of each character of text_
    std::vector<unsigned char> character_widths_;   // the columns of each character of text_
    std::string pending_;                           // an unfinished UTF-8 sequence
    std::size_t pending_length_ = 0;
    std::vector<std::string> queued_;  // characters read, not yet in the line
    std::size_t start_column_ = 0;
    bool wrap_waiting_ = false;  // the cursor sits on a row's last column, just written
    bool after_carriage_return_ = false;
    bool byte_left_over_ = false;
    EscapeDecoder escape_;
};

}  // namespace ormalith
