#include "calculator/calculator.hpp"

#include "console/platform.hpp"

namespace ormalith {

int run_calculator(ProgramState& /*state*/, Platform& platform) {
    platform.out.print_line("The calculator is not available yet.");
    return 0;
}

}  // namespace ormalith
