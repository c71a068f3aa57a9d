#pragma once

#include <string>

#include <ormalith/runtime_failure.hpp>

namespace ormalith {

// The error numbers of the program's run-time failures beyond those of the calendar: memory,
// files, terminals and standard input. The calculator shows them on screen; the other
// activities name them on standard error.
namespace failure_number {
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
}  // namespace failure_number

// The short English name of an error number ("disk full"), for messages on standard error.
std::string failure_description(int number);

}  // namespace ormalith
