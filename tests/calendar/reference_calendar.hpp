/*
 * Converts dates to day numbers by adding up month lengths, and day numbers to dates by trying
 * years and then months until the day fits. The way back calls the way out at every step, so an
 * error in a length or a new-year day shows in both directions. Sums run in CheckedInt, which
 * makes a count beyond 32 bits a failure instead of a wrapped number. The calendars share one
 * numbering, in which day 1 is 1 January of the Gregorian year 1.
 */
#pragma once

// The reference forms of the calendar conversions: forward searches year by year and
// month by month that recompute new-year days at every step. The program's own conversions in
// src/calendar/ go straight to the year and month; the equivalence tests compare them with
// these, and the benchmarks show the difference. Keep this file as it is: it is the definition
// the fast code is measured against.

#include <cstdint>

#include <ormalith/calendar_date.hpp>
#include <ormalith/detail/checked_int.hpp>

namespace ormalith::reference {

// ---- Gregorian and Julian ----

inline bool is_gregorian_leap_year(std::int32_t year) {
    return modulo(year, 400) == 0 || (modulo(year, 4) == 0 && modulo(year, 100) != 0);
}

inline bool is_julian_leap_year(std::int32_t year) {
    return modulo(year, 4) == 0;
}

inline std::int32_t solar_month_length(std::int32_t month, bool leap_year) {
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
        // Months 4, 6, 9 and 11, and also any number outside 1 to 12: dates typed with such months
        // count on by 30 days a month.
        default:
            return 30;
    }
}

inline std::int32_t gregorian_month_length(std::int32_t month, std::int32_t year) {
    return solar_month_length(month, is_gregorian_leap_year(year));
}

inline std::int32_t julian_month_length(std::int32_t month, std::int32_t year) {
    return solar_month_length(month, is_julian_leap_year(year));
}

// A month of 1 or less adds nothing, so months 0 and -12 count like January. The loop takes one
// step per month, which is slow for very large month numbers.
template <typename MonthLength>
CheckedInt days_before_month(std::int32_t month, std::int32_t year, MonthLength length) {
    CheckedInt total = 0;
    for (std::int32_t m = 1; m < month; ++m) {
        total += length(m, year);
    }
    return total;
}

inline DayNumber day_number_from_gregorian(std::int32_t month, std::int32_t day,
                                           std::int32_t year) {
    // For 3-14-1995: 14 + 59 days before March, 365 * 1994 = 727810, then 498 - 19 + 4 leap days,
    // 728366 in all. Reordering the sums could change which extreme dates overflow.
    CheckedInt total = CheckedInt(day) + days_before_month(month, year, gregorian_month_length);
    CheckedInt y = year;
    total += CheckedInt(365) * y - 365;
    total += whole_quotient(y - 1, 4);
    total -= whole_quotient(y - 1, 100);
    total += whole_quotient(y - 1, 400);
    return total.value();
}

inline DayNumber day_number_from_julian(std::int32_t month, std::int32_t day, std::int32_t year) {
    CheckedInt total = CheckedInt(day) + days_before_month(month, year, julian_month_length);
    CheckedInt y = year;
    total += CheckedInt(365) * y - 365;
    total += whole_quotient(y - 1, 4);
    // The Julian 1 January of the year 1 falls two days before day 1, so it gets the number -1.
    return (total - 2).value();
}

template <typename ToDayNumber, typename MonthLength>
CalendarDate solar_from_day_number(DayNumber d, std::int32_t estimated_year, ToDayNumber to_day,
                                   MonthLength length) {
    // The search only moves forward, so the estimate must not lie past the real year. From day 1
    // on, dividing by 366 ensures that, as no year is longer; day 728366 starts at 1990 and takes
    // five steps to 1995. Far below day 1 the estimate comes out too late, and the result is no
    // real date.
    std::int32_t year = estimated_year;
    // Asks for the next 1 January even when d lies in the current year, so days in the last year
    // whose 1 January can be counted overflow.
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

inline CalendarDate gregorian_from_day_number(DayNumber d) {
    return solar_from_day_number(d, whole_quotient(d, 366), day_number_from_gregorian,
                                 gregorian_month_length);
}

inline CalendarDate julian_from_day_number(DayNumber d) {
    return solar_from_day_number(d, whole_quotient(CheckedInt(d) + 2, 366), day_number_from_julian,
                                 julian_month_length);
}

// ---- Hebrew ----

inline bool is_hebrew_leap_year(std::int32_t year) {
    // Seven of the 19 remainders make a leap year: 5755 gives 40286, remainder 6, leap; 5756 gives
    // remainder 13, common.
    return modulo(CheckedInt(7) * year + 1, 19) < 7;
}

inline std::int32_t hebrew_months_in_year(std::int32_t year) {
    return is_hebrew_leap_year(year) ? 13 : 12;
}

inline std::int32_t hebrew_elapsed_days(std::int32_t year) {
    CheckedInt y = year;
    std::int32_t cycles = whole_quotient(y - 1, 19);
    std::int32_t r = modulo(y - 1, 19);
    CheckedInt months =
        CheckedInt(235) * cycles + CheckedInt(12) * r + whole_quotient(CheckedInt(7) * r + 1, 19);
    // Splitting the months by 1080 keeps 793 times the remainder small, where 793 times all the
    // months could leave 32 bits. The whole 1080s come back as hours in the next sum. For 5755,
    // 71167 months are 65 * 1080 + 967.
    CheckedInt parts_elapsed = CheckedInt(204) + CheckedInt(793) * modulo(months, 1080);
    CheckedInt hours_elapsed = CheckedInt(5) + CheckedInt(12) * months +
                               CheckedInt(793) * whole_quotient(months, 1080) +
                               whole_quotient(parts_elapsed, 1080);
    CheckedInt day = CheckedInt(1) + CheckedInt(29) * months + whole_quotient(hours_elapsed, 24);
    CheckedInt parts = CheckedInt(1080) * modulo(hours_elapsed, 24) + modulo(parts_elapsed, 1080);

    // The conditions read the day before any move; remainder 1 is Monday and 2 is Tuesday. 19440
    // parts are 18 hours of 1080.
    bool postpone = parts >= 19440 ||
                    (modulo(day, 7) == 2 && parts >= 9924 && !is_hebrew_leap_year(year)) ||
                    (modulo(day, 7) == 1 && parts >= 16789 && is_hebrew_leap_year((y - 1).value()));
    if (postpone) {
        day += 1;
    }
    // Taken after the postponement, since that move can itself land on Sunday, Wednesday or Friday
    // (0, 3, 5). One more day is then enough.
    std::int32_t weekday = modulo(day, 7);
    if (weekday == 0 || weekday == 3 || weekday == 5) {
        day += 1;
    }
    return day.value();
}

inline std::int32_t hebrew_year_length(std::int32_t year) {
    return (CheckedInt(hebrew_elapsed_days((CheckedInt(year) + 1).value())) -
            hebrew_elapsed_days(year))
        .value();
}

// The length comes from new-year days alone, never from month lengths, so hebrew_month_length can
// call this without going in circles.
inline bool is_long_cheshvan(std::int32_t year) {
    return modulo(hebrew_year_length(year), 10) == 5;
}

inline bool is_short_kislev(std::int32_t year) {
    return modulo(hebrew_year_length(year), 10) == 3;
}

inline std::int32_t hebrew_month_length(std::int32_t month, std::int32_t year) {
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

inline DayNumber day_number_from_hebrew(std::int32_t month, std::int32_t day, std::int32_t year) {
    CheckedInt total = day;
    // The year starts with month 7, so months 1 to 6 come after month 12 or 13 and need the whole
    // first part of the year added.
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
    return (total + hebrew_elapsed_days(year) - 1373429).value();
}

inline CalendarDate hebrew_from_day_number(DayNumber n) {
    // Leap years run to 385 days, but the average stays below 366, so from day 1 on the estimate
    // is not past the real year.
    std::int32_t year = whole_quotient(CheckedInt(n) + 1373429, 366);
    while (n >= day_number_from_hebrew(7, 1, (CheckedInt(year) + 1).value())) {
        ++year;
    }
    // Month numbers do not follow the order of time, so the search needs the right half of the
    // year first. Started at 1, a day in Tishri would stop at once with a day below 1.
    std::int32_t month = n < day_number_from_hebrew(1, 1, year) ? 7 : 1;
    while (n > day_number_from_hebrew(month, hebrew_month_length(month, year), year)) {
        ++month;
    }
    std::int32_t day = (CheckedInt(n) - day_number_from_hebrew(month, 1, year) + 1).value();
    return CalendarDate{month, day, year};
}

}  // namespace ormalith::reference
