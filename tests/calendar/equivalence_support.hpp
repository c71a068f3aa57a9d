#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

#include <ormalith/calendar_date.hpp>
#include <ormalith/runtime_failure.hpp>

namespace ormalith {

// What a conversion did: its result, or nothing when it raised the overflow failure. Any
// other failure propagates and fails the test.
template <typename Result>
struct Outcome {
    std::optional<Result> result;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

template <typename Function>
auto outcome_of(Function function) -> Outcome<decltype(function())> {
    try {
        return {function()};
    } catch (const RuntimeFailure& failure) {
        if (failure.number() != failure_number::arithmetic_overflow) {
            throw;
        }
        return {std::nullopt};
    }
}

inline std::ostream& operator<<(std::ostream& out, const CalendarDate& date) {
    return out << date.month << "-" << date.day << "-" << date.year;
}

template <typename Result>
std::ostream& operator<<(std::ostream& out, const Outcome<Result>& outcome) {
    if (outcome.result) {
        return out << *outcome.result;
    }
    return out << "overflow";
}

// Stops a test's walk after a few reported differences, so that one fault does not flood the
// output with millions of lines.
class FailureBudget {
  public:
    bool exhausted() { return ++failures_ > 10; }

  private:
    int failures_ = 0;
};

}  // namespace ormalith
