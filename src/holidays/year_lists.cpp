#include "holidays/year_lists.hpp"

#include "console/platform.hpp"

namespace ormalith {

int print_gregorian_year_list(ProgramState& /*state*/, Platform& platform) {
    platform.out.print_line("The holiday lists are not available yet.");
    return 0;
}

int print_julian_year_list(ProgramState& /*state*/, Platform& platform) {
    platform.out.print_line("The holiday lists are not available yet.");
    return 0;
}

}  // namespace ormalith
