#pragma once

// Beneath the documented interface of the library (docs/library.md): the program's transliterated
// Hebrew month names and long forms. Installed because the interface's inline code or the program
// needs it; it may change in any release.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ormalith {

// "Nisan" (month 1) to "Adar-II" (month 13), by the month's number less 1, and then "Adar-I",
// the name of month 12 in a leap year.
inline constexpr std::array<std::string_view, 14> hebrew_month_names = {
    "Nisan",    "Iyar",   "Sivan", "Tammuz", "Av",   "Elul",    "Tishri",
    "Cheshvan", "Kislev", "Tevet", "Shevat", "Adar", "Adar-II", "Adar-I"};

// "Tishri", ... ; month 12 is "Adar" in a common year and "Adar-I" in a leap year; a month
// outside 1..13 has the empty name.
std::string hebrew_month_name(std::int32_t month, std::int32_t year);

// The Hebrew long form, for example "Tishri 1, 5755" or "Adar-II 12, 5755".
std::string hebrew_long_form(std::int32_t month, std::int32_t day, std::int32_t year);

// How the Hebrew long date is written: bare (in the filter's lines), or after the lead-in
// " Hebrew date is : " (today's date, the calculator's result).
enum class HebrewDateForm { bare, with_lead_in };

// The Hebrew long form in the given form; the caller prints it (today's date with a line end
// after it) and keeps the long form as the last Hebrew date text.
std::string hebrew_long_date_text(std::int32_t month, std::int32_t day, std::int32_t year,
                                  HebrewDateForm form);

}  // namespace ormalith
