/*
 * Edits one typed line byte by byte and appends to echo what the terminal must show for each
 * change. The take function first finishes any escape sequence, then settles an incomplete UTF-8
 * character, and only then acts on the byte. The text and the list of character lengths grow and
 * shrink together, so deletion removes whole characters. The start function must begin each line,
 * since it sets the column from which cursor moves are worked out.
 */
#include "console/line_editor.hpp"

#include <string_view>
#include <utility>

#include "console/utf8_text.hpp"

namespace ormalith {

namespace {

constexpr unsigned char escape = 0x1B;
constexpr unsigned char ctrl_d = 0x04;
constexpr unsigned char ctrl_h = 0x08;
constexpr unsigned char ctrl_u = 0x15;
constexpr unsigned char del = 0x7F;
constexpr std::size_t tab_width = 8;

bool is_continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Bytes that cannot lead a longer sequence, such as 0xC0, 0xFF or a stray continuation byte, count
// as one-byte characters.
std::size_t expected_sequence_length(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 1;
}

void append_cursor_move(std::string& echo, std::size_t count, char direction) {
    if (count > 0) {
        echo += "\x1b[";
        echo += std::to_string(count);
        echo += direction;
    }
}

}  // namespace

// The carriage-return flag is left alone, so the line feed of a CR LF pair does not end the new
// line as well.
void LineEditor::start(std::size_t column) {
    text_.clear();
    character_lengths_.clear();
    pending_.clear();
    start_column_ = column % screen_width;
    wrap_waiting_ = false;
    state_ = State::typing;
}

EditResult LineEditor::take(unsigned char byte, std::string& echo) {
    const bool follows_carriage_return = after_carriage_return_;
    after_carriage_return_ = false;

    switch (state_) {
        case State::after_escape:
            // Esc and a key at once is a sequence of a special key or Alt+key, not the Esc key.
            state_ = byte == '['   ? State::in_sequence
                     : byte == 'O' ? State::after_ss3
                                   : State::typing;
            return EditResult::editing;
        case State::in_sequence:
            // Only a byte in this range ends the sequence: in Esc [ 3 ~ the 3 is swallowed and the
            // tilde returns to typing.
            if (byte >= 0x40 && byte <= 0x7E) {
                state_ = State::typing;
            }
            return EditResult::editing;
        case State::after_ss3:
            state_ = State::typing;
            return EditResult::editing;
        case State::typing:
            break;
    }

    // A character cut short keeps its bytes: C3 followed by the letter a adds C3 alone, then the
    // a.
    if (!pending_.empty() && !is_continuation(byte)) {
        add_pending_as_single_bytes(echo);
    }
    switch (byte) {
        case '\r':
        case '\n':
            if (byte == '\n' && follows_carriage_return) {
                return EditResult::editing;
            }
            after_carriage_return_ = byte == '\r';
            return EditResult::line_done;
        case ctrl_d:
            // Ends the input only on an empty line; after typed text it does nothing.
            return text_.empty() ? EditResult::input_ended : EditResult::editing;
        case del:
        case ctrl_h:
            delete_last_character(echo);
            return EditResult::editing;
        case escape:
            state_ = State::after_escape;
            return EditResult::editing;
        case ctrl_u:
            clear_line(echo);
            return EditResult::editing;
        case '\t': {
            const std::size_t count = character_lengths_.size();
            if (count == max_line_characters) {
                echo += '\a';
            }
            // Stops are counted in characters of the line, not screen columns: after 5 characters
            // a tab adds 3 blanks, after 8 it adds 8. Each blank is deleted separately.
            std::size_t blanks = tab_width - count % tab_width;
            for (; blanks > 0 && character_lengths_.size() < max_line_characters; --blanks) {
                add_character(" ", echo);
            }
            return EditResult::editing;
        }
        default:
            if (byte < 0x20) {
                return EditResult::editing;
            }
            take_text_byte(byte, echo);
            return EditResult::editing;
    }
}

void LineEditor::take_lone_escape(std::string& echo) {
    state_ = State::typing;
    clear_line(echo);
}

void LineEditor::take_text_byte(unsigned char byte, std::string& echo) {
    const char c = static_cast<char>(byte);
    if (!pending_.empty()) {
        pending_ += c;
        if (pending_.size() == pending_length_) {
            // Having the right number of bytes does not make a sequence valid, so the whole of it
            // is checked before it counts as one character.
            if (utf8_sequence_length(pending_, 0) == pending_.size()) {
                add_character(pending_, echo);
                pending_.clear();
            } else {
                add_pending_as_single_bytes(echo);
            }
        }
        return;
    }
    const std::size_t length = expected_sequence_length(byte);
    if (length > 1) {
        pending_ = c;
        pending_length_ = length;
        return;
    }
    add_character(std::string_view(&c, 1), echo);
}

void LineEditor::add_pending_as_single_bytes(std::string& echo) {
    const std::string bytes = std::move(pending_);
    pending_.clear();
    for (char c : bytes) {
        add_character(std::string_view(&c, 1), echo);
    }
}

void LineEditor::add_character(std::string_view bytes, std::string& echo) {
    // At the limit the character is dropped with a bell, before the text or the lengths change.
    if (character_lengths_.size() == max_line_characters) {
        echo += '\a';
        return;
    }
    text_ += bytes;
    character_lengths_.push_back(static_cast<unsigned char>(bytes.size()));
    echo += bytes;
    // After filling a row's last column the cursor stays there until the next character, although
    // its position already counts as the next row.
    wrap_waiting_ = cursor_position() % screen_width == 0;
}

void LineEditor::delete_last_character(std::string& echo) {
    if (character_lengths_.empty()) {
        return;
    }
    const std::size_t position = cursor_position();
    // A position on a row boundary has two cases: the cursor still waits at the end of the full
    // row, or, after a deletion on the row below, it really stands in column 0 there.
    if (wrap_waiting_) {
        // The cursor still stands on the deleted character's column (the row's last).
        echo += "\r";
        append_cursor_move(echo, screen_width - 1, 'C');
    } else if (position % screen_width == 0) {
        // The deleted character is the last of the row above.
        append_cursor_move(echo, 1, 'A');
        append_cursor_move(echo, screen_width - 1, 'C');
    } else {
        echo += '\b';
    }
    echo += "\x1b[K";
    wrap_waiting_ = false;
    text_.resize(text_.size() - character_lengths_.back());
    character_lengths_.pop_back();
}

void LineEditor::clear_line(std::string& echo) {
    if (character_lengths_.empty()) {
        return;
    }
    // While a wrap waits, the division counts one row too many: at two full rows it gives 2, but
    // the cursor is only 1 row down.
    const std::size_t rows_down = cursor_position() / screen_width - (wrap_waiting_ ? 1 : 0);
    append_cursor_move(echo, rows_down, 'A');
    echo += '\r';
    append_cursor_move(echo, start_column_, 'C');
    echo += "\x1b[J";
    wrap_waiting_ = false;
    text_.clear();
    character_lengths_.clear();
}

}  // namespace ormalith
