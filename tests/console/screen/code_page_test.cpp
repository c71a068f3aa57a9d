// What the output shows for every code of the calculator's screen: the five PC characters it
// draws in UTF-8 or as ASCII stand-ins, the codes below 128 as themselves, any other code as "?".

#include "console/screen/code_page.hpp"

#include <gtest/gtest.h>

#include <string>

namespace ormalith {
namespace {

TEST(GlyphTable, EveryCodeOfBothTables) {
    struct Drawn {
        PcCharacter character;
        const char* utf8;
        const char* ascii;
    };
    const Drawn drawn[] = {
        {PcCharacter::vertical_line, "\u2502", "|"},
        {PcCharacter::horizontal_line, "\u2500", "-"},
        {PcCharacter::double_horizontal_line, "\u2550", "="},
        {PcCharacter::double_down_junction, "\u2564", "+"},
        {PcCharacter::check_mark, "\u221A", "v"},
    };
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<unsigned char>(code);
        std::string utf8 = code < 128 ? std::string(1, static_cast<char>(code)) : "?";
        std::string ascii = utf8;
        for (const Drawn& d : drawn) {
            if (static_cast<unsigned char>(d.character) == byte) {
                utf8 = d.utf8;
                ascii = d.ascii;
            }
        }
        EXPECT_EQ(glyph_table(true).text(byte), utf8) << code;
        EXPECT_EQ(glyph_table(false).text(byte), ascii) << code;
    }
    EXPECT_EQ(glyph_table(true).text(PcCharacter::check_mark), "\u221A");
    EXPECT_EQ(pc_byte(PcCharacter::check_mark), static_cast<char>(251));
}

}  // namespace
}  // namespace ormalith
