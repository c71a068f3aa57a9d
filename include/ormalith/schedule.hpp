#pragma once

/// \file
/// The Israel and the diaspora schedules of holidays and readings.

#include <cstdint>

namespace ormalith {

/// Whose calendar of holidays and readings: Israel keeps one day of each festival where the
/// diaspora keeps two (Pesach 7 days, Shavuot 1, Simchat Torah on Shemini Atzeret), and its
/// weekly portions run a week ahead of the diaspora's when the diaspora's extra festival day
/// falls on a Shabbat, until a joined portion of the diaspora meets them again.
enum class Schedule : std::uint8_t { diaspora, israel };

}  // namespace ormalith
