#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "console/screen/key.hpp"
#include "console/screen/terminal_input.hpp"

namespace ormalith {

// The inputs read past a key, in order: they begin the next keys.
class PutBack {
  public:
    void push(TerminalInput input) { inputs_[size_++] = input; }
    const TerminalInput* begin() const { return inputs_.data(); }
    const TerminalInput* end() const { return inputs_.data() + size_; }
    bool empty() const { return size_ == 0; }

  private:
    std::array<TerminalInput, 2> inputs_{};
    std::size_t size_ = 0;
};

// One key, and the inputs read past it.
struct DecodedKey {
    Key key;
    PutBack put_back;
};

// The escape sequences of terminals, decoded one input at a time: the calculator hands over
// what ncurses left undecoded (characters, and the key codes ncurses knows), the typed filter
// its bytes.
//
// An Esc with nothing behind it within the escape delay is Esc, and Esc Esc is two Escs; Esc
// and a key is Alt with that key, one unknown key when Alt+key means nothing here (Alt with a
// character of several UTF-8 bytes included: the whole character goes with it). A whole escape
// sequence (CSI: Esc [, parameter and intermediate bytes, a final byte; SS3: Esc O, the
// modifier digits some terminals put in, one byte; the Linux console's function keys, Esc [ [
// and a letter) that names no key here is one unknown key, so that its bytes never act as
// typed characters; so is Esc with a whole sequence behind it (Alt with an arrow or function
// key, as PuTTY and rxvt send it). A sequence cut short, by a pause or by an input that cannot
// go on with it, is one unknown key, and what broke it off begins the next key.
class EscapeDecoder {
  public:
    // Whether the input is the Esc that begins a sequence.
    static bool begins_sequence(TerminalInput input) { return input.is_text(escape_code); }

    // The Esc came.
    void start();
    // A sequence is under way: it waits for its next input.
    bool active() const { return state_ != State::idle; }
    // The next input of the sequence under way: nothing while it goes on, else its key.
    std::optional<DecodedKey> take(TerminalInput input);
    // Nothing more came within the escape delay: the key of what came so far.
    DecodedKey end_of_burst();

  private:
    static constexpr std::uint32_t escape_code = 27;
    // The longest sequence kept for naming its key; a longer one names none.
    static constexpr std::size_t longest_sequence = 8;

    // after_two_escapes: Esc Esc, Alt with Esc or with a sequence; linux_function_key: after
    // Esc [ [, one byte ends it; in_alt_character: the rest of a UTF-8 character typed with
    // Alt.
    enum class State {
        idle,
        after_escape,
        after_two_escapes,
        in_control_sequence,
        linux_function_key,
        in_single_shift,
        in_alt_character,
    };

    // The sequence is over with this key; the decoder is idle again.
    DecodedKey finish(Key key);
    DecodedKey finish(Key key, TerminalInput put_back);
    std::optional<DecodedKey> take_after_escape(TerminalInput input);
    std::optional<DecodedKey> take_after_two_escapes(TerminalInput input);
    std::optional<DecodedKey> take_in_sequence(TerminalInput input,
                                               bool (*is_inner)(std::uint32_t));
    // The key a whole sequence names.
    Key named_key() const;

    State state_ = State::idle;
    std::string sequence_;  // after the Esc, as far as longest_sequence
    bool sequence_too_long_ = false;
    bool after_alt_ = false;       // Esc Esc and a sequence
    TerminalInput second_escape_;  // after_two_escapes
    std::size_t alt_character_bytes_left_ = 0;
};

// The inputs that follow an Esc: the next one that is waiting or comes within the escape
// delay, or nothing.
using FollowingInput = std::function<std::optional<TerminalInput>()>;

// The key of the input and of whatever follows it as part of the same key (see
// EscapeDecoder), for a reader that pulls its inputs.
DecodedKey decode_key(TerminalInput first, const FollowingInput& following);

}  // namespace ormalith
