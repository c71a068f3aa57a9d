#include "support/fake_clock.hpp"

#include "support/run_binary.hpp"

namespace ormalith::testing {

std::string clock_starting_at(const std::string& local_time) {
    return "@" + local_time;
}

std::vector<std::string> fake_clock_command(const std::string& faketime_setting) {
    return {"env", std::string("LD_PRELOAD=") + ORMALITH_FAKETIME_LIBRARY,
            "FAKETIME=" + faketime_setting};
}

std::string fake_clock_prefix(const std::string& faketime_setting) {
    std::string prefix;
    for (const std::string& word : fake_clock_command(faketime_setting)) {
        prefix += shell_quoted(word) + " ";
    }
    return prefix;
}

}  // namespace ormalith::testing
