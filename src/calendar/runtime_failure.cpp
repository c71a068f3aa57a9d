/*
 * Builds the exception that carries a failure's number and text, and throws the ready-made
 * overflow failure.
 */
#include <ormalith/runtime_failure.hpp>

namespace ormalith {

RuntimeFailure::RuntimeFailure(int number, const std::string& detail)
    : std::runtime_error(detail), number_(number) {}

void raise_arithmetic_overflow() {
    throw RuntimeFailure(failure_number::arithmetic_overflow, "arithmetic overflow");
}

}  // namespace ormalith
