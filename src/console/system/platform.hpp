#pragma once

#include <string>

#include "console/output/stdout_printer.hpp"
#include "console/screen/code_page.hpp"
#include "console/system/clock.hpp"

namespace ormalith {

// What an activity may reach of the machine: standard output with its printing rules, the
// clock, and standard input. main wires the real ones; tests hand in their own.
struct Platform {
    StdoutPrinter& out;
    const Clock& clock;
    int input_fd = 0;
    bool input_is_terminal = false;
    bool utf8 = false;  // the locale's character set is UTF-8

    // What the output shows for the PC characters, by the locale's character set.
    const GlyphTable& glyphs() const { return glyph_table(utf8); }

    // The system date, "mm-dd-yyyy".
    std::string system_date() const { return system_date_text(clock.now()); }
};

}  // namespace ormalith
