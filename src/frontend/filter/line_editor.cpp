#include "frontend/filter/line_editor.hpp"

#include <algorithm>
#include <cwchar>
#include <optional>
#include <utility>

#include "console/output/utf8_text.hpp"

namespace ormalith {

namespace {

constexpr unsigned char ctrl_d = 0x04;
constexpr unsigned char ctrl_h = 0x08;
constexpr unsigned char ctrl_u = 0x15;
constexpr unsigned char del = 0x7F;
constexpr std::size_t tab_width = 8;
// Below this the row arithmetic has no room for a wide character.
constexpr std::size_t narrowest_window = 2;

// The columns a character takes on a UTF-8 terminal: the locale's width of its code point (0
// for a combining mark, 2 for a wide one); a byte that is no valid sequence shows as one.
unsigned char screen_columns(std::string_view character) {
    if (character.size() < 2) {
        return 1;
    }
    const auto lead = static_cast<unsigned char>(character[0]);
    char32_t code = lead & (character.size() == 2 ? 0x1F : character.size() == 3 ? 0x0F : 0x07);
    for (std::size_t i = 1; i < character.size(); ++i) {
        code = (code << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
    }
    const int columns = ::wcwidth(static_cast<wchar_t>(code));
    return columns < 0 ? 1 : static_cast<unsigned char>(std::min(columns, 2));
}

}  // namespace

LineEditor::LineEditor(EchoCapabilities terminal, std::size_t width, bool utf8)
    : terminal_(std::move(terminal)), width_(std::max(width, narrowest_window)), utf8_(utf8) {}

void LineEditor::start(std::size_t column, std::string& echo) {
    text_.clear();
    character_lengths_.clear();
    character_widths_.clear();
    start_column_ = column % width_;
    wrap_waiting_ = false;
    byte_left_over_ = false;
    escape_ = EscapeDecoder{};
    add_queued(echo);
}

LineEditor::Place LineEditor::place_after(std::size_t count) const {
    Place place{0, start_column_};
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t columns = character_widths_[i];
        if (place.column + columns > width_) {
            // A wide character that does not fit the row's end goes whole to the next row.
            ++place.row;
            place.column = 0;
        }
        place.column += columns;
        if (place.column >= width_) {
            ++place.row;
            place.column = 0;
        }
    }
    return place;
}

LineEditor::Place LineEditor::cursor() const {
    const Place place = place_after(character_widths_.size());
    if (wrap_waiting_) {
        return Place{place.row - 1, width_ - 1};
    }
    return place;
}

void LineEditor::note_wrap_after_echo() {
    // The last character that took a column decides; a combining mark moves nothing.
    std::size_t count = character_widths_.size();
    while (count > 0 && character_widths_[count - 1] == 0) {
        --count;
    }
    const Place place = place_after(count);
    wrap_waiting_ = terminal_.waits_at_row_end && count > 0 && place.column == 0 &&
                    place_after(count - 1).row < place.row;
}

EditResult LineEditor::take(unsigned char byte, std::string& echo) {
    const bool follows_carriage_return = after_carriage_return_;
    after_carriage_return_ = false;
    byte_left_over_ = false;

    if (escape_.active()) {
        const std::optional<DecodedKey> decoded = escape_.take(TerminalInput::byte(byte));
        return decoded ? take_escaped_key(*decoded, echo) : EditResult::editing;
    }

    if (!pending_.empty() && !is_utf8_continuation(byte)) {
        queue_pending_as_single_bytes();
        if (!add_queued(echo)) {
            // The broken sequence's bytes filled the line: this byte waits for the next one.
            byte_left_over_ = true;
            return EditResult::line_full;
        }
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
            return text_.empty() ? EditResult::input_ended : EditResult::editing;
        case del:
        case ctrl_h:
            delete_last_character(echo);
            return EditResult::editing;
        case 0x1B:  // Esc
            escape_.start();
            return EditResult::editing;
        case ctrl_u:
            clear_line(echo);
            return EditResult::editing;
        case '\t': {
            // As in a line read from a file: the blanks stop at the line's last character.
            std::size_t blanks = tab_width - character_lengths_.size() % tab_width;
            for (; blanks > 0 && character_lengths_.size() < max_line_characters; --blanks) {
                add_character(" ", echo);
            }
            return EditResult::editing;
        }
        default:
            if (byte < 0x20) {
                return EditResult::editing;
            }
            take_text_byte(byte);
            return add_queued(echo) ? EditResult::editing : EditResult::line_full;
    }
}

void LineEditor::take_lone_escape(std::string& echo) {
    if (escape_.active()) {
        // What a pause puts back is the second Esc of two, which waits in turn.
        take_escaped_key(escape_.end_of_burst(), echo);
    }
}

EditResult LineEditor::take_escaped_key(const DecodedKey& decoded, std::string& echo) {
    EditResult result = EditResult::editing;
    switch (decoded.key.name()) {
        case Key::Name::escape:
            clear_line(echo);
            break;
        case Key::Name::enter:
            return EditResult::line_done;
        case Key::Name::character:
            // The keypad's digits and minus: no sequence names any other character.
            take_text_byte(static_cast<unsigned char>(decoded.key.code()));
            return add_queued(echo) ? EditResult::editing : EditResult::line_full;
        default:
            break;  // no key of the line's editing
    }
    // Read past the key: the bytes of the next keys (a key with a meaning here has none).
    for (const TerminalInput input : decoded.put_back) {
        result = take(static_cast<unsigned char>(input.code), echo);
    }
    return result;
}

void LineEditor::take_text_byte(unsigned char byte) {
    const char c = static_cast<char>(byte);
    if (!pending_.empty()) {
        pending_ += c;
        if (pending_.size() == pending_length_) {
            if (utf8_sequence_length(pending_, 0) == pending_.size()) {
                queued_.push_back(std::move(pending_));
                pending_.clear();
            } else {
                queue_pending_as_single_bytes();
            }
        }
        return;
    }
    const std::size_t length = utf8_lead_length(byte);
    if (length > 1) {
        pending_ = c;
        pending_length_ = length;
        return;
    }
    queued_.emplace_back(1, c);
}

void LineEditor::queue_pending_as_single_bytes() {
    for (char c : pending_) {
        queued_.emplace_back(1, c);
    }
    pending_.clear();
}

bool LineEditor::add_queued(std::string& echo) {
    std::size_t taken = 0;
    while (taken < queued_.size() && character_lengths_.size() < max_line_characters) {
        add_character(queued_[taken++], echo);
    }
    queued_.erase(queued_.begin(), queued_.begin() + static_cast<std::ptrdiff_t>(taken));
    return queued_.empty();
}

void LineEditor::add_character(std::string_view bytes, std::string& echo) {
    text_ += bytes;
    character_lengths_.push_back(static_cast<unsigned char>(bytes.size()));
    character_widths_.push_back(utf8_ ? screen_columns(bytes) : 1);
    echo += bytes;
    note_wrap_after_echo();
}

bool LineEditor::move_back_and_clear(Place target, std::string& echo) const {
    const Place from = cursor();
    std::string moves;
    const std::size_t steps_left = from.column - target.column;
    const bool few_steps_left = steps_left <= target.column || steps_left == 1;
    if (!wrap_waiting_ && from.row == target.row &&
        (few_steps_left || terminal_.row_start.empty())) {
        if (from.column > target.column) {
            if (terminal_.left_one.empty()) {
                return false;
            }
            for (std::size_t i = target.column; i < from.column; ++i) {
                moves += terminal_.left_one;
            }
        }
    } else {
        // From the last column of a full row, across rows or far back: to the row's start,
        // then right.
        const std::string up = terminal_.up(from.row - target.row);
        const std::string right = terminal_.right(target.column);
        if ((from.row > target.row && up.empty()) || terminal_.row_start.empty() ||
            (target.column > 0 && right.empty())) {
            return false;
        }
        moves = up + terminal_.row_start + right;
    }
    const std::string& clear =
        from.row > target.row ? terminal_.clear_screen_rest : terminal_.clear_row_rest;
    if (clear.empty()) {
        return false;
    }
    echo += moves;
    echo += clear;
    return true;
}

void LineEditor::show_on_new_row(std::string& echo) {
    echo += "\r\n";
    start_column_ = 0;
    echo += text_;
    note_wrap_after_echo();
}

void LineEditor::delete_last_character(std::string& echo) {
    if (character_lengths_.empty()) {
        return;
    }
    const std::size_t count = character_lengths_.size() - 1;
    const Place target = place_after(count);
    // A combining mark shares the cell before it: that character is drawn again.
    const bool shares_a_cell = character_widths_.back() == 0;
    std::string moves;
    const bool in_place = !shares_a_cell && move_back_and_clear(target, moves);
    text_.erase(text_.size() - character_lengths_.back());
    character_lengths_.pop_back();
    character_widths_.pop_back();
    if (in_place) {
        echo += moves;
        wrap_waiting_ = false;
    } else if (shares_a_cell && move_back_and_clear(Place{0, start_column_}, moves)) {
        echo += moves;
        echo += text_;
        note_wrap_after_echo();
    } else {
        show_on_new_row(echo);
    }
}

void LineEditor::clear_line(std::string& echo) {
    if (character_lengths_.empty()) {
        return;
    }
    std::string moves;
    const bool in_place = move_back_and_clear(Place{0, start_column_}, moves);
    text_.clear();
    character_lengths_.clear();
    character_widths_.clear();
    wrap_waiting_ = false;
    if (in_place) {
        echo += moves;
    } else {
        // The line given up stays on the screen; the new one starts on the next row.
        echo += "\r\n";
        start_column_ = 0;
    }
}

void LineEditor::resize(std::size_t width, std::string& echo) {
    width = std::max(width, narrowest_window);
    if (width == width_) {
        return;
    }
    width_ = width;
    // The terminal has wrapped the line's rows to the new width; where the wrap waited at a
    // row's end is unknown now.
    wrap_waiting_ = false;
    if (character_lengths_.empty()) {
        return;
    }
    std::string moves;
    if (move_back_and_clear(Place{0, start_column_}, moves)) {
        echo += moves;
        echo += text_;
        note_wrap_after_echo();
    }
}

void LineEditor::show_again_after_stop(std::string& echo) {
    start_column_ = 0;
    wrap_waiting_ = false;
    if (character_lengths_.empty()) {
        return;
    }
    echo += terminal_.row_start;
    echo += terminal_.clear_screen_rest;
    echo += text_;
    note_wrap_after_echo();
}

}  // namespace ormalith
