/*
 * Checks how single terminal inputs turn into keys and how keys compare with one another. Two
 * tests run tables through key_from_terminal and alt_key, the latter for an input that comes after
 * an Esc; the third builds a list of distinct keys and compares every pair. The tests share no
 * state and each table row stands alone, so rows can be added in any order.
 */
#include "console/screen/key_mapping.hpp"

#include <curses.h>
#include <gtest/gtest.h>

#include <vector>

#include "console/screen/key.hpp"
#include "support/key_names.hpp"

namespace ormalith {
namespace {

TEST(KeyMapping, TerminalInputsBecomeKeys) {
    struct Case {
        TerminalInput input;
        Key key;
    };
    // Several inputs may lead to one key: Enter arrives as a key code, CR or LF, and Backspace as
    // a key code, 127 or 8.
    const Case cases[] = {
        {TerminalInput::key_code(KEY_UP), key::up_arrow},
        {TerminalInput::key_code(KEY_DOWN), key::down_arrow},
        {TerminalInput::key_code(KEY_F(8)), key::f8},
        {TerminalInput::key_code(KEY_F(10)), key::f10},
        {TerminalInput::key_code(KEY_ENTER), key::enter},
        {TerminalInput::character('\r'), key::enter},
        {TerminalInput::character('\n'), key::enter},
        {TerminalInput::key_code(KEY_BACKSPACE), key::backspace},
        {TerminalInput::character(127), key::backspace},
        {TerminalInput::character(8), key::backspace},
        {TerminalInput::character(27), key::escape},
        {TerminalInput::character('7'), Key::character('7')},
        {TerminalInput::character('-'), Key::character('-')},
        {TerminalInput::character('b'), Key::character('b')},
        {TerminalInput::key_code(KEY_F(1)), key::unknown},
        {TerminalInput::character(0xE9), Key::character(0xE9)},
        {TerminalInput::resize(), key::none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(key_from_terminal(c.input), c.key) << c.input.code;
    }
}

TEST(KeyMapping, EscapeAndAKeyIsAlt) {
    struct Case {
        TerminalInput following;
        // Empty where Esc and this input together make no Alt key of the calculator, as with 'x',
        // a second Esc or an arrow.
        std::optional<Key> key;
    };
    const Case cases[] = {
        {TerminalInput::character('c'), key::alt_c},
        {TerminalInput::character('C'), key::alt_c},
        {TerminalInput::character('m'), key::alt_m},
        {TerminalInput::character('M'), key::alt_m},
        {TerminalInput::character('1'), key::alt_1},
        {TerminalInput::character('2'), key::alt_2},
        {TerminalInput::character('0'), key::alt_0},
        {TerminalInput::byte('c'), key::alt_c},
        {TerminalInput::character('x'), std::nullopt},
        {TerminalInput::character(27), std::nullopt},
        {TerminalInput::key_code(KEY_UP), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(alt_key(c.following), c.key) << c.following.code;
    }
}

// Every key is told from every other, and the ordinary keys by their characters.
TEST(KeyMapping, KeysAreToldApart) {
    std::vector<Key> keys;
    // Relies on the names being numbered without gaps from 0 and on leave being the last; a name
    // placed after it would not be tested.
    for (int name = 0; name <= static_cast<int>(Key::Name::leave); ++name) {
        // Left out here because such a key also needs its character; those are added below.
        if (static_cast<Key::Name>(name) != Key::Name::character) {
            keys.emplace_back(static_cast<Key::Name>(name));
        }
    }
    // CR and Esc as characters must still differ from the enter and escape keys, and NUL from the
    // empty key.
    for (const char32_t character : {U'\0', U'\r', U'\x1b', U'1', U'\U0001F600'}) {
        keys.push_back(Key::character(character));
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = 0; j < keys.size(); ++j) {
            // Comparing in both orders, and each key with itself, also shows that equality is
            // symmetric.
            EXPECT_EQ(keys[i] == keys[j], i == j) << key_name(keys[i]) << ", " << key_name(keys[j]);
        }
    }
    EXPECT_TRUE(key::none.empty());
    EXPECT_FALSE(Key::character(0).empty()) << "a NUL typed is a key";
    EXPECT_TRUE(Key::character('7').is_digit());
    EXPECT_FALSE(Key::character('a').is_digit());
}

}  // namespace
}  // namespace ormalith
