#include <ormalith/hebrew_numerals.hpp>

#include "datetext/hebrew_numeral_appending.hpp"

#include <array>
#include <cstddef>

namespace ormalith {
namespace {

// Every Hebrew letter and both marks are code points U+05D0 to U+05F4: in UTF-8 the byte 0xD7
// and a second byte 0x90 plus the offset from U+05D0.
constexpr unsigned char hebrew_lead_byte = 0xD7;
constexpr unsigned char alef_second_byte = 0x90;
constexpr std::size_t geresh_offset = 0x23;       // U+05F3
constexpr std::size_t gershayim_offset = 0x24;    // U+05F4
constexpr std::size_t last_letter_offset = 0x1A;  // U+05EA, tav

// The value of each letter from alef to tav by its offset from U+05D0, the final forms (kaf,
// mem, nun, pe, tsadi) worth what their letters are.
constexpr std::array<int, last_letter_offset + 1> letter_values = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  20,  20,  30, 40,
    40, 50, 50, 60, 70, 80, 80, 90, 90, 100, 200, 300, 400};

// The offset of the letter written for each value: alef to tet, then the tens and hundreds.
constexpr std::size_t letter_offset(int value) {
    if (value < 10) {
        return static_cast<std::size_t>(value - 1);
    }
    constexpr std::array<std::size_t, 9> tens = {0x09, 0x0B, 0x0C, 0x0E, 0x10,
                                                 0x11, 0x12, 0x14, 0x16};
    if (value < 100) {
        return tens[static_cast<std::size_t>(value / 10 - 1)];
    }
    return static_cast<std::size_t>(0x17 + value / 100 - 1);
}

// The letters of 1 to 999 by their values, largest first, 15 and 16 as 9 + 6 and 9 + 7.
struct Letters {
    std::array<int, 6> values{};
    std::size_t count = 0;

    void push(int value) { values[count++] = value; }
    // The slots past count are never written, so they compare equal as 0.
    friend bool operator==(const Letters&, const Letters&) = default;
};

Letters letters_of(int n) {
    Letters letters;
    for (int hundreds = n / 100; hundreds > 0; hundreds -= 4) {
        letters.push(hundreds >= 4 ? 400 : hundreds * 100);
    }
    const int below_hundred = n % 100;
    if (below_hundred == 15 || below_hundred == 16) {
        letters.push(9);
        letters.push(below_hundred - 9);
        return letters;
    }
    if (below_hundred >= 10) {
        letters.push(below_hundred / 10 * 10);
    }
    if (below_hundred % 10 != 0) {
        letters.push(below_hundred % 10);
    }
    return letters;
}

void append_code_point(std::string& text, std::size_t offset) {
    text += static_cast<char>(hebrew_lead_byte);
    text += static_cast<char>(alef_second_byte + offset);
}

void append_letters(std::string& text, const Letters& letters, bool marked) {
    for (std::size_t i = 0; i < letters.count; ++i) {
        if (marked && letters.count > 1 && i + 1 == letters.count) {
            append_code_point(text, gershayim_offset);
        }
        append_code_point(text, letter_offset(letters.values[i]));
    }
    if (marked && letters.count == 1) {
        append_code_point(text, geresh_offset);
    }
}

// A numeral's text read into its letters and marks; the ASCII apostrophe and double quote
// stand for the geresh and the gershayim.
enum class Mark { none, geresh, gershayim };
struct Sign {
    int value = 0;  // the letter's value, 0 for a mark
    Mark mark = Mark::none;
};

bool read_signs(std::string_view text, std::array<Sign, 16>& signs, std::size_t& count) {
    count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        if (count == signs.size()) {
            return false;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\'' || byte == '"') {
            signs[count] = {0, byte == '\'' ? Mark::geresh : Mark::gershayim};
            ++i;
            continue;
        }
        if (byte != hebrew_lead_byte || i + 1 == text.size()) {
            return false;
        }
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < alef_second_byte) {
            return false;
        }
        const auto offset = static_cast<std::size_t>(second - alef_second_byte);
        if (offset == geresh_offset || offset == gershayim_offset) {
            signs[count] = {0, offset == geresh_offset ? Mark::geresh : Mark::gershayim};
        } else if (offset <= last_letter_offset) {
            signs[count] = {letter_values[offset], Mark::none};
        } else {
            return false;
        }
        i += 2;
    }
    return true;
}

// The value 1 to 999 of the signs [first, last): letters as letters_of writes them, with no
// mark, or with the mark where hebrew_numeral puts it (a geresh after a lone letter, gershayim
// before the last of several). Nothing for any other signs.
std::optional<int> group_value(const std::array<Sign, 16>& signs, std::size_t first,
                               std::size_t last) {
    Letters letters;
    std::size_t mark_at = last;
    Mark mark = Mark::none;
    int sum = 0;
    for (std::size_t i = first; i < last; ++i) {
        if (signs[i].mark != Mark::none) {
            if (mark != Mark::none) {
                return std::nullopt;
            }
            mark = signs[i].mark;
            mark_at = letters.count;
            continue;
        }
        if (letters.count == letters.values.size()) {
            return std::nullopt;
        }
        letters.push(signs[i].value);
        sum += signs[i].value;
    }
    if (letters.count == 0 || sum > 999 || !(letters_of(sum) == letters)) {
        return std::nullopt;
    }
    const bool mark_in_place =
        mark == Mark::none || (letters.count == 1 && mark == Mark::geresh && mark_at == 1) ||
        (letters.count > 1 && mark == Mark::gershayim && mark_at == letters.count - 1);
    if (!mark_in_place) {
        return std::nullopt;
    }
    return sum;
}

bool letters_only(const std::array<Sign, 16>& signs, std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
        if (signs[i].mark != Mark::none) {
            return false;
        }
    }
    return true;
}

// A numeral read with the thousands it shows apart: 5787 as {5, 787}, 787 as {0, 787}.
struct ReadNumeral {
    int thousands = 0;
    int rest = 0;
};

std::optional<ReadNumeral> read_numeral(std::string_view text) {
    std::array<Sign, 16> signs;
    std::size_t count = 0;
    if (!read_signs(text, signs, count) || count == 0) {
        return std::nullopt;
    }
    // A geresh with a letter after it ends the thousands.
    for (std::size_t i = 1; i + 1 < count; ++i) {
        if (signs[i].mark == Mark::geresh && signs[i + 1].mark == Mark::none) {
            if (!letters_only(signs, 0, i)) {
                return std::nullopt;
            }
            const std::optional<int> thousands = group_value(signs, 0, i);
            const std::optional<int> rest = group_value(signs, i + 1, count);
            if (!thousands || !rest) {
                return std::nullopt;
            }
            return ReadNumeral{*thousands, *rest};
        }
    }
    if (const std::optional<int> whole = group_value(signs, 0, count)) {
        return ReadNumeral{0, *whole};
    }
    // Thousands and nothing after them (יג׳ is 13000); a lone letter with its geresh is the
    // letter's own value, as in א׳, above.
    if (count > 2 && signs[count - 1].mark == Mark::geresh && letters_only(signs, 0, count - 1)) {
        if (const std::optional<int> thousands = group_value(signs, 0, count - 1)) {
            return ReadNumeral{*thousands, 0};
        }
    }
    // Without their geresh, the thousands end where the letters rise (ה before תשפז): the
    // letters of one numeral never do.
    for (std::size_t split = 1; split < count && signs[split - 1].mark == Mark::none; ++split) {
        if (signs[split].mark != Mark::none || signs[split].value <= signs[split - 1].value) {
            continue;
        }
        const std::optional<int> thousands = group_value(signs, 0, split);
        const std::optional<int> rest = group_value(signs, split, count);
        if (thousands && rest) {
            return ReadNumeral{*thousands, *rest};
        }
    }
    return std::nullopt;
}

}  // namespace

void append_hebrew_numeral(std::string& text, std::int32_t n) {
    if (n < 1 || n > 999999) {
        return;
    }
    const int thousands = n / 1000;
    const int rest = n % 1000;
    if (thousands > 0) {
        append_letters(text, letters_of(thousands), false);
        append_code_point(text, geresh_offset);
    }
    if (rest > 0) {
        append_letters(text, letters_of(rest), true);
    }
}

void append_hebrew_year(std::string& text, std::int32_t year, HebrewYearForm form) {
    if (year < 1) {
        return;
    }
    if (form == HebrewYearForm::with_thousands || year % 1000 == 0) {
        append_hebrew_numeral(text, year);
    } else {
        append_hebrew_numeral(text, year % 1000);
    }
}

std::string hebrew_numeral(std::int32_t n) {
    std::string text;
    append_hebrew_numeral(text, n);
    return text;
}

std::string hebrew_year_text(std::int32_t year, HebrewYearForm form) {
    std::string text;
    append_hebrew_year(text, year, form);
    return text;
}

std::optional<std::int32_t> hebrew_numeral_value(std::string_view text) {
    const std::optional<ReadNumeral> numeral = read_numeral(text);
    if (!numeral) {
        return std::nullopt;
    }
    return numeral->thousands * 1000 + numeral->rest;
}

std::optional<std::int32_t> hebrew_year_from_text(std::string_view text) {
    const std::optional<ReadNumeral> numeral = read_numeral(text);
    if (!numeral) {
        return std::nullopt;
    }
    return (numeral->thousands == 0 ? 5 : numeral->thousands) * 1000 + numeral->rest;
}

}  // namespace ormalith
