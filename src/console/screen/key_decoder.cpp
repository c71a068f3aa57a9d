/*
 * Decodes terminal input that begins with an Esc into a single key, by a state machine fed one
 * input at a time. decode_key starts an EscapeDecoder and passes it the following inputs until
 * take returns a key, or until no input is left and end_of_burst settles what the unfinished
 * sequence means. Sequences are gathered as text without their Esc and looked up in a fixed table.
 * An input that turns out not to belong to the key travels back in put_back, so the caller has to
 * read it again before newer input.
 */
#include "console/screen/key_decoder.hpp"

#include <string_view>

#include "console/output/utf8_text.hpp"
#include "console/screen/key_mapping.hpp"

namespace ormalith {

namespace {

bool is_parameter_or_intermediate(std::uint32_t code) {
    return code >= 0x20 && code <= 0x3F;
}

bool is_parameter(std::uint32_t code) {
    return code >= 0x30 && code <= 0x3F;
}

// The range includes "[" (0x5B) and "O" (0x4F), so a caller that gives either a special meaning
// must test for it first.
bool is_final_byte(std::uint32_t code) {
    return code >= 0x40 && code <= 0x7E;
}

// The sequences of the common terminals for the keys the calculator reads, for the case where
// the terminal description does not name them (ncurses then hands over the bytes).
Key sequence_key(std::string_view sequence) {
    struct Named {
        std::string_view sequence;
        Key key;
    };
    static constexpr Named named[] = {
        {"[A", key::up_arrow},
        {"OA", key::up_arrow},
        {"[B", key::down_arrow},
        {"OB", key::down_arrow},
        {"[19~", key::f8},
        {"[21~", key::f10},
        {"OM", key::enter},
        // The keypad in application mode: its digits and minus are the characters themselves.
        {"Op", Key::character('0')},
        {"Oq", Key::character('1')},
        {"Or", Key::character('2')},
        {"Os", Key::character('3')},
        {"Ot", Key::character('4')},
        {"Ou", Key::character('5')},
        {"Ov", Key::character('6')},
        {"Ow", Key::character('7')},
        {"Ox", Key::character('8')},
        {"Oy", Key::character('9')},
        {"Om", Key::character('-')},
    };
    // Only an exact match counts: "[A" is the up arrow, but the same arrow with a modifier,
    // "[1;5A", becomes unknown.
    for (const Named& entry : named) {
        if (entry.sequence == sequence) {
            return entry.key;
        }
    }
    return key::unknown;
}

}  // namespace

// finish resets nothing but the state, so the flags and text of the previous sequence last until
// this clears them.
void EscapeDecoder::start() {
    state_ = State::after_escape;
    sequence_.clear();
    sequence_too_long_ = false;
    after_alt_ = false;
    alt_character_bytes_left_ = 0;
}

DecodedKey EscapeDecoder::finish(Key key) {
    state_ = State::idle;
    return DecodedKey{key, {}};
}

DecodedKey EscapeDecoder::finish(Key key, TerminalInput put_back) {
    DecodedKey decoded = finish(key);
    decoded.put_back.push(put_back);
    return decoded;
}

// An empty result means that the key is not complete and the next input is needed.
std::optional<DecodedKey> EscapeDecoder::take(TerminalInput input) {
    switch (state_) {
        case State::idle:
            break;
        case State::after_escape:
            return take_after_escape(input);
        case State::after_two_escapes:
            return take_after_two_escapes(input);
        case State::in_control_sequence:
            return take_in_sequence(input, is_parameter_or_intermediate);
        case State::in_single_shift:
            return take_in_sequence(input, is_parameter);
        case State::linux_function_key:
            // After Esc [ [ one more character ends the key; it is consumed here, or its letter
            // would be read as typed.
            if (input.is_text() && is_final_byte(input.code)) {
                return finish(key::unknown);
            }
            return finish(key::unknown, input);
        case State::in_alt_character:
            if (input.kind == TerminalInput::Kind::byte && is_utf8_continuation(input.code)) {
                if (--alt_character_bytes_left_ == 0) {
                    return finish(key::unknown);
                }
                return std::nullopt;
            }
            return finish(key::unknown, input);  // a broken character
    }
    return finish(key_from_terminal(input));
}

std::optional<DecodedKey> EscapeDecoder::take_after_escape(TerminalInput input) {
    switch (input.kind) {
        case TerminalInput::Kind::resize:
            // A resize is no part of a key, so the Esc stands alone and the resize is handed back.
            return finish(key::escape, input);
        case TerminalInput::Kind::key_code:
            return finish(key::unknown);  // Alt with a key ncurses knows
        case TerminalInput::Kind::byte:
            // Alt with a character outside ASCII arrives as Esc and its UTF-8 bytes. A lead byte
            // 0xC3 has length 2, so one more byte is awaited; otherwise that byte would count as a
            // key of its own.
            if (utf8_lead_length(input.code) > 1) {
                alt_character_bytes_left_ = utf8_lead_length(input.code) - 1;
                state_ = State::in_alt_character;
                return std::nullopt;
            }
            break;
        case TerminalInput::Kind::character:
            break;
    }
    // Undecided as yet: the second Esc may open a sequence sent with Alt, or be a key press of its
    // own, so it is kept to be handed back.
    if (input.code == escape_code) {
        second_escape_ = input;
        state_ = State::after_two_escapes;
        return std::nullopt;
    }
    if (input.code == '[') {
        sequence_ = "[";
        state_ = State::in_control_sequence;
        return std::nullopt;
    }
    if (input.code == 'O') {
        sequence_ = "O";
        state_ = State::in_single_shift;
        return std::nullopt;
    }
    return finish(alt_key(input).value_or(key::unknown));
}

std::optional<DecodedKey> EscapeDecoder::take_after_two_escapes(TerminalInput input) {
    // Esc Esc [ A is swallowed to its end and gives one unknown key, not an Esc followed by an up
    // arrow.
    if (input.is_text('[') || input.is_text('O')) {
        after_alt_ = true;
        sequence_ = std::string(1, static_cast<char>(input.code));
        state_ = input.code == '[' ? State::in_control_sequence : State::in_single_shift;
        return std::nullopt;
    }
    // Two Escs: the second begins the next key, with the input behind it.
    DecodedKey decoded = finish(key::escape, second_escape_);
    decoded.put_back.push(input);
    return decoded;
}

std::optional<DecodedKey> EscapeDecoder::take_in_sequence(TerminalInput input,
                                                          bool (*is_inner)(std::uint32_t)) {
    // Must come before the final-byte test, which "[" would pass. It applies only directly after
    // the first "[".
    if (input.is_text('[') && sequence_ == "[") {
        state_ = State::linux_function_key;
        return std::nullopt;
    }
    if (input.is_text() && is_inner(input.code)) {
        // Past the limit the bytes are still consumed, so that none leaks out as typed characters,
        // but the flag keeps the shortened text from matching a name.
        if (sequence_.size() < longest_sequence) {
            sequence_ += static_cast<char>(input.code);
        } else {
            sequence_too_long_ = true;
        }
        return std::nullopt;
    }
    // For F8 the text grows from "[" to "[1" and "[19"; "~" (0x7E) then completes "[19~", which
    // the table holds.
    if (input.is_text() && is_final_byte(input.code)) {
        sequence_ += static_cast<char>(input.code);
        return finish(named_key());
    }
    return finish(key::unknown, input);  // cut short
}

Key EscapeDecoder::named_key() const {
    if (after_alt_ || sequence_too_long_) {
        return key::unknown;
    }
    return sequence_key(sequence_);
}

// Silence is what tells the Esc key from the start of a sequence: an Esc with nothing behind it is
// the key itself.
DecodedKey EscapeDecoder::end_of_burst() {
    switch (state_) {
        case State::after_escape:
            return finish(key::escape);
        case State::after_two_escapes:
            return finish(key::escape, second_escape_);
        default:
            // Cut short, or Alt+[ or Alt+O alone: one unknown key all the same.
            return finish(key::unknown);
    }
}

DecodedKey decode_key(TerminalInput first, const FollowingInput& following) {
    if (!EscapeDecoder::begins_sequence(first)) {
        return DecodedKey{key_from_terminal(first), {}};
    }
    EscapeDecoder decoder;
    decoder.start();
    for (;;) {
        const std::optional<TerminalInput> next = following();
        if (!next) {
            return decoder.end_of_burst();
        }
        if (std::optional<DecodedKey> decoded = decoder.take(*next)) {
            return *decoded;
        }
    }
}

}  // namespace ormalith
