#pragma once

#include <stdexcept>
#include <string>

namespace ormalith {

// The error numbers of the run-time failures the program can meet. The calculator shows them
// on screen; the other activities name them on standard error.
namespace failure_number {
inline constexpr int arithmetic_overflow = 6;
inline constexpr int out_of_memory = 7;
inline constexpr int out_of_string_space = 14;
inline constexpr int device_io_error = 57;
inline constexpr int disk_full = 61;
inline constexpr int input_past_end = 62;
inline constexpr int too_many_files = 67;
inline constexpr int permission_denied = 70;
inline constexpr int disk_not_ready = 71;
inline constexpr int path_file_access_error = 75;
inline constexpr int path_not_found = 76;
inline constexpr int month_out_of_range = 255;
}  // namespace failure_number

// The one run-time failure type of the program: every failure carries its error number, and
// each activity that has a handler catches this type in one place.
class RuntimeFailure : public std::runtime_error {
  public:
    RuntimeFailure(int number, const std::string& detail);

    int number() const noexcept { return number_; }

  private:
    int number_;
};

// The short English name of an error number ("disk full"), for messages on standard error.
std::string failure_description(int number);

[[noreturn]] void raise_arithmetic_overflow();

}  // namespace ormalith
