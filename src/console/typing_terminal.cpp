/*
 * Switches a terminal to unechoed typing and back, also around signals that end or stop the
 * program. The constructor saves the settings, installs the handlers and only then switches; the
 * destructor goes the opposite way. The handlers share the saved and typing settings through
 * static storage and touch the terminal only while settings_changed is set. Resizes and
 * continuations merely leave flags, which the reading side collects with the take functions.
 */
#include "console/typing_terminal.hpp"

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
// Set just before the switch and cleared just after the settings are back, so a signal in between
// restores once too often rather than not at all.
volatile std::sig_atomic_t settings_changed = 0;
volatile std::sig_atomic_t window_changed = 0;
volatile std::sig_atomic_t continued = 0;

constexpr std::array<int, 4> ending_signals = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
// Ctrl+Z, the continuation after it, and a resize of the window.
constexpr std::array<int, 3> noted_signals = {SIGTSTP, SIGCONT, SIGWINCH};
// Entry i belongs to signal i of the matching list above; restore_all relies on the same order.
std::array<struct sigaction, ending_signals.size()> previous_ending_actions{};
std::array<struct sigaction, noted_signals.size()> previous_noted_actions{};

// A signal is blocked while its own handler runs. Without this, a raise inside the handler would
// stay pending until the handler returned.
void unblock(int signal_number) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal_number);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// Puts the terminal back first, then raises the signal again under its default action, so that the
// parent process sees the program ended by that signal.
void on_ending_signal(int signal_number) {
    const int saved_errno = errno;
    if (settings_changed != 0) {
        tcsetattr(terminal_fd, TCSANOW, &saved_settings);
        settings_changed = 0;
    }
    if (signal_number == SIGINT || signal_number == SIGQUIT) {
        // The shell's prompt then starts on a line of its own.
        (void)!::write(echo_terminal_fd, "\r\n", 2);
    }
    std::signal(signal_number, SIG_DFL);
    unblock(signal_number);
    std::raise(signal_number);
    errno = saved_errno;
}

// Without SA_RESTART for the noted signals: a read waiting for a key returns, and the echo is
// shown anew before the next key.
void install(int signal_number, void (*handler)(int), struct sigaction* previous,
             bool restart = true) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = restart ? SA_RESTART : 0;
    sigaction(signal_number, &action, previous);
}

void take_up_typing_settings() {
    if (settings_changed != 0) {
        tcsetattr(terminal_fd, TCSANOW, &typing_settings);
    }
}

void on_stop_signal(int);

// Also covers a stop by SIGSTOP, which no handler can catch: the shell may have changed the
// settings meanwhile.
void on_continue_signal(int) {
    const int saved_errno = errno;
    take_up_typing_settings();
    continued = 1;
    errno = saved_errno;
}

void on_window_change(int) {
    window_changed = 1;
}

// Gives the shell its settings, then really stops: the raise returns only once the program is
// continued. The handler must be installed anew afterwards, because the default action was set for
// the stop, and a second Ctrl+Z would otherwise skip the restoring.
void on_stop_signal(int) {
    const int saved_errno = errno;
    if (settings_changed != 0) {
        tcsetattr(terminal_fd, TCSANOW, &saved_settings);
    }
    std::signal(SIGTSTP, SIG_DFL);
    unblock(SIGTSTP);
    std::raise(SIGTSTP);
    // Continued.
    install(SIGTSTP, on_stop_signal, nullptr, false);
    take_up_typing_settings();
    continued = 1;
    errno = saved_errno;
}

void install_all() {
    for (std::size_t i = 0; i < ending_signals.size(); ++i) {
        install(ending_signals[i], on_ending_signal, &previous_ending_actions[i]);
        // A signal that the program was started to ignore stays ignored.
        if (previous_ending_actions[i].sa_handler == SIG_IGN) {
            sigaction(ending_signals[i], &previous_ending_actions[i], nullptr);
        }
    }
    // Same order as noted_signals: stop, continue, resize.
    constexpr std::array<void (*)(int), noted_signals.size()> handlers = {
        on_stop_signal, on_continue_signal, on_window_change};
    for (std::size_t i = 0; i < noted_signals.size(); ++i) {
        install(noted_signals[i], handlers[i], &previous_noted_actions[i], false);
        if (previous_noted_actions[i].sa_handler == SIG_IGN) {
            sigaction(noted_signals[i], &previous_noted_actions[i], nullptr);
        }
    }
}

void restore_all() {
    for (std::size_t i = 0; i < ending_signals.size(); ++i) {
        sigaction(ending_signals[i], &previous_ending_actions[i], nullptr);
    }
    for (std::size_t i = 0; i < noted_signals.size(); ++i) {
        sigaction(noted_signals[i], &previous_noted_actions[i], nullptr);
    }
}

}  // namespace

TypingTerminal::TypingTerminal(int fd, int echo_fd) {
    // Fails when fd is no terminal; the object then stays inactive, with no handler installed.
    if (tcgetattr(fd, &saved_settings) != 0) {
        return;
    }
    terminal_fd = fd;
    echo_terminal_fd = echo_fd;
    typing_settings = saved_settings;
    // Without ICANON bytes arrive before Enter is pressed; without IEXTEN keys such as Ctrl+V
    // reach the editor instead of the terminal driver.
    typing_settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    typing_settings.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR);
    // A read waits for at least one byte, then returns what has arrived without a timer.
    typing_settings.c_cc[VMIN] = 1;
    typing_settings.c_cc[VTIME] = 0;

    install_all();
    settings_changed = 1;
    if (tcsetattr(fd, TCSANOW, &typing_settings) != 0) {
        settings_changed = 0;
        restore_all();
        return;
    }
    // Drops notes left over from an earlier object.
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
    restore_all();
}

// The flag is cleared before the caller redraws, so a resize during the redraw is noted afresh.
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

// Tries the device behind fd by name, then the controlling terminal. The caller owns the
// descriptor, or gets -1 when neither opens; O_NOCTTY keeps the opening from changing the
// controlling terminal.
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
