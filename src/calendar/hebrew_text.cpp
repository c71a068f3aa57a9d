/*
 * Builds Hebrew month names and long dates as text, with the lead-in added unless the bare form is
 * asked for.
 */
#include <ormalith/detail/hebrew_text.hpp>

#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/number_text.hpp>

namespace ormalith {

std::string hebrew_month_name(std::int32_t month, std::int32_t year) {
    if (month < 1 || month > 13) {
        return "";
    }
    const bool adar_one = month == 12 && is_hebrew_leap_year(year);
    // Months 1 to 13 use entries 0 to 12; entry 13 is the leap-year name of month 12.
    return std::string(hebrew_month_names[adar_one ? 13 : static_cast<std::size_t>(month - 1)]);
}

std::string hebrew_long_form(std::int32_t month, std::int32_t day, std::int32_t year) {
    // The number text brings its own leading blank, so only the comma is added here.
    return hebrew_month_name(month, year) + embedded_number_text(day) + "," +
           embedded_number_text(year);
}

std::string hebrew_long_date_text(std::int32_t month, std::int32_t day, std::int32_t year,
                                  HebrewDateForm form) {
    std::string long_form = hebrew_long_form(month, day, year);
    if (form == HebrewDateForm::bare) {
        return long_form;
    }
    return " Hebrew date is : " + long_form;
}

}  // namespace ormalith
