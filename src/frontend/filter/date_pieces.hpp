#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <ormalith/calendar_date.hpp>
#include <ormalith/detail/hebrew_in_line.hpp>
#include <ormalith/detail/hebrew_text.hpp>
#include <ormalith/detail/numeric_date_text.hpp>
#include <ormalith/detail/solar.hpp>

#include "frontend/filter/built_output.hpp"

namespace ormalith::date_pieces {

// The converted dates' texts, written right in their place in a line's output: month names
// copied 16 bytes at once, digits in pairs, each length known before the text is written. In
// line: each date of each line writes one.

// A day of the month, 1 to 31, without a leading zero.
[[gnu::always_inline]] inline char* write_day(char* out, std::int32_t day) {
    const std::size_t pair = 2 * static_cast<std::size_t>(day);
    const std::size_t one_digit = day < 10 ? 1 : 0;
    std::memcpy(out, &numeric_date_text_detail::digit_pairs[pair + one_digit], 2);
    return out + 2 - one_digit;
}

// A month name of at most 15 characters, kept with its length and copied 16 bytes at once.
struct MonthName {
    char text[16];
    std::size_t length;
};

template <std::size_t count>
inline constexpr std::array<MonthName, count> padded_names(
    const std::array<std::string_view, count>& names) {
    std::array<MonthName, count> padded{};
    for (std::size_t m = 0; m < count; ++m) {
        for (std::size_t i = 0; i < names[m].size(); ++i) {
            padded[m].text[i] = names[m][i];
        }
        padded[m].length = names[m].size();
    }
    return padded;
}

inline constexpr std::array<MonthName, 12> padded_solar_month_names =
    padded_names(solar_month_names);
// Nisan (1) to Adar-II (13), and Adar-I in the place of Adar for a leap year.
inline constexpr std::array<MonthName, 14> padded_hebrew_month_names =
    padded_names(hebrew_month_names);

[[gnu::always_inline]] inline char* write_name(char* out, const MonthName& name) {
    std::memcpy(out, name.text, 16);
    return out + name.length;
}

// "March 14, 1995": the day without zeros, the year widened to four digits.
[[gnu::always_inline]] inline char* write_long_solar_date(char* out, const CalendarDate& date) {
    out = write_name(out, padded_solar_month_names[static_cast<std::size_t>(date.month - 1)]);
    *out++ = ' ';
    out = write_day(out, date.day);
    *out++ = ',';
    *out++ = ' ';
    return numeric_date_text_detail::write_decimal(out, static_cast<std::uint32_t>(date.year), 4);
}

// The name of a Hebrew date's month: Adar-I for Adar of a leap year.
[[gnu::always_inline]] inline const MonthName& hebrew_month_name_of(const CalendarDate& date) {
    const bool adar_one = (date.month == 12) & is_hebrew_leap_year_in_line(date.year);
    return padded_hebrew_month_names[static_cast<std::size_t>(adar_one ? 13 : date.month - 1)];
}

// "Tishri 1, 5755": the name, the day and the year, each number after a blank.
[[gnu::always_inline]] inline char* write_long_hebrew_date(char* out, const MonthName& name,
                                                           const CalendarDate& date) {
    out = write_name(out, name);
    *out++ = ' ';
    out = write_day(out, date.day);
    *out++ = ',';
    *out++ = ' ';
    return numeric_date_text_detail::write_decimal(out, static_cast<std::uint32_t>(date.year), 1);
}

// The count of decimal digits of a number, at least `fewest`.
[[gnu::always_inline]] inline std::size_t digit_count(std::uint32_t value, std::size_t fewest) {
    if (value >= 1000 && value < 10000) {
        return fewest > 4 ? fewest : 4;
    }
    std::size_t count = 1;
    for (; value >= 10; value /= 10) {
        ++count;
    }
    return count > fewest ? count : fewest;
}

[[gnu::always_inline]] inline std::size_t day_length(std::int32_t day) {
    return day < 10 ? 1 : 2;
}

// The lengths of the texts the writers above give for a converted date.
[[gnu::always_inline]] inline std::size_t numeric_text_length(const CalendarDate& date) {
    if (date.month < 0 || date.month > 99 || date.day < 0 || date.day > 99 || date.year < 0) {
        char text[numeric_date_text_room];
        return static_cast<std::size_t>(write_numeric_date_text(text, date, false) - text);
    }
    return 6 + digit_count(static_cast<std::uint32_t>(date.year), 4);
}

// The numeric form of a converted date, placed and written: the common text in line, without
// a call; any other measured first.
template <typename Output>
[[gnu::always_inline]] inline void write_numeric_date(Output& out, const CalendarDate& date,
                                                      bool slash_separator) {
    if (has_common_numeric_date_text(date)) {
        write_common_numeric_date_text(out.place_piece(common_numeric_date_text_length), date,
                                       slash_separator);
    } else {
        write_numeric_date_text(out.place_piece(numeric_text_length(date)), date, slash_separator);
    }
}

[[gnu::always_inline]] inline std::size_t long_solar_length(const CalendarDate& date) {
    return padded_solar_month_names[static_cast<std::size_t>(date.month - 1)].length + 3 +
           day_length(date.day) + digit_count(static_cast<std::uint32_t>(date.year), 4);
}

[[gnu::always_inline]] inline std::size_t long_hebrew_length(const MonthName& name,
                                                             const CalendarDate& date) {
    return name.length + 3 + day_length(date.day) +
           digit_count(static_cast<std::uint32_t>(date.year), 1);
}

}  // namespace ormalith::date_pieces
