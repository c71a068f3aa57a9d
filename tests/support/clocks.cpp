#include "support/clocks.hpp"

#include <ormalith/detail/solar.hpp>

namespace ormalith {

namespace {

constexpr double seconds_per_day = 86400.0;

// The day after, by the Gregorian calendar of the system clock.
void next_day(LocalTime& time) {
    const CalendarDate next =
        gregorian_from_day_number(day_number_from_gregorian(time.month, time.day, time.year) + 1);
    time.year = next.year;
    time.month = next.month;
    time.day = next.day;
}

}  // namespace

void SteppingClock::advance(double seconds) {
    double since_midnight = time_.seconds_since_midnight + seconds;
    while (since_midnight >= seconds_per_day) {
        since_midnight -= seconds_per_day;
        next_day(time_);
    }
    time_.seconds_since_midnight = since_midnight;
    const int whole = static_cast<int>(since_midnight);  // never negative: truncation floors
    time_.hour = whole / 3600;
    time_.minute = whole / 60 % 60;
    time_.second = whole % 60;
}

}  // namespace ormalith
