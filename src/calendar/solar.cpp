#include "calendar/solar.hpp"

#include <array>

#include "calendar/checked_int.hpp"
#include "calendar/runtime_failure.hpp"

namespace ormalith {

namespace {

std::int32_t month_length(std::int32_t month, bool leap_year) {
    switch (month) {
        case 2:
            return leap_year ? 29 : 28;
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        default:
            return 30;
    }
}

// Days before the first of the month: the month lengths summed from January.
template <typename MonthLength>
CheckedInt days_before_month(std::int32_t month, std::int32_t year, MonthLength length) {
    CheckedInt total = 0;
    for (std::int32_t m = 1; m < month; ++m) {
        total += length(m, year);
    }
    return total;
}

// The forward search shared by both solar calendars: from an estimate that never exceeds the
// true year, step to the year, then to the month.
template <typename ToDayNumber, typename MonthLength>
CalendarDate solar_from_day_number(DayNumber d, std::int32_t estimated_year, ToDayNumber to_day,
                                   MonthLength length) {
    std::int32_t year = estimated_year;
    while (d >= to_day(1, 1, (CheckedInt(year) + 1).value())) {
        ++year;
    }
    std::int32_t month = 1;
    while (d > to_day(month, length(month, year), year)) {
        ++month;
    }
    std::int32_t day = (CheckedInt(d) - to_day(month, 1, year) + 1).value();
    return CalendarDate{month, day, year};
}

}  // namespace

bool is_gregorian_leap_year(std::int32_t year) {
    return modulo(year, 400) == 0 || (modulo(year, 4) == 0 && modulo(year, 100) != 0);
}

bool is_julian_leap_year(std::int32_t year) {
    return modulo(year, 4) == 0;
}

std::int32_t gregorian_month_length(std::int32_t month, std::int32_t year) {
    return month_length(month, is_gregorian_leap_year(year));
}

std::int32_t julian_month_length(std::int32_t month, std::int32_t year) {
    return month_length(month, is_julian_leap_year(year));
}

DayNumber day_number_from_gregorian(std::int32_t month, std::int32_t day, std::int32_t year) {
    CheckedInt total = CheckedInt(day) + days_before_month(month, year, gregorian_month_length);
    CheckedInt y = year;
    total += CheckedInt(365) * y - 365;
    total += whole_quotient(y - 1, 4);
    total -= whole_quotient(y - 1, 100);
    total += whole_quotient(y - 1, 400);
    return total.value();
}

DayNumber day_number_from_julian(std::int32_t month, std::int32_t day, std::int32_t year) {
    CheckedInt total = CheckedInt(day) + days_before_month(month, year, julian_month_length);
    CheckedInt y = year;
    total += CheckedInt(365) * y - 365;
    total += whole_quotient(y - 1, 4);
    // Julian 01-03-0001 is day 1, so that both solar calendars share one day count.
    return (total - 2).value();
}

CalendarDate gregorian_from_day_number(DayNumber d) {
    return solar_from_day_number(d, whole_quotient(d, 366), day_number_from_gregorian,
                                 gregorian_month_length);
}

CalendarDate julian_from_day_number(DayNumber d) {
    return solar_from_day_number(d, whole_quotient(CheckedInt(d) + 2, 366), day_number_from_julian,
                                 julian_month_length);
}

std::int32_t weekday_of(DayNumber d) {
    return modulo(d, 7);
}

std::string weekday_suffix(DayNumber d) {
    static constexpr std::array<const char*, 7> names = {
        " (Sunday)",   " (Monday)", " (Tuesday)", " (Wednesday)",
        " (Thursday)", " (Friday)", " (Saturday)"};
    return names[static_cast<std::size_t>(weekday_of(d))];
}

std::string long_solar_date_text(std::int32_t month, std::int32_t day, std::int32_t year) {
    static constexpr std::array<const char*, 12> names = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    if (month < 1 || month > 12) {
        throw RuntimeFailure(failure_number::month_out_of_range, "month out of range");
    }
    std::string text = names[static_cast<std::size_t>(month - 1)];
    text += ' ';
    text += std::to_string(day);
    if (year > 0) {
        std::string year_text = std::to_string(year);
        if (year_text.size() < 4) {
            year_text.insert(0, 4 - year_text.size(), '0');
        }
        text += ", ";
        text += year_text;
    }
    return text;
}

}  // namespace ormalith
