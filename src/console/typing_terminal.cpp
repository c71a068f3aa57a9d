#include "console/typing_terminal.hpp"

#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace ormalith {

namespace {

// A signal handler can reach the settings only through static storage; nothing else of the
// program lives here.
int terminal_fd = -1;
termios saved_settings{};
termios typing_settings{};
volatile std::sig_atomic_t settings_changed = 0;

constexpr std::array<int, 3> ending_signals = {SIGINT, SIGTERM, SIGHUP};
std::array<struct sigaction, ending_signals.size()> previous_ending_actions{};
struct sigaction previous_stop_action {};

void unblock(int signal_number) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal_number);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void on_ending_signal(int signal_number) {
    const int saved_errno = errno;
    if (settings_changed != 0) {
        tcsetattr(terminal_fd, TCSANOW, &saved_settings);
        settings_changed = 0;
    }
    if (signal_number == SIGINT) {
        // The shell's prompt then starts on a line of its own.
        (void)!::write(STDOUT_FILENO, "\r\n", 2);
    }
    std::signal(signal_number, SIG_DFL);
    unblock(signal_number);
    std::raise(signal_number);
    errno = saved_errno;
}

void install(int signal_number, void (*handler)(int), struct sigaction* previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal_number, &action, previous);
}

void on_stop_signal(int) {
    const int saved_errno = errno;
    if (settings_changed != 0) {
        tcsetattr(terminal_fd, TCSANOW, &saved_settings);
    }
    std::signal(SIGTSTP, SIG_DFL);
    unblock(SIGTSTP);
    std::raise(SIGTSTP);
    // Continued.
    install(SIGTSTP, on_stop_signal, nullptr);
    if (settings_changed != 0) {
        tcsetattr(terminal_fd, TCSANOW, &typing_settings);
    }
    errno = saved_errno;
}

}  // namespace

TypingTerminal::TypingTerminal(int fd) {
    if (tcgetattr(fd, &saved_settings) != 0) {
        return;
    }
    terminal_fd = fd;
    typing_settings = saved_settings;
    typing_settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    typing_settings.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR);
    typing_settings.c_cc[VMIN] = 1;
    typing_settings.c_cc[VTIME] = 0;

    for (std::size_t i = 0; i < ending_signals.size(); ++i) {
        install(ending_signals[i], on_ending_signal, &previous_ending_actions[i]);
        // A signal that the program was started to ignore stays ignored.
        if (previous_ending_actions[i].sa_handler == SIG_IGN) {
            sigaction(ending_signals[i], &previous_ending_actions[i], nullptr);
        }
    }
    install(SIGTSTP, on_stop_signal, &previous_stop_action);
    if (previous_stop_action.sa_handler == SIG_IGN) {
        sigaction(SIGTSTP, &previous_stop_action, nullptr);
    }

    settings_changed = 1;
    if (tcsetattr(fd, TCSANOW, &typing_settings) != 0) {
        settings_changed = 0;
        for (std::size_t i = 0; i < ending_signals.size(); ++i) {
            sigaction(ending_signals[i], &previous_ending_actions[i], nullptr);
        }
        sigaction(SIGTSTP, &previous_stop_action, nullptr);
        return;
    }
    active_ = true;
}

TypingTerminal::~TypingTerminal() {
    if (!active_) {
        return;
    }
    tcsetattr(terminal_fd, TCSANOW, &saved_settings);
    settings_changed = 0;
    for (std::size_t i = 0; i < ending_signals.size(); ++i) {
        sigaction(ending_signals[i], &previous_ending_actions[i], nullptr);
    }
    sigaction(SIGTSTP, &previous_stop_action, nullptr);
}

}  // namespace ormalith
