#include "support/fake_clock.hpp"

#include "support/run_binary.hpp"

namespace ormalith::testing {

std::string clock_starting_at(const std::string& local_time) {
    return "@" + local_time;
}

std::vector<std::string> fake_clock_command(const std::string& faketime_setting) {
    // Appended, not joined with +: g++ 12 with link-time optimisation warns of a false overflow
    // in operator+ of a literal and a string.
    std::string preload = "LD_PRELOAD=";
    preload += ORMALITH_FAKETIME_LIBRARY;
    std::string setting = "FAKETIME=";
    setting += faketime_setting;
    return {"env", preload, setting};
}

std::string fake_clock_prefix(const std::string& faketime_setting) {
    std::string prefix;
    for (const std::string& word : fake_clock_command(faketime_setting)) {
        prefix += shell_quoted(word) + " ";
    }
    return prefix;
}

}  // namespace ormalith::testing
