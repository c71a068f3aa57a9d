#pragma once

/// \file
/// Hebrew dates in Hebrew script (UTF-8): the month names, the whole date with its day and year
/// in Hebrew numerals (כ״ג טבת תשפ״ז), and such a date read back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <ormalith/date.hpp>
#include <ormalith/hebrew_month.hpp>
#include <ormalith/hebrew_numerals.hpp>

namespace ormalith {

/// The month's name in Hebrew script, by the month's number (Nisan 1 ... Elul 6, Tishrei 7 ...
/// Adar 12, Adar II 13): ניסן אייר סיון תמוז אב אלול תשרי חשון כסלו טבת שבט, and month 12 אדר in a
/// common year and אדר א׳ in a leap year, month 13 אדר ב׳. Empty for a month outside 1 to 13.
std::string_view hebrew_script_month_name(std::int32_t month, std::int32_t year);

/// The month's name in Hebrew script in the year: HebrewMonth::adar (the same value as adar_1)
/// is אדר in a common year and אדר א׳ in a leap year.
inline std::string_view hebrew_script_month_name(HebrewMonth month, std::int32_t year) {
    return hebrew_script_month_name(static_cast<std::int32_t>(month), year);
}

/// The name in Hebrew script of the date's month in the date's year.
inline std::string_view hebrew_script_month_name(const HebrewDate& date) {
    return hebrew_script_month_name(date.calendar_date().month, date.calendar_date().year);
}

/// The date in Hebrew script: its day as a Hebrew numeral, the month's name and the year, with
/// one blank between them: כ״ג טבת תשפ״ז, or ט״ו אדר ב׳ ה׳תשפ״ד with the year's thousands. For a
/// date that is ok(); pieces of other dates that have no text (a month outside 1 to 13, a day or
/// year below 1) are left empty.
std::string hebrew_script_text(const HebrewDate& date,
                               HebrewYearForm form = HebrewYearForm::without_thousands);

/// The Hebrew date that a text in Hebrew script names, as hebrew_script_text writes it, with or
/// without the marks of its numbers and of אדר א׳ and אדר ב׳ (read as hebrew_numeral_value reads
/// numbers, blanks between the parts): כ״ג טבת תשפ״ז, כג טבת תשפז and כ״ג טבת ה׳תשפ״ז are all
/// 23 Tevet 5787. A year without its thousands is one of the years 5001 to 5999. Nothing for a
/// text that names no day of the calendar: a day beyond its month, אדר in a leap year or אדר א׳
/// or אדר ב׳ in a common year, any other text.
std::optional<HebrewDate> hebrew_date_from_script(std::string_view text);

}  // namespace ormalith
