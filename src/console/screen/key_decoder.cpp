#include "console/screen/key_decoder.hpp"

#include <string_view>
#include <utility>
#include <vector>

#include "console/screen/key_text.hpp"
#include "console/system/curses_library.hpp"

namespace ormalith {

namespace {

constexpr std::uint32_t escape_code = 27;

bool is_character(const std::optional<TerminalInput>& input) {
    return input && !input->is_key_code;
}

bool is_parameter_or_intermediate(std::uint32_t code) {
    return code >= 0x20 && code <= 0x3F;
}

bool is_parameter(std::uint32_t code) {
    return code >= 0x30 && code <= 0x3F;
}

bool is_final_byte(std::uint32_t code) {
    return code >= 0x40 && code <= 0x7E;
}

std::vector<TerminalInput> inputs_of(const std::optional<TerminalInput>& input) {
    if (!input) {
        return {};
    }
    return {*input};
}

// The sequences of the common terminals for the keys the calculator reads, for the case where
// the terminal description does not name them (ncurses then hands over the bytes).
std::string sequence_key_text(std::string_view sequence) {
    struct Named {
        std::string_view sequence;
        std::string_view text;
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
        {"Op", "0"},
        {"Oq", "1"},
        {"Or", "2"},
        {"Os", "3"},
        {"Ot", "4"},
        {"Ou", "5"},
        {"Ov", "6"},
        {"Ow", "7"},
        {"Ox", "8"},
        {"Oy", "9"},
        {"Om", "-"},
    };
    for (const Named& entry : named) {
        if (entry.sequence == sequence) {
            return std::string(entry.text);
        }
    }
    return std::string(key::unknown);
}

// The rest of an escape sequence from next on: the bytes that is_inner accepts, then its final
// byte. The key text of the whole sequence; or, for a sequence cut short, the unknown key, and
// what broke it off is the next key.
DecodedKey rest_of_sequence(std::string sequence, std::optional<TerminalInput> next,
                            bool (*is_inner)(std::uint32_t), const FollowingInput& following) {
    while (is_character(next) && is_inner(next->code)) {
        sequence += static_cast<char>(next->code);
        next = following();
    }
    if (is_character(next) && is_final_byte(next->code)) {
        sequence += static_cast<char>(next->code);
        return {sequence_key_text(sequence), {}};
    }
    return {std::string(key::unknown), inputs_of(next)};
}

// After "Esc [": parameter and intermediate bytes up to the final byte. The Linux console's
// F1 to F5 are "Esc [ [" and a letter.
DecodedKey control_sequence(const FollowingInput& following) {
    std::string sequence = "[";
    std::optional<TerminalInput> next = following();
    if (is_character(next) && next->code == '[') {
        sequence += '[';
        next = following();
        if (is_character(next) && is_final_byte(next->code)) {
            return {std::string(key::unknown), {}};
        }
        return {std::string(key::unknown), inputs_of(next)};
    }
    // Cut short, or Alt+[ alone: one unknown key all the same.
    return rest_of_sequence(std::move(sequence), next, is_parameter_or_intermediate, following);
}

// After "Esc O": one byte, with the parameter bytes some terminals put before it.
DecodedKey single_shift_sequence(const FollowingInput& following) {
    return rest_of_sequence("O", following(), is_parameter, following);
}

// After "Esc Esc": a sequence in the same burst makes the pair Alt with that sequence's key,
// which the calculator does not use; anything else leaves two Escs.
DecodedKey escape_after_escape(TerminalInput second, const FollowingInput& following) {
    const std::optional<TerminalInput> third = following();
    if (is_character(third) && third->code == '[') {
        return {std::string(key::unknown), control_sequence(following).put_back};
    }
    if (is_character(third) && third->code == 'O') {
        return {std::string(key::unknown), single_shift_sequence(following).put_back};
    }
    std::vector<TerminalInput> put_back{second};
    if (third) {
        put_back.push_back(*third);
    }
    return {std::string(key::escape), put_back};
}

}  // namespace

DecodedKey decode_key(TerminalInput first, const FollowingInput& following) {
    if (first.is_key_code || first.code != escape_code) {
        return {key_text_from_terminal(first), {}};
    }
    const std::optional<TerminalInput> next = following();
    if (!next) {
        return {std::string(key::escape), {}};
    }
    if (next->is_key_code) {
        if (next->code == KEY_RESIZE) {
            return {std::string(key::escape), {*next}};
        }
        return {std::string(key::unknown), {}};  // Alt with a function key
    }
    if (next->code == escape_code) {
        return escape_after_escape(*next, following);
    }
    if (next->code == '[') {
        return control_sequence(following);
    }
    if (next->code == 'O') {
        return single_shift_sequence(following);
    }
    if (std::optional<std::string> alt = alt_key_text(*next)) {
        return {*alt, {}};
    }
    return {std::string(key::unknown), {}};
}

}  // namespace ormalith
