#pragma once

/// \file
/// Hebrew numerals (gematriya) in UTF-8: numbers and years written in Hebrew letters, and read
/// back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ormalith {

/// The Hebrew numeral of n: its letters in plain order from the largest, 15 as ט״ו and 16 as
/// ט״ז (also in 115, 216, ...), with gershayim ״ (U+05F4) before the last letter, or a geresh ׳
/// (U+05F3) after a lone letter: 1 is א׳, 20 כ׳, 270 ר״ע, 298 רצ״ח, 744 תשמ״ד. From 1000 on, the
/// thousands come first, their letters followed by a geresh: 5787 is ה׳תשפ״ז, 5000 ה׳, 13760
/// יג׳תש״ס. No final letter forms are written. Empty for n below 1 or above 999999, where the
/// thousands would need thousands of their own.
std::string hebrew_numeral(std::int32_t n);

/// How a Hebrew year is written in Hebrew letters.
enum class HebrewYearForm {
    without_thousands,  ///< by its last three digits, as dates are written: 5787 is תשפ״ז
    with_thousands,     ///< the whole number, the thousands first: 5787 is ה׳תשפ״ז
};

/// A Hebrew year in Hebrew letters. Without its thousands, a year that is a multiple of 1000 is
/// written by its thousands (5000 is ה׳). Empty for a year below 1, and with its thousands for a
/// year above 999999.
std::string hebrew_year_text(std::int32_t year,
                             HebrewYearForm form = HebrewYearForm::without_thousands);

/// The number a Hebrew numeral names, read as hebrew_numeral writes it, with or without its
/// marks: the geresh and the gershayim (or the ASCII ' and " that often stand for them) may be
/// left out, but where present stand where hebrew_numeral puts them; the final letter forms
/// ך ם ן ף ץ count as their letters. A geresh followed by further letters ends the thousands
/// (ה׳תשפ״ז is 5787); without it, the thousands end where the letters rise (התשפז is 5787, but
/// 5005 needs its geresh: ה׳ה׳). A lone letter with its geresh is that letter's value, so the
/// thousands of one letter with nothing after them read as that letter (ה׳ is 5, not 5000; יג׳
/// is 13000). Nothing for a text that is no numeral, or whose letters stand in another order
/// than hebrew_numeral's (יה for 15, דמש for 344).
std::optional<std::int32_t> hebrew_numeral_value(std::string_view text);

/// The Hebrew year that a year written in Hebrew letters names: a year without its thousands is
/// one of the years 5001 to 5999 (תשפ״ז is 5787, ה׳ is 5005), one with them is as written
/// (ה׳תשפ״ז is 5787). Read as hebrew_numeral_value reads; nothing where it gives nothing.
std::optional<std::int32_t> hebrew_year_from_text(std::string_view text);

}  // namespace ormalith
