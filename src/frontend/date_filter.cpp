#include "frontend/date_filter.hpp"

#include "console/platform.hpp"

namespace ormalith {

int run_date_filter(ProgramState& /*state*/, Platform& platform) {
    platform.out.print_line("The date filter is not available yet.");
    return 0;
}

}  // namespace ormalith
