#pragma once

#include <string_view>

#include <ormalith/runtime_failure.hpp>

namespace ormalith {

// The one place where system errors become the program's error numbers.
int failure_number_from_errno(int error);

// A run-time failure for a failed system call: its number from the errno table, and a detail
// that names what was being done and the system's own message.
RuntimeFailure failure_from_errno(int error, std::string_view what);

}  // namespace ormalith
