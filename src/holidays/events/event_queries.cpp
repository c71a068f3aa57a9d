/*
 * Answers which events fall on a day, in a range or year, or next after a day. Each query finds
 * the Hebrew years concerned, places each one by its first day, and adds the offsets of the
 * pattern for the year's shape and schedule; the modern days are computed apart and joined in. The
 * queries by year only work out their bounds and leave the rest to events_in_range. Days outside
 * the supported span give empty results.
 */
#include <algorithm>

#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/solar.hpp>
#include <ormalith/events.hpp>

#include "holidays/events/year_patterns.hpp"
#include "holidays/events/year_shape.hpp"

namespace ormalith {

using events_detail::PatternEntry;
using events_detail::PlacedYear;

bool DayEvents::contains(EventId id) const noexcept {
    return std::find(begin(), end(), id) != end();
}

// An id beyond the capacity is dropped without notice.
void DayEvents::push_back(EventId id) noexcept {
    if (size_ < capacity) {
        ids_[size_++] = id;
    }
}

DayEvents events_of_day(DayNumber day, Schedule schedule) {
    DayEvents events;
    if (day < events_detail::first_event_day() || day > events_detail::last_event_day()) {
        return events;
    }
    const PlacedYear year = events_detail::placed_year(hebrew_from_day_number(day).year);
    const auto offset = static_cast<std::uint16_t>(day - year.first_day);
    const auto pattern = events_detail::year_pattern(year.shape, schedule);
    // The search relies on the pattern being sorted by offset. Events that share a day stand side
    // by side, so the loop below collects them from the first match on.
    const auto first = std::lower_bound(
        pattern.begin(), pattern.end(), offset,
        [](const PatternEntry& entry, std::uint16_t value) { return entry.offset < value; });
    for (auto entry = first; entry != pattern.end() && entry->offset == offset; ++entry) {
        events.push_back(entry->id);
    }
    // The modern days come last in EventId, after every event of the pattern.
    const events_detail::ModernDays modern = events_detail::modern_days(year);
    for (std::size_t i = 0; i < modern.size; ++i) {
        if (modern.events[i].day == day) {
            events.push_back(modern.events[i].id);
        }
    }
    return events;
}

std::vector<Event> events_in_range(DayNumber first, DayNumber last, Schedule schedule) {
    std::vector<Event> events;
    // Clamping comes before the conversions to Hebrew years, so a caller may pass bounds far
    // outside the span. A reversed range ends up empty.
    first = std::max(first, events_detail::first_event_day());
    last = std::min(last, events_detail::last_event_day());
    if (first > last) {
        return events;
    }
    const auto by_day = [](const Event& a, const Event& b) {
        return a.day != b.day ? a.day < b.day : a.id < b.id;
    };
    const std::int32_t last_year = hebrew_from_day_number(last).year;
    for (std::int32_t y = hebrew_from_day_number(first).year; y <= last_year; ++y) {
        const PlacedYear year = events_detail::placed_year(y);
        // The sort below starts here, so the events of earlier years keep their places.
        const std::size_t year_start = events.size();
        const auto keep = [&](Event event) {
            if (event.day >= first && event.day <= last) {
                events.push_back(event);
            }
        };
        for (const PatternEntry& entry : events_detail::year_pattern(year.shape, schedule)) {
            keep(Event{year.first_day + entry.offset, entry.id});
        }
        const events_detail::ModernDays modern = events_detail::modern_days(year);
        for (std::size_t i = 0; i < modern.size; ++i) {
            keep(modern.events[i]);
        }
        // The pattern is in order already; the few modern days go in among it.
        std::sort(events.begin() + static_cast<std::ptrdiff_t>(year_start), events.end(), by_day);
    }
    return events;
}

std::vector<Event> events_of_hebrew_year(std::int32_t year, Schedule schedule) {
    if (year < events_detail::first_year || year > events_detail::last_year) {
        return {};
    }
    // The year ends the day before the next one begins, so for last_year the first day of the year
    // after it is needed too.
    return events_in_range(first_day_of_hebrew_year(year), first_day_of_hebrew_year(year + 1) - 1,
                           schedule);
}

std::vector<Event> events_of_gregorian_year(std::int32_t year, Schedule schedule) {
    if (year < 1 || year > 9999) {
        return {};
    }
    // A Gregorian year touches two Hebrew years: 2024 begins in 5784 and ends in 5785.
    return events_in_range(day_number_from_gregorian(1, 1, year),
                           day_number_from_gregorian(12, 31, year), schedule);
}

std::optional<DayNumber> next_occurrence(EventId id, DayNumber after, Schedule schedule) {
    // This test also keeps the addition below from overflowing.
    if (after >= events_detail::last_event_day()) {
        return std::nullopt;
    }
    const DayNumber from = std::max(after + 1, events_detail::first_event_day());
    // One year may not be enough: Purim Katan, for example, occurs only in leap years. An id that
    // no remaining year contains runs the loop to its end and gives nullopt.
    for (std::int32_t y = hebrew_from_day_number(from).year; y <= events_detail::last_year; ++y) {
        const PlacedYear year = events_detail::placed_year(y);
        for (const PatternEntry& entry : events_detail::year_pattern(year.shape, schedule)) {
            // The pattern is in day order, so the first match is the earliest in its year. The day
            // passed as after does not count itself.
            if (entry.id == id && year.first_day + entry.offset >= from) {
                return year.first_day + entry.offset;
            }
        }
        const events_detail::ModernDays modern = events_detail::modern_days(year);
        for (std::size_t i = 0; i < modern.size; ++i) {
            if (modern.events[i].id == id && modern.events[i].day >= from) {
                return modern.events[i].day;
            }
        }
    }
    return std::nullopt;
}

}  // namespace ormalith
