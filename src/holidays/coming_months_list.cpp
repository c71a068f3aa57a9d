/*
 * Prints a fixed notice in place of a list and returns status 0.
 */
#include "holidays/coming_months_list.hpp"

#include "console/platform.hpp"

namespace ormalith {

int print_coming_months_list(ProgramState& /*state*/, Platform& platform) {
    platform.out.print_line("The coming-months list is not available yet.");
    return 0;
}

}  // namespace ormalith
