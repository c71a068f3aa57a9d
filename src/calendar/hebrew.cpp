#include "calendar/hebrew.hpp"

#include "calendar/checked_int.hpp"

namespace ormalith {

namespace {

// The new-moon reckoning, in days, hours and parts (1080 parts to the hour).
constexpr std::int32_t months_per_cycle = 235;
constexpr std::int32_t parts_per_hour = 1080;
constexpr std::int32_t excess_parts_per_month = 793;
constexpr std::int32_t starting_parts = 204;
constexpr std::int32_t starting_hours = 5;
constexpr std::int32_t extra_hours_per_month = 12;
constexpr std::int32_t whole_days_per_month = 29;
constexpr std::int32_t eighteen_hour_limit = 19440;
constexpr std::int32_t tuesday_limit = 9924;
constexpr std::int32_t monday_limit = 16789;

}  // namespace

bool is_hebrew_leap_year(std::int32_t year) {
    return modulo(CheckedInt(7) * year + 1, 19) < 7;
}

std::int32_t hebrew_months_in_year(std::int32_t year) {
    return is_hebrew_leap_year(year) ? 13 : 12;
}

std::int32_t hebrew_elapsed_days(std::int32_t year) {
    CheckedInt y = year;
    std::int32_t cycles = whole_quotient(y - 1, 19);
    std::int32_t r = modulo(y - 1, 19);
    CheckedInt months = CheckedInt(months_per_cycle) * cycles + CheckedInt(12) * r +
                        whole_quotient(CheckedInt(7) * r + 1, 19);
    CheckedInt parts_elapsed =
        CheckedInt(starting_parts) + CheckedInt(excess_parts_per_month) * modulo(months, 1080);
    CheckedInt hours_elapsed = CheckedInt(starting_hours) +
                               CheckedInt(extra_hours_per_month) * months +
                               CheckedInt(excess_parts_per_month) * whole_quotient(months, 1080) +
                               whole_quotient(parts_elapsed, parts_per_hour);
    CheckedInt day = CheckedInt(1) + CheckedInt(whole_days_per_month) * months +
                     whole_quotient(hours_elapsed, 24);
    CheckedInt parts = CheckedInt(parts_per_hour) * modulo(hours_elapsed, 24) +
                       modulo(parts_elapsed, parts_per_hour);

    bool postpone =
        parts >= eighteen_hour_limit ||
        (modulo(day, 7) == 2 && parts >= tuesday_limit && !is_hebrew_leap_year(year)) ||
        (modulo(day, 7) == 1 && parts >= monday_limit && is_hebrew_leap_year((y - 1).value()));
    if (postpone) {
        day += 1;
    }
    std::int32_t weekday = modulo(day, 7);
    if (weekday == 0 || weekday == 3 || weekday == 5) {
        day += 1;
    }
    return day.value();
}

std::int32_t hebrew_year_length(std::int32_t year) {
    return (CheckedInt(hebrew_elapsed_days((CheckedInt(year) + 1).value())) -
            hebrew_elapsed_days(year))
        .value();
}

bool is_long_cheshvan(std::int32_t year) {
    return modulo(hebrew_year_length(year), 10) == 5;
}

bool is_short_kislev(std::int32_t year) {
    return modulo(hebrew_year_length(year), 10) == 3;
}

std::int32_t hebrew_month_length(std::int32_t month, std::int32_t year) {
    switch (month) {
        case 2:
        case 4:
        case 6:
        case 10:
        case 13:
            return 29;
        case 8:
            return is_long_cheshvan(year) ? 30 : 29;
        case 9:
            return is_short_kislev(year) ? 29 : 30;
        case 12:
            return is_hebrew_leap_year(year) ? 30 : 29;
        default:
            return 30;
    }
}

DayNumber day_number_from_hebrew(std::int32_t month, std::int32_t day, std::int32_t year) {
    CheckedInt total = day;
    if (month < 7) {
        std::int32_t last_month = hebrew_months_in_year(year);
        for (std::int32_t k = 7; k <= last_month; ++k) {
            total += hebrew_month_length(k, year);
        }
        for (std::int32_t k = 1; k < month; ++k) {
            total += hebrew_month_length(k, year);
        }
    } else {
        for (std::int32_t k = 7; k < month; ++k) {
            total += hebrew_month_length(k, year);
        }
    }
    return (total + hebrew_elapsed_days(year) - hebrew_day_count_offset).value();
}

CalendarDate hebrew_from_day_number(DayNumber n) {
    std::int32_t year = whole_quotient(CheckedInt(n) + hebrew_day_count_offset, 366);
    while (n >= day_number_from_hebrew(7, 1, (CheckedInt(year) + 1).value())) {
        ++year;
    }
    std::int32_t month = n < day_number_from_hebrew(1, 1, year) ? 7 : 1;
    while (n > day_number_from_hebrew(month, hebrew_month_length(month, year), year)) {
        ++month;
    }
    std::int32_t day = (CheckedInt(n) - day_number_from_hebrew(month, 1, year) + 1).value();
    return CalendarDate{month, day, year};
}

}  // namespace ormalith
