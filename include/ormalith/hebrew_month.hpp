#pragma once

/// \file
/// The months of the Hebrew calendar.

#include <cstdint>

namespace ormalith {

/// A month of the Hebrew calendar, numbered as the Bible counts them, from Nisan; the year
/// itself begins with Tishrei (7).
///
/// A common year has twelve months, Tishrei to Elul, with one Adar. A leap year (years 3, 6, 8,
/// 11, 14, 17 and 19 of each 19-year cycle) adds a month before Nisan: its Adar is Adar I,
/// followed by Adar II. So month 12 is **Adar in a common year and Adar I in a leap year**
/// (`adar` and `adar_1` are one value), and month 13, `adar_2`, exists only in a leap year.
///
/// The numbers do not run in the order of a year (Tishrei 7 comes first); dates compare in the
/// order of their days (HebrewDate's comparisons), never by these numbers.
enum class HebrewMonth : std::uint8_t {
    nisan = 1,
    iyar = 2,
    sivan = 3,
    tammuz = 4,
    av = 5,
    elul = 6,
    tishrei = 7,
    cheshvan = 8,
    kislev = 9,
    tevet = 10,
    shvat = 11,
    adar = 12,    ///< Adar of a common year; in a leap year the same month is Adar I
    adar_1 = 12,  ///< Adar I of a leap year, the same value as `adar`
    adar_2 = 13,  ///< Adar II, only in a leap year
};

}  // namespace ormalith
