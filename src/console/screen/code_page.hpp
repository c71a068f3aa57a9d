#pragma once

#include <array>
#include <string_view>

namespace ormalith {

// The PC characters (code page 437) the program draws, written as UTF-8 when the locale's
// character set is UTF-8 and as ASCII stand-ins otherwise.
enum class PcCharacter : unsigned char {
    vertical_line = 179,           // │
    horizontal_line = 196,         // ─
    double_horizontal_line = 205,  // ═
    double_down_junction = 209,    // ╤
    check_mark = 251,              // √
};

// The byte of a PC character in the calculator's screen texts, which are code page 437 bytes.
constexpr char pc_byte(PcCharacter character) {
    return static_cast<char>(character);
}

// Whether the locale (set from the environment at start-up) uses UTF-8.
bool locale_is_utf8();

// What the output shows for each code page 437 code: the UTF-8 character or the ASCII
// stand-in of the PC characters above, every code below 128 as itself, and "?" for any other.
class GlyphTable {
  public:
    std::string_view text(unsigned char code) const { return texts_[code]; }
    std::string_view text(PcCharacter character) const {
        return texts_[static_cast<unsigned char>(character)];
    }

    // The two tables; the output's character set picks one at start-up.
    static const GlyphTable utf8;
    static const GlyphTable ascii;

  private:
    explicit constexpr GlyphTable(bool in_utf8);

    std::array<std::string_view, 256> texts_{};
};

inline const GlyphTable& glyph_table(bool utf8) {
    return utf8 ? GlyphTable::utf8 : GlyphTable::ascii;
}

}  // namespace ormalith
