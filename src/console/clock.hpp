#pragma once

#include <ctime>
#include <string>

namespace ormalith {

// A moment of local time, as the system clock gives it.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    double seconds_since_midnight = 0.0;  // with the fraction of the current second
};

// The system date, time and seconds since midnight. The program reads the local time of the
// system clock; tests hand in a fixed or scripted clock.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
};

// A clock that cannot be read, or a moment whose local time is out of range, is a
// RuntimeFailure.
class SystemClock : public Clock {
  public:
    LocalTime now() const override;
};

// The local time of a moment of the system clock; a moment beyond the years the local time can
// hold is a RuntimeFailure (arithmetic overflow).
LocalTime local_time_at(std::time_t seconds, long nanoseconds);

class FixedClock : public Clock {
  public:
    explicit FixedClock(LocalTime time) : time_(time) {}
    LocalTime now() const override { return time_; }
    void set(LocalTime time) { time_ = time; }

  private:
    LocalTime time_;
};

// "mm-dd-yyyy".
std::string system_date_text(const LocalTime& time);
// "hh:mm:ss", 24-hour.
std::string system_time_text(const LocalTime& time);

}  // namespace ormalith
