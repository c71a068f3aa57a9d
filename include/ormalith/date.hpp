#pragma once

/// \file
/// Dates of the Gregorian, Julian and Hebrew calendars: GregorianDate, JulianDate, HebrewDate.

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>

#include <ormalith/calendar_date.hpp>
#include <ormalith/calendar_kind.hpp>
#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/solar.hpp>
#include <ormalith/detail/validate_date_text.hpp>
#include <ormalith/hebrew_month.hpp>
#include <ormalith/runtime_failure.hpp>

namespace ormalith {

/// The first day of the library's range, Gregorian 0001-01-01 (Julian 0001-01-03, Hebrew
/// Tevet 18, 3761), as a count of the library's days, in which it is day 1.
inline constexpr DayNumber first_day_number = 1;

/// The last day of the library's range, Hebrew Elul 29, 5879540 (Gregorian 5875850-03-27): the
/// last day whose date in every one of the three calendars has a 32-bit day count, and the
/// first day of whose following year does too.
inline constexpr DayNumber last_day_number = 2'146'109'864;

/// The library's day count of the first day of `std::chrono::sys_days`, 1970-01-01.
inline constexpr DayNumber unix_epoch_day_number = 719'163;

template <CalendarKind Kind>
class Date;

namespace date_detail {

template <CalendarKind Kind>
struct MonthOf {
    using type = std::chrono::month;
};
template <>
struct MonthOf<CalendarKind::hebrew> {
    using type = HebrewMonth;
};

constexpr std::int32_t number_of(std::chrono::month month) noexcept {
    return static_cast<std::int32_t>(static_cast<unsigned>(month));
}
constexpr std::int32_t number_of(HebrewMonth month) noexcept {
    return static_cast<std::int32_t>(month);
}
constexpr std::int32_t number_of(std::chrono::day day) noexcept {
    return static_cast<std::int32_t>(static_cast<unsigned>(day));
}

template <CalendarKind Kind>
constexpr typename MonthOf<Kind>::type month_of(std::int32_t number) noexcept {
    if constexpr (Kind == CalendarKind::hebrew) {
        return static_cast<HebrewMonth>(static_cast<std::uint8_t>(number));
    } else {
        return std::chrono::month{static_cast<unsigned>(number)};
    }
}

// The day number of a date that is a day of its calendar and lies in the library's range, else
// 0. Never throws: a date whose reckoning would leave 32 bits lies outside the range anyway.
constexpr DayNumber day_number_in_range(CalendarKind kind, const CalendarDate& date) noexcept {
    if (date.month < 1 || date.day < 1) {
        return 0;
    }
    try {
        const DayNumber n = valid_day_number(date, kind);
        return n >= first_day_number && n <= last_day_number ? n : 0;
    } catch (const RuntimeFailure&) {
        return 0;
    }
}

// The date of a day count wider than 32 bits, or no date outside the range.
template <CalendarKind Kind>
constexpr CalendarDate date_in_range(std::int64_t n) noexcept {
    if (n < first_day_number || n > last_day_number) {
        return {};
    }
    return date_from_day_number(Kind, static_cast<DayNumber>(n));
}

// The date of a sys_days of any count: the count is judged before the library's day number is
// counted from it, so that no count near the ends of its type overflows.
template <CalendarKind Kind>
constexpr CalendarDate date_of_sys_day(std::chrono::sys_days day) noexcept {
    const auto count = day.time_since_epoch().count();
    if (count < first_day_number - unix_epoch_day_number ||
        count > last_day_number - unix_epoch_day_number) {
        return {};
    }
    return date_in_range<Kind>(std::int64_t{count} + unix_epoch_day_number);
}

// The place of a month in its year, from 0 for the first month (January; Tishrei) on.
constexpr std::int32_t hebrew_month_position(std::int32_t month, bool leap_year) noexcept {
    if (month >= 7) {
        return month - 7;  // Tishrei 0 ... Adar (Adar I) 5, Adar II 6
    }
    return month + (leap_year ? 6 : 5);
}

constexpr std::int32_t hebrew_month_at(std::int32_t position, bool leap_year) noexcept {
    if (position <= 5) {
        return position + 7;
    }
    if (leap_year) {
        return position == 6 ? 13 : position - 6;
    }
    return position - 5;
}

// Months from Tishrei of the year 1 to Tishrei of the year: 12 a common year, 13 a leap year,
// seven leap years in every 19.
constexpr std::int64_t hebrew_months_before_year(std::int64_t year) noexcept {
    return whole_quotient(235 * year - 234, std::int64_t{19});
}

// The month of a Hebrew date of an unchecked year, made to exist in the target year: Adar of a
// common year and Adar II (the last month of a year) become the last month, Adar I becomes
// Adar of a common year.
constexpr std::int32_t hebrew_month_in_year(std::int32_t month, bool from_leap_year,
                                            bool to_leap_year) noexcept {
    if (month == 13 || (month == 12 && !from_leap_year)) {
        return to_leap_year ? 13 : 12;
    }
    return month;
}

DayNumber local_day_number() noexcept;

}  // namespace date_detail

/// A date of one of the three calendars, in the manner of `std::chrono::year_month_day`: a
/// year, a month and a day held as given, whether or not they name a day of the calendar;
/// ok() tells whether they do. Use the aliases GregorianDate, JulianDate and HebrewDate.
///
/// A date is built from its year, month and day, in that order, with a typed month and day:
/// `GregorianDate{2027, std::chrono::January, std::chrono::day{2}}`,
/// `HebrewDate{5787, HebrewMonth::tevet, std::chrono::day{23}}`; from a `std::chrono::sys_days`
/// (a day of any calendar); checked, with checked(), which gives no date where the parts name no
/// day. A date converts to `std::chrono::sys_days`, so that dates of two calendars convert
/// through it: `HebrewDate{gregorian_date}`.
///
/// The range of the library runs from first_day_number to last_day_number, Gregorian
/// 0001-01-01 to 5875850-03-27; every date that is ok() lies in it, and every conversion of such
/// a date succeeds. Where a result would leave the range, the functions give a date that is not
/// ok() (the date with every part 0), as they do for a date that is not ok() to begin with.
template <CalendarKind Kind>
class Date {
  public:
    /// The calendar of the date.
    static constexpr CalendarKind kind = Kind;
    /// `std::chrono::month` for the Gregorian and the Julian calendar, HebrewMonth for the
    /// Hebrew.
    using month_type = typename date_detail::MonthOf<Kind>::type;

    /// The date with every part 0, which is not ok().
    constexpr Date() noexcept = default;

    /// The date of the year, month and day as given: ok() tells whether the month exists in the
    /// year and the day in the month.
    constexpr Date(std::int32_t year, month_type month, std::chrono::day day) noexcept
        : date_{date_detail::number_of(month), date_detail::number_of(day), year} {}

    /// The same with the year as a `std::chrono::year` (-32767 to 32767), as `<chrono>` writes
    /// it: `GregorianDate{2027y, std::chrono::January, 2d}`.
    constexpr Date(std::chrono::year year, month_type month, std::chrono::day day) noexcept
        : Date(static_cast<std::int32_t>(static_cast<int>(year)), month, day) {}

    /// The date of the day in this calendar; a day outside the library's range gives the date
    /// with every part 0.
    constexpr Date(std::chrono::sys_days day) noexcept  // NOLINT: converts as year_month_day
        : date_(date_detail::date_of_sys_day<Kind>(day)) {}

    /// The day of a `std::chrono::year_month_day`, a Gregorian date. A GregorianDate takes its
    /// parts as they are; the other calendars take the day, and a `year_month_day` that is not
    /// ok() gives them the date with every part 0.
    constexpr explicit(Kind != CalendarKind::gregorian)
        Date(const std::chrono::year_month_day& date) noexcept
        : date_(from_year_month_day(date)) {}

    /// The date of the day, or no date where the parts name no day of the calendar, or a day
    /// outside the library's range.
    static constexpr std::optional<Date> checked(std::int32_t year, month_type month,
                                                 std::chrono::day day) noexcept {
        const Date date{year, month, day};
        if (!date.ok()) {
            return std::nullopt;
        }
        return date;
    }

    /// The date of the library's day count (day 1 is Gregorian 0001-01-01); a day outside the
    /// library's range gives the date with every part 0.
    static constexpr Date from_day_number(DayNumber n) noexcept {
        return Date(date_detail::date_in_range<Kind>(n));
    }

    /// Today's date in the local time zone, as the C library's local time gives it (TZ and the
    /// system's zone); the date with every part 0 if the clock cannot be read.
    static Date today() noexcept { return from_day_number(date_detail::local_day_number()); }

    /// The year, as the calendar counts it: the Gregorian year before 1 is 0.
    constexpr std::int32_t year() const noexcept { return date_.year; }
    /// The month.
    constexpr month_type month() const noexcept { return date_detail::month_of<Kind>(date_.month); }
    /// The day of the month.
    constexpr std::chrono::day day() const noexcept {
        return std::chrono::day{static_cast<unsigned>(date_.day)};
    }

    /// True when the month exists in the year, the day in the month, and the day lies in the
    /// library's range; then every conversion of the date succeeds. Evaluated at compile time
    /// as well.
    constexpr bool ok() const noexcept {
        return date_detail::day_number_in_range(Kind, date_) != 0;
    }

    /// The day as a `std::chrono::sys_days`. For a date that is not ok() the day is counted on
    /// from the first of its month (February 30 is the day of March 2); RuntimeFailure where
    /// that count leaves 32 bits.
    constexpr operator std::chrono::sys_days() const {  // NOLINT: converts as year_month_day
        return std::chrono::sys_days{
            std::chrono::days{std::int64_t{day_number()} - unix_epoch_day_number}};
    }

    /// The Gregorian date of the day as a `std::chrono::year_month_day`; one that is not ok()
    /// for a date that is not ok(), and for a day beyond the years -32767 to 32767 that
    /// `std::chrono::year` holds.
    constexpr explicit operator std::chrono::year_month_day() const noexcept {
        const DayNumber n = date_detail::day_number_in_range(Kind, date_);
        if (n == 0) {
            return {};
        }
        const CalendarDate gregorian = Kind == CalendarKind::gregorian
                                           ? date_
                                           : date_from_day_number(CalendarKind::gregorian, n);
        if (gregorian.year > 32767) {
            return {};
        }
        return std::chrono::year_month_day{
            std::chrono::year{gregorian.year},
            std::chrono::month{static_cast<unsigned>(gregorian.month)},
            std::chrono::day{static_cast<unsigned>(gregorian.day)}};
    }

    /// The day of the week.
    constexpr std::chrono::weekday weekday() const {
        return std::chrono::weekday{static_cast<std::chrono::sys_days>(*this)};
    }

    /// The library's day count of the date (day 1 is Gregorian 0001-01-01), counted on from the
    /// first of the month for a date that is not ok(); RuntimeFailure where it leaves 32 bits.
    constexpr DayNumber day_number() const { return day_number_from(Kind, date_); }

    /// Days in the date's month: 28 to 31, or 29 or 30 in the Hebrew calendar.
    constexpr std::int32_t month_length() const {
        return ormalith::month_length(Kind, date_.month, date_.year);
    }
    /// Days in the date's year: 365 or 366, or 353 to 355 and 383 to 385.
    constexpr std::int32_t year_length() const { return ormalith::year_length(Kind, date_.year); }
    /// Months in the date's year: 12, or 13 in a Hebrew leap year.
    constexpr std::int32_t months_in_year() const {
        return ormalith::months_in_year(Kind, date_.year);
    }

    /// The same day, so many days later (or earlier, for a negative count).
    constexpr Date& operator+=(std::chrono::days days) noexcept { return *this = *this + days; }
    /// The same day, so many days earlier (or later, for a negative count).
    constexpr Date& operator-=(std::chrono::days days) noexcept { return *this = *this - days; }

    /// The date so many days later (earlier for a negative count); the date with every part 0
    /// for a date that is not ok() and for a day outside the range.
    friend constexpr Date operator+(const Date& date, std::chrono::days days) noexcept {
        const DayNumber n = date_detail::day_number_in_range(Kind, date.date_);
        if (n == 0 || days.count() > last_day_number || days.count() < -last_day_number) {
            return {};
        }
        return Date(date_detail::date_in_range<Kind>(std::int64_t{n} + days.count()));
    }
    /// The same as `date + days`.
    friend constexpr Date operator+(std::chrono::days days, const Date& date) noexcept {
        return date + days;
    }
    /// The date so many days earlier, as `date + (-days)`.
    friend constexpr Date operator-(const Date& date, std::chrono::days days) noexcept {
        return date + (-days);
    }

    /// The days from one date to another, as between their `sys_days`.
    friend constexpr std::chrono::days operator-(const Date& later, const Date& earlier) {
        return static_cast<std::chrono::sys_days>(later) -
               static_cast<std::chrono::sys_days>(earlier);
    }

    /// Dates are equal when their parts are; they compare by year, then by the place of the
    /// month in the year (Tishrei first in the Hebrew calendar), then by day, which for dates
    /// that are ok() is the order of their days.
    friend constexpr bool operator==(const Date&, const Date&) noexcept = default;
    /// The order of the dates, as operator== says.
    friend constexpr std::strong_ordering operator<=>(const Date& a, const Date& b) noexcept {
        if (a.date_.year != b.date_.year) {
            return a.date_.year <=> b.date_.year;
        }
        if (a.date_.month != b.date_.month) {
            return a.month_position() <=> b.month_position();
        }
        return a.date_.day <=> b.date_.day;
    }

    /// The parts as plain numbers, months as the program numbers them (January 1; Nisan 1,
    /// Tishrei 7, Adar II 13), for the library's functions on numbers.
    constexpr const CalendarDate& calendar_date() const noexcept { return date_; }
    /// The date of parts given as plain numbers, held as they are.
    constexpr explicit Date(const CalendarDate& date) noexcept : date_(date) {}

  private:
    static constexpr CalendarDate from_year_month_day(const std::chrono::year_month_day& date) {
        const CalendarDate parts{static_cast<std::int32_t>(static_cast<unsigned>(date.month())),
                                 static_cast<std::int32_t>(static_cast<unsigned>(date.day())),
                                 static_cast<std::int32_t>(date.year())};
        if constexpr (Kind == CalendarKind::gregorian) {
            return parts;
        } else {
            if (!date.ok()) {
                return {};
            }
            return date_detail::date_in_range<Kind>(
                date_detail::day_number_in_range(CalendarKind::gregorian, parts));
        }
    }

    constexpr std::int32_t month_position() const noexcept {
        if constexpr (Kind == CalendarKind::hebrew) {
            // Tishrei to Adar II, then Nisan to Elul: the order of a leap year serves any year.
            return date_detail::hebrew_month_position(date_.month, true);
        } else {
            return date_.month;
        }
    }

    CalendarDate date_;
};

/// A date of the Gregorian calendar, extended backwards without a break.
using GregorianDate = Date<CalendarKind::gregorian>;
/// A date of the Julian calendar, extended backwards without a break.
using JulianDate = Date<CalendarKind::julian>;
/// A date of the fixed Hebrew calendar.
using HebrewDate = Date<CalendarKind::hebrew>;

/// A Hebrew year and month, the first two parts of `year / month / day`.
struct HebrewYearMonth {
    std::int32_t year = 0;  ///< the Hebrew year
    HebrewMonth month{};    ///< the month in it

    /// Equal when year and month are.
    friend constexpr bool operator==(const HebrewYearMonth&, const HebrewYearMonth&) = default;
};

/// A Hebrew date written as `<chrono>` writes a Gregorian one, in year-month-day order:
/// `5787 / HebrewMonth::tevet / 23` is HebrewDate{5787, HebrewMonth::tevet, day{23}}. As with
/// the constructor, the parts are held as given: ok() tells whether they name a day.
constexpr HebrewYearMonth operator/(std::int32_t year, HebrewMonth month) noexcept {
    return {year, month};
}
/// The date of the day in the Hebrew year and month.
constexpr HebrewDate operator/(const HebrewYearMonth& year_month, std::chrono::day day) noexcept {
    return {year_month.year, year_month.month, day};
}
/// The date of the day in the Hebrew year and month, the day given as a number, as `<chrono>`
/// takes it; a number outside 0 to 255 gives day 0, which no month has.
constexpr HebrewDate operator/(const HebrewYearMonth& year_month, int day) noexcept {
    const unsigned number = day >= 0 && day <= 255 ? static_cast<unsigned>(day) : 0;
    return {year_month.year, year_month.month, std::chrono::day{number}};
}

namespace date_detail {

// The date of the month and year with the day, or the month's last day where the month is
// shorter; the date with every part 0 where that lies outside the range.
template <CalendarKind Kind>
constexpr Date<Kind> with_day_in_month(std::int32_t month, std::int32_t day,
                                       std::int32_t year) noexcept {
    try {
        const std::int32_t last = month_length(Kind, month, year);
        const Date<Kind> result(CalendarDate{month, day <= last ? day : last, year});
        return result.ok() ? result : Date<Kind>{};
    } catch (const RuntimeFailure&) {
        return {};
    }
}

}  // namespace date_detail

/// The date so many months later (or earlier, for a negative count), counting the months of
/// the calendar in their order: in the Hebrew calendar a leap year counts 13, and Adar I and
/// Adar II are two months. The day stays; a day the target month lacks (the 31st in a 30-day
/// month, February 29 in a common year, day 30 of a 29-day Hebrew month) becomes the month's
/// last day. A date that is not ok(), or a result outside the range, gives the date with every
/// part 0.
template <CalendarKind Kind>
constexpr Date<Kind> add_months(const Date<Kind>& date, std::int32_t months) noexcept {
    if (!date.ok()) {
        return {};
    }
    const CalendarDate& from = date.calendar_date();
    std::int64_t year = 0;
    std::int32_t month = 0;
    if constexpr (Kind == CalendarKind::hebrew) {
        const std::int64_t count =
            date_detail::hebrew_months_before_year(from.year) +
            date_detail::hebrew_month_position(from.month, is_hebrew_leap_year(from.year)) + months;
        year = (19 * count + 234) / 235 + 1;
        while (date_detail::hebrew_months_before_year(year) > count) {
            --year;
        }
        while (date_detail::hebrew_months_before_year(year + 1) <= count) {
            ++year;
        }
        if (year < 1 || year > 6'000'000) {
            return {};
        }
        month = date_detail::hebrew_month_at(
            static_cast<std::int32_t>(count - date_detail::hebrew_months_before_year(year)),
            is_hebrew_leap_year(static_cast<std::int32_t>(year)));
    } else {
        const std::int64_t count = std::int64_t{from.year} * 12 + (from.month - 1) + months;
        year = whole_quotient(count, std::int64_t{12});
        month = static_cast<std::int32_t>(modulo(count, std::int64_t{12})) + 1;
        if (year < 0 || year > 6'000'000) {
            return {};
        }
    }
    return date_detail::with_day_in_month<Kind>(month, from.day, static_cast<std::int32_t>(year));
}

/// The same date so many years later (or earlier, for a negative count). A day the target year
/// lacks becomes the last day of its month (February 29 becomes February 28; Cheshvan 30 and
/// Kislev 30 become the 29th where the month has 29 days). In the Hebrew calendar the last
/// month of the year stays the last: Adar of a common year and Adar II become Adar II in a
/// leap year and Adar in a common year, and Adar I becomes Adar in a common year. A date that is
/// not ok(), or a result outside the range, gives the date with every part 0.
template <CalendarKind Kind>
constexpr Date<Kind> add_years(const Date<Kind>& date, std::int32_t years) noexcept {
    if (!date.ok()) {
        return {};
    }
    const CalendarDate& from = date.calendar_date();
    const std::int64_t year = std::int64_t{from.year} + years;
    if (year < 0 || year > 6'000'000) {
        return {};
    }
    const auto y = static_cast<std::int32_t>(year);
    std::int32_t month = from.month;
    if constexpr (Kind == CalendarKind::hebrew) {
        month = date_detail::hebrew_month_in_year(month, is_hebrew_leap_year(from.year),
                                                  is_hebrew_leap_year(y));
    }
    return date_detail::with_day_in_month<Kind>(month, from.day, y);
}

}  // namespace ormalith
