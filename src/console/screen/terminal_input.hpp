#pragma once

#include <cstdint>

namespace ormalith {

// One input from a terminal: a byte of what was typed (the typed filter reads bytes), a whole
// character (ncurses hands over characters), a key that ncurses recognised from the terminal
// description (a curses key code), or a change of the window's size.
struct TerminalInput {
    enum class Kind : std::uint8_t { byte, character, key_code, resize };

    Kind kind = Kind::character;
    std::uint32_t code = 0;

    static constexpr TerminalInput byte(unsigned char value) { return {Kind::byte, value}; }
    static constexpr TerminalInput character(std::uint32_t code) { return {Kind::character, code}; }
    static constexpr TerminalInput key_code(std::uint32_t code) { return {Kind::key_code, code}; }
    static constexpr TerminalInput resize() { return {Kind::resize, 0}; }

    // A byte or a character: what an escape sequence is made of.
    constexpr bool is_text() const { return kind == Kind::byte || kind == Kind::character; }
    constexpr bool is_text(std::uint32_t value) const { return is_text() && code == value; }

    friend constexpr bool operator==(TerminalInput, TerminalInput) = default;
};

}  // namespace ormalith
