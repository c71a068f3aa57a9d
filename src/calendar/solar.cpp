/*
 * Builds English date wording from fixed name tables; the long date takes its month from
 * solar_month_name, while the weekday functions work apart from it.
 */
#include <ormalith/detail/solar.hpp>

#include <array>

#include <ormalith/long_date_text.hpp>

#include <ormalith/runtime_failure.hpp>

namespace ormalith {

std::string weekday_suffix(DayNumber d) {
    static constexpr std::array<const char*, 7> names = {
        " (Sunday)",   " (Monday)", " (Tuesday)", " (Wednesday)",
        " (Thursday)", " (Friday)", " (Saturday)"};
    // The index is unchecked: it relies on weekday_of staying within 0 to 6.
    return names[static_cast<std::size_t>(weekday_of(d))];
}

std::string_view weekday_name(std::chrono::weekday weekday) noexcept {
    static constexpr std::array<std::string_view, 7> names = {
        "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // A weekday object can hold a value past 6; that gives an empty view.
    return weekday.ok() ? names[weekday.c_encoding()] : std::string_view{};
}

std::string solar_month_name(std::int32_t month) {
    if (month < 1 || month > 12) {
        return "";
    }
    return std::string(solar_month_names[static_cast<std::size_t>(month - 1)]);
}

std::string long_solar_date_text(std::int32_t month, std::int32_t day, std::int32_t year) {
    // Needed because solar_month_name answers a bad month with empty text, not a failure.
    if (month < 1 || month > 12) {
        throw RuntimeFailure(failure_number::month_out_of_range, "month out of range");
    }
    std::string text = solar_month_name(month);
    text += ' ';
    text += std::to_string(day);
    if (year > 0) {
        std::string year_text = std::to_string(year);
        // Pads to four digits: 795 is one short, so it becomes "0795".
        if (year_text.size() < 4) {
            year_text.insert(0, 4 - year_text.size(), '0');
        }
        text += ", ";
        text += year_text;
    }
    return text;
}

}  // namespace ormalith
