#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include <ormalith/events.hpp>
#include <ormalith/schedule.hpp>

#include "holidays/events/year_shape.hpp"

namespace ormalith::events_detail {

// An event of a kind of year, at its offset from Tishri 1.
struct PatternEntry {
    std::uint16_t offset = 0;
    EventId id = EventId::rosh_hashana_1;
};

// Every event of a year but the modern days, ordered by offset and within a day by EventId.
std::span<const PatternEntry> year_pattern(const YearShape& shape, Schedule schedule);

// The modern days of a year, each with its day, or none before its first year.
struct ModernDays {
    std::array<Event, 6> events{};
    std::size_t size = 0;
};
ModernDays modern_days(const PlacedYear& year);

}  // namespace ormalith::events_detail
