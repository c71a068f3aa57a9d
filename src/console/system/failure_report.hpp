#pragma once

#include <ormalith/runtime_failure.hpp>

namespace ormalith {

// The one line on standard error that names a run-time failure: "ormalith: ", what failed,
// its error number and the detail. Without the memory to build it, the out-of-memory line
// goes instead.
void report_failure(const RuntimeFailure& failure) noexcept;

// "ormalith: out of memory (error 7): out of memory", written without taking memory.
void report_out_of_memory() noexcept;

}  // namespace ormalith
