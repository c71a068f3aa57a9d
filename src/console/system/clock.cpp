/*
 * Reads the system's real-time clock and breaks the instant into local calendar fields, then
 * formats such fields as text. SystemClock::now passes seconds and nanoseconds to local_time_at,
 * which works equally on an instant that a caller chooses; the two text functions need only the
 * LocalTime it returns.
 */
#include "console/system/clock.hpp"

#include <time.h>

#include <cstdio>

#include "console/system/failure_numbers.hpp"

namespace ormalith {

LocalTime SystemClock::now() const {
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0) {
        throw RuntimeFailure(failure_number::device_io_error, "the system clock cannot be read");
    }
    return local_time_at(now.tv_sec, now.tv_nsec);
}

LocalTime local_time_at(std::time_t seconds, long nanoseconds) {
    tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        // A year beyond what the local time can hold (32 bits).
        throw RuntimeFailure(failure_number::arithmetic_overflow,
                             "the system clock's local time is out of range");
    }
    LocalTime time;
    // tm counts years from 1900 and months from 0: tm_year 125 with tm_mon 0 becomes 2025 and 1.
    time.year = local.tm_year + 1900;
    time.month = local.tm_mon + 1;
    time.day = local.tm_mday;
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    time.second = local.tm_sec;
    // The fraction survives only here: 01:02:03 and 500000000 ns give 3723.5.
    time.seconds_since_midnight = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                                  static_cast<double>(nanoseconds) / 1e9;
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
