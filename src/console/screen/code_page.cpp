#include "console/screen/code_page.hpp"

#include <langinfo.h>

#include <cstring>

namespace ormalith {

bool locale_is_utf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

std::string pc_character_text(unsigned char code, bool utf8) {
    struct Glyph {
        unsigned char code;
        const char* utf8;
        const char* ascii;
    };
    static constexpr Glyph glyphs[] = {
        {179, "\u2502", "|"}, {196, "\u2500", "-"}, {205, "\u2550", "="},
        {209, "\u2564", "+"}, {251, "\u221A", "v"},
    };
    if (code < 128) {
        return std::string(1, static_cast<char>(code));
    }
    for (const Glyph& glyph : glyphs) {
        if (glyph.code == code) {
            return utf8 ? glyph.utf8 : glyph.ascii;
        }
    }
    return "?";
}

}  // namespace ormalith
