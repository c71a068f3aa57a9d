#pragma once

#include "console/system/clock.hpp"

namespace ormalith {

// A clock that always reads the same moment.
class FixedClock : public Clock {
  public:
    explicit FixedClock(LocalTime time) : time_(time) {}
    LocalTime now() const override { return time_; }

  private:
    LocalTime time_;
};

// A clock that tests move forward by hand; seconds since midnight wrap at midnight, and the
// date moves on then.
class SteppingClock : public Clock {
  public:
    explicit SteppingClock(LocalTime start) : time_(start) {}
    LocalTime now() const override { return time_; }
    void advance(double seconds);

  private:
    LocalTime time_;
};

}  // namespace ormalith
