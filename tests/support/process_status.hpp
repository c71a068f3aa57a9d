#pragma once

// What /proc tells of another process: the processor time it has used, whether it is stopped,
// and whether it is gone.

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <sstream>
#include <string>

namespace ormalith::testing {

// The process's stat line, or the empty text once it is gone. Read with read(2), not a file
// stream: a process reaped between the open and the read fails the read with ESRCH, which
// libstdc++'s filebuf turns into an exception instead of an end of file.
inline std::string process_stat(int pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return "";
    }
    std::string text;
    char buffer[512];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return n < 0 ? std::string() : text;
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
