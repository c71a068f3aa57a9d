/*
 * Fills two tables of 256 texts, one for UTF-8 output and one for ASCII, which differ only in the
 * codes of the glyph list. The views point to static data, so a text taken from a table stays
 * valid.
 */
#include "console/screen/code_page.hpp"

#include <langinfo.h>

#include <cstring>

namespace ormalith {

namespace {

// Every code below 128, each the text of itself.
constexpr std::array<char, 128> ascii_codes = [] {
    std::array<char, 128> codes{};
    for (std::size_t code = 0; code < codes.size(); ++code) {
        codes[code] = static_cast<char>(code);
    }
    return codes;
}();

struct Glyph {
    PcCharacter character;
    std::string_view utf8;
    std::string_view ascii;
};

constexpr Glyph glyphs[] = {
    {PcCharacter::vertical_line, "\u2502", "|"},
    {PcCharacter::horizontal_line, "\u2500", "-"},
    {PcCharacter::double_horizontal_line, "\u2550", "="},
    {PcCharacter::double_down_junction, "\u2564", "+"},
    {PcCharacter::check_mark, "\u221A", "v"},
};

}  // namespace

constexpr GlyphTable::GlyphTable(bool in_utf8) {
    for (std::size_t code = 0; code < texts_.size(); ++code) {
        // The length is given explicitly so that code 0 is one character too, not an empty text.
        texts_[code] = code < ascii_codes.size() ? std::string_view(&ascii_codes[code], 1) : "?";
    }
    // Runs second, to replace the "?" these codes have just received: 179 becomes "│" or "|".
    for (const Glyph& glyph : glyphs) {
        texts_[static_cast<unsigned char>(glyph.character)] = in_utf8 ? glyph.utf8 : glyph.ascii;
    }
}

const GlyphTable GlyphTable::utf8{true};
const GlyphTable GlyphTable::ascii{false};

bool locale_is_utf8() {
    // Answers for the locale in force at the call, which is "C" until setlocale() is called.
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

}  // namespace ormalith
