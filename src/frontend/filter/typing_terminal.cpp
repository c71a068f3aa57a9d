#include "frontend/filter/typing_terminal.hpp"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "console/system/terminal_job_control.hpp"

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
        change_settings_as_owner(terminal_fd, saved_settings);
        settings_changed = 0;
    }
    if (signal_number == SIGINT || signal_number == SIGQUIT) {
        // The shell's prompt then starts on a line of its own.
        (void)!::write(echo_terminal_fd, "\r\n", 2);
    }
    end_by_signal(signal_number);
}

// Typing mode again after a stop, once the program is in the foreground: continued in the
// background, it leaves the terminal as the shell has it, until the next read of a key brings
// the program to the foreground.
void take_up_typing_settings() {
    if (settings_changed != 0) {
        change_settings_as_owner(terminal_fd, typing_settings);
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
        change_settings_as_owner(terminal_fd, saved_settings);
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
    // Started in the background, the program waits here, stopped, until the shell brings it to
    // the foreground: only then are the settings its own to read and change (the shell's line
    // editor may have the terminal in its mode until then). Nothing of the program handles a
    // signal yet, so a job that waits can be ended as any job can.
    if (!wait_to_own_terminal(fd)) {
        return;
    }
    int got = 0;
    while ((got = tcgetattr(fd, &saved_settings)) != 0 && errno == EINTR) {
    }
    if (got != 0) {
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
    // Noted before the change, so that a signal at any point of it restores the settings. A
    // stop meanwhile (Ctrl+Z, or the job moved to the background) interrupts the change, which
    // is made once the program is in the foreground again.
    settings_changed = 1;
    if (!change_settings_once_owner(fd, typing_settings)) {
        // A continuation may have taken up typing mode meanwhile.
        change_settings_as_owner(fd, saved_settings);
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
    change_settings_as_owner(terminal_fd, saved_settings);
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
    // Continued in the background (bg), the program shows nothing: the shell's prompt has the
    // screen. The next read of a key stops it until fg, which continues it again.
    if (continued == 0 || !owns_terminal(terminal_fd)) {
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
