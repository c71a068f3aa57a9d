/*
 * Counts characters, not bytes, to place pieces and track the column.
 */
#include "console/output/stdout_printer.hpp"

#include <string>

#include "console/output/utf8_text.hpp"

namespace ormalith {

void StdoutPrinter::print(std::string_view piece) {
    const std::size_t length = character_count(piece);
    // At column 75 five characters still fit and six do not; the first test keeps the subtraction
    // from wrapping past column 80.
    if (column_ != 0 && (column_ > line_width || line_width - column_ < length)) {
        write_line_end();
    }
    write_text(piece);
}

void StdoutPrinter::print_in_zone(std::string_view piece) {
    print(piece);
    // At column 28 this gives 14 blanks, never none.
    const std::size_t padding = zone_width - column_ % zone_width;
    print(std::string(padding, ' '));
}

void StdoutPrinter::write_text(std::string_view text) {
    write_text(text, character_count(text));
}

void StdoutPrinter::count_echoed(std::string_view text) {
    advance_column(character_count(text));
}

void StdoutPrinter::write_to_terminal(std::string_view bytes) {
    sink_.put(bytes);
    sink_.flush();
}

}  // namespace ormalith
