#include "console/system/terminal_job_control.hpp"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace ormalith {

namespace {

// Whether the terminal's SIGTTOU would stop the program: neither ignored nor held back.
bool stopped_by_terminal_output_signal() {
    struct sigaction action {};
    sigset_t blocked;
    if (sigaction(SIGTTOU, nullptr, &action) != 0 ||
        pthread_sigmask(SIG_BLOCK, nullptr, &blocked) != 0) {
        return false;
    }
    return action.sa_handler != SIG_IGN && sigismember(&blocked, SIGTTOU) == 0;
}

}  // namespace

bool owns_terminal(int fd) {
    const pid_t foreground = tcgetpgrp(fd);
    return foreground == -1 || foreground == getpgrp();
}

bool change_settings_as_owner(int fd, const termios& settings) {
    while (owns_terminal(fd)) {
        if (tcsetattr(fd, TCSANOW, &settings) == 0) {
            return true;
        }
        if (errno != EINTR) {
            return false;
        }
    }
    return false;
}

bool wait_to_own_terminal(int fd) {
    while (!owns_terminal(fd)) {
        // Where SIGTTOU would not stop the program, the terminal would let a job in the
        // background take the foreground from the shell.
        if (!stopped_by_terminal_output_signal()) {
            return false;
        }
        // Asking for the foreground in the background is what stops a job: the terminal sends
        // SIGTTOU, and the request, made again once the shell has continued the job, changes
        // nothing when the job is in the foreground by then. An orphaned group is refused.
        if (tcsetpgrp(fd, getpgrp()) != 0 && errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool change_settings_once_owner(int fd, const termios& settings) {
    for (;;) {
        if (!wait_to_own_terminal(fd)) {
            return false;
        }
        if (tcsetattr(fd, TCSANOW, &settings) == 0) {
            return true;
        }
        if (errno != EINTR) {
            return false;
        }
    }
}

}  // namespace ormalith
