#pragma once

#include <chrono>
#include <cstdint>
#include <limits>

#include <ormalith/calendar_date.hpp>
#include <ormalith/date.hpp>

namespace ormalith::sys_day_detail {

// The library's day number of a sys_days; a day beyond 32 bits gives the nearest 32-bit day
// number, which lies outside every range the library answers for.
constexpr DayNumber day_number_of(std::chrono::sys_days day) noexcept {
    // The count is judged before the epoch's days are added, so that a count near the ends of
    // its type does not overflow.
    const std::int64_t count = day.time_since_epoch().count();
    if (count < std::int64_t{std::numeric_limits<DayNumber>::min()} - unix_epoch_day_number) {
        return std::numeric_limits<DayNumber>::min();
    }
    if (count > std::int64_t{std::numeric_limits<DayNumber>::max()} - unix_epoch_day_number) {
        return std::numeric_limits<DayNumber>::max();
    }
    return static_cast<DayNumber>(count + unix_epoch_day_number);
}

constexpr std::chrono::sys_days sys_day_of(DayNumber day) noexcept {
    return std::chrono::sys_days{std::chrono::days{std::int64_t{day} - unix_epoch_day_number}};
}

}  // namespace ormalith::sys_day_detail
