/*
 * Reads the system clock as local time and formats such a moment as date and time text.
 */
#include "console/clock.hpp"

#include <time.h>

#include <cstdio>

namespace ormalith {

LocalTime SystemClock::now() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    LocalTime time;
    // The C library counts years from 1900 and months from 0.
    time.year = local.tm_year + 1900;
    time.month = local.tm_mon + 1;
    time.day = local.tm_mday;
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    time.second = local.tm_sec;
    // Taken from the wall-clock fields, so 01:30:15 and a half second gives 5415.5, even on a day
    // when the clocks change.
    time.seconds_since_midnight = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                                  static_cast<double>(now.tv_nsec) / 1e9;
    return time;
}

std::string system_date_text(const LocalTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", time.month, time.day, time.year);
    return text;
}

std::string system_time_text(const LocalTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
    return text;
}

}  // namespace ormalith
