#include "frontend/filter/typing_terminal.hpp"

#include <fcntl.h>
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
int echo_terminal_fd = -1;
termios saved_settings{};
termios typing_settings{};
volatile std::sig_atomic_t settings_changed = 0;
volatile std::sig_atomic_t window_changed = 0;
volatile std::sig_atomic_t continued = 0;

void on_ending_signal(int signal_number) {
    if (settings_changed != 0) {
        tcsetattr(terminal_fd, TCSANOW, &saved_settings);
        settings_changed = 0;
    }
    if (signal_number == SIGINT || signal_number == SIGQUIT) {
        // The shell's prompt then starts on a line of its own.
        (void)!::write(echo_terminal_fd, "\r\n", 2);
    }
    end_by_signal(signal_number);
}

void take_up_typing_settings() {
    if (settings_changed != 0) {
        tcsetattr(terminal_fd, TCSANOW, &typing_settings);
    }
}

void on_continue_signal(int) {
    const int saved_errno = errno;
    take_up_typing_settings();
    continued = 1;
    errno = saved_errno;
}

void on_window_change(int) {
    window_changed = 1;
}

void on_stop_signal(int) {
    const int saved_errno = errno;
    if (settings_changed != 0) {
        tcsetattr(terminal_fd, TCSANOW, &saved_settings);
    }
    take_default_action(SIGTSTP);
    // Continued.
    install_signal_handler(SIGTSTP, on_stop_signal, false);
    take_up_typing_settings();
    continued = 1;
    errno = saved_errno;
}

}  // namespace

TypingTerminal::TypingTerminal(int fd, int echo_fd) {
    if (tcgetattr(fd, &saved_settings) != 0) {
        return;
    }
    terminal_fd = fd;
    echo_terminal_fd = echo_fd;
    typing_settings = saved_settings;
    typing_settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    typing_settings.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR);
    typing_settings.c_cc[VMIN] = 1;
    typing_settings.c_cc[VTIME] = 0;

    // The ending signals with restart: a key read goes on once the handler is done (the
    // handler ends the program). The others without: a waiting read returns, and the echo is
    // shown anew before the next key.
    ending_handlers_.emplace(ending_signal_numbers, on_ending_signal, true,
                             IgnoredSignals::stay_ignored);
    stop_handler_.emplace(std::array{SIGTSTP}, on_stop_signal, false, IgnoredSignals::stay_ignored);
    continue_handler_.emplace(std::array{SIGCONT}, on_continue_signal, false,
                              IgnoredSignals::stay_ignored);
    window_handler_.emplace(std::array{SIGWINCH}, on_window_change, false,
                            IgnoredSignals::stay_ignored);
    settings_changed = 1;
    if (tcsetattr(fd, TCSANOW, &typing_settings) != 0) {
        settings_changed = 0;
        window_handler_.reset();
        continue_handler_.reset();
        stop_handler_.reset();
        ending_handlers_.reset();
        return;
    }
    window_changed = 0;
    continued = 0;
    active_ = true;
}

TypingTerminal::~TypingTerminal() {
    if (!active_) {
        return;
    }
    tcsetattr(terminal_fd, TCSANOW, &saved_settings);
    settings_changed = 0;
}

bool TypingTerminal::take_window_change() {
    if (window_changed == 0) {
        return false;
    }
    window_changed = 0;
    return true;
}

bool TypingTerminal::take_continuation() {
    if (continued == 0) {
        return false;
    }
    continued = 0;
    return true;
}

int open_terminal_for_echo(int fd) {
    constexpr int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC;
    if (const char* const device = ::ttyname(fd)) {
        const int opened = ::open(device, flags);
        if (opened != -1) {
            return opened;
        }
    }
    return ::open("/dev/tty", flags);
}

}  // namespace ormalith
