#pragma once

// What /proc tells of another process: the processor time it has used, whether it is stopped,
// and whether it is gone.

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace ormalith::testing {

inline std::string process_stat(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    return std::string((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
}

// Seconds of processor time the process has used, or -1 once it is gone.
inline double processor_seconds(int pid) {
    const std::string text = process_stat(pid);
    if (text.empty()) {
        return -1;
    }
    // Fields after the command name in parentheses; utime and stime are fields 14 and 15.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number >= 14) {
            ticks += std::stol(field);
        }
    }
    return static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// True when the process has ended (a zombie counts as ended).
inline bool is_gone(int pid) {
    const std::string text = process_stat(pid);
    return text.empty() || text.substr(text.rfind(')') + 2, 1) == "Z";
}

// True while the process is stopped (by a stop signal, such as a job in the background that
// wants the terminal).
inline bool is_stopped(int pid) {
    const std::string text = process_stat(pid);
    return !text.empty() && text.substr(text.rfind(')') + 2, 1) == "T";
}

}  // namespace ormalith::testing
