/*
 * Picks the month name by calendar; the year matters only for Hebrew, where leap years rename
 * month 12.
 */
#include <ormalith/calendar_kind.hpp>

#include <ormalith/detail/hebrew_text.hpp>

namespace ormalith {

std::string month_name(CalendarKind kind, std::int32_t month, std::int32_t year) {
    if (kind == CalendarKind::hebrew) {
        return hebrew_month_name(month, year);
    }
    return solar_month_name(month);
}

}  // namespace ormalith
