#pragma once

#include <string>
#include <vector>

namespace ormalith::testing {

struct BinaryResult {
    std::string output;  // standard output, byte for byte
    std::string errors;  // standard error
    int exit_status = -1;
};

// Runs the program binary with the arguments, standard input from the given bytes, standard
// output and standard error captured. With a fake time ("1995-12-25 12:00:00") the run has
// libfaketime preloaded (support/fake_clock.hpp), so that the local clock reads that moment.
BinaryResult run_ormalith(const std::vector<std::string>& arguments, const std::string& input = "",
                          const std::string& fake_time = "");

// Runs any command line through /bin/sh, standard input from the given bytes.
BinaryResult run_shell(const std::string& command, const std::string& input = "");

// The text as one shell word for /bin/sh, in single quotes.
std::string shell_quoted(const std::string& text);

}  // namespace ormalith::testing
