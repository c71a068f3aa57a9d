/*
 * Checks the mapping of single inputs to key texts, without the queue and the waiting of the
 * decoder. key_text_from_terminal answers with a text even for a key it does not know, namely
 * key::unknown, while alt_key_text is given the input after an Esc and answers with an empty
 * optional when the pair is no Alt key of the program. The last test pins the bytes of the key
 * texts themselves, on which the other comparisons rest.
 */
#include "console/screen/key_mapping.hpp"

#include <curses.h>
#include <gtest/gtest.h>

#include "console/screen/key_text.hpp"

namespace ormalith {
namespace {

TEST(KeyMapping, TerminalInputsBecomeKeyTexts) {
    struct Case {
        // The flag comes first: true for an ncurses key code, false for a plain byte. It keeps
        // code and byte apart where their numbers could be confused.
        TerminalInput input;
        std::string_view text;
    };
    const Case cases[] = {
        {{true, KEY_UP}, key::up_arrow},
        {{true, KEY_DOWN}, key::down_arrow},
        {{true, KEY_F(8)}, key::f8},
        {{true, KEY_F(10)}, key::f10},
        {{true, KEY_ENTER}, key::enter},
        {{false, '\r'}, key::enter},
        {{false, '\n'}, key::enter},
        {{true, KEY_BACKSPACE}, key::backspace},
        {{false, 127}, key::backspace},
        {{false, 8}, key::backspace},
        {{false, 27}, key::escape},
        {{false, '7'}, "7"},
        {{false, '-'}, "-"},
        {{false, 'b'}, "b"},
        {{true, KEY_F(1)}, key::unknown},
        {{false, 0xE9}, "\u00E9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(key_text_from_terminal(c.input), c.text) << c.input.code;
    }
}

TEST(KeyMapping, EscapeAndAKeyIsAlt) {
    struct Case {
        TerminalInput following;
        std::optional<std::string_view> text;
    };
    const Case cases[] = {
        {{false, 'c'}, key::alt_c},     {{false, 'C'}, key::alt_c},   {{false, 'm'}, key::alt_m},
        {{false, 'M'}, key::alt_m},     {{false, '1'}, key::alt_1},   {{false, '2'}, key::alt_2},
        {{false, '0'}, key::alt_0},     {{false, 'x'}, std::nullopt}, {{false, 27}, std::nullopt},
        {{true, KEY_UP}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> text = alt_key_text(c.following);
        // This has to be an assertion that ends the test: with only one of the two optionals
        // filled, the comparison below could dereference the empty one.
        ASSERT_EQ(text.has_value(), c.text.has_value()) << c.following.code;
        if (text) {
            EXPECT_EQ(*text, *c.text);
        }
    }
}

TEST(KeyMapping, ExtendedKeyTextsAreCodeZeroAndTheScanCode) {
    const std::pair<std::string_view, int> scan_codes[] = {
        {key::up_arrow, 72}, {key::down_arrow, 80}, {key::f8, 66},
        {key::f10, 68},      {key::alt_c, 46},      {key::alt_m, 50},
        {key::alt_1, 120},   {key::alt_2, 121},     {key::alt_0, 129},
    };
    for (const auto& [text, scan_code] : scan_codes) {
        // The size is asserted before the two bytes are indexed.
        ASSERT_EQ(text.size(), 2u);
        EXPECT_EQ(text[0], '\0');
        // Without the cast, scan code 129 of Alt+0 would compare as -127 where char is signed.
        EXPECT_EQ(static_cast<unsigned char>(text[1]), scan_code);
    }
    EXPECT_EQ(key::enter, "\r");
    EXPECT_EQ(key::escape, "\x1b");
    EXPECT_EQ(key::backspace, "\b");
}

}  // namespace
}  // namespace ormalith
