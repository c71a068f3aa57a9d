#pragma once

#include <stdexcept>
#include <string>

namespace ormalith {

// The error numbers of the failures the calendar reports. (The program adds its own, for the
// failures of files, terminals and memory.)
namespace failure_number {
// A result that does not fit the signed 32-bit range of months, days, years and day numbers.
inline constexpr int arithmetic_overflow = 6;
// A month outside 1..12 given to long_solar_date_text.
inline constexpr int month_out_of_range = 255;
}  // namespace failure_number

// The one way the library reports a failure: it throws RuntimeFailure, whose number() is one of
// the error numbers above and whose what() names it ("arithmetic overflow"). Invalid input is
// not a failure: every function takes any month, day and year and counts on past a month's end
// (02-30-1995 is the day of 03-02-1995); ok(), valid_day_number and validate_date_text tell
// whether a date exists. Nothing wraps silently and nothing has undefined behaviour: a
// result beyond 32 bits is always the arithmetic-overflow failure, and reached at compile time
// it makes the constant expression ill-formed.
class RuntimeFailure : public std::runtime_error {
  public:
    RuntimeFailure(int number, const std::string& detail);

    // The error number, for example failure_number::arithmetic_overflow.
    int number() const noexcept { return number_; }

  private:
    int number_;
};

// Throws RuntimeFailure(failure_number::arithmetic_overflow, "arithmetic overflow").
[[noreturn]] void raise_arithmetic_overflow();

}  // namespace ormalith
