#include "console/system/ending_signals.hpp"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace ormalith {

namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void note_ending_signal(int number) {
    received = number;
}

sigset_t watched_set() {
    sigset_t set;
    sigemptyset(&set);
    for (int number : ending_signal_numbers) {
        sigaddset(&set, number);
    }
    return set;
}

}  // namespace

SignalHandlers::SignalHandlers(std::span<const int> numbers, void (*handler)(int), bool restart,
                               IgnoredSignals ignored) {
    for (int number : numbers) {
        Installed& slot = installed_.at(count_);
        if (sigaction(number, nullptr, &slot.previous) != 0) {
            continue;
        }
        if (ignored == IgnoredSignals::stay_ignored && slot.previous.sa_handler == SIG_IGN) {
            continue;
        }
        slot.number = number;
        install_signal_handler(number, handler, restart);
        ++count_;
    }
}

SignalHandlers::~SignalHandlers() {
    for (std::size_t i = 0; i < count_; ++i) {
        sigaction(installed_[i].number, &installed_[i].previous, nullptr);
    }
}

namespace {

// Forgets the signal an earlier watch noted, before the new watch is installed, and gives the
// signals to watch.
std::span<const int> signals_for_a_new_watch() {
    received = 0;
    return ending_signal_numbers;
}

}  // namespace

// Without restart: a waiting read or write returns at once.
EndingSignalWatch::EndingSignalWatch(IgnoredSignals ignored)
    : handlers_(signals_for_a_new_watch(), note_ending_signal, false, ignored) {}

int ending_signal_received() noexcept {
    return static_cast<int>(received);
}

void throw_if_ending_signal() {
    if (received != 0) {
        throw EndingSignal(static_cast<int>(received));
    }
}

bool input_ready(int fd) noexcept {
    pollfd watched{fd, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&watched, 1, 0);
    } while (ready < 0 && errno == EINTR && received == 0);
    // A failed poll says nothing: the read that follows finds out.
    return ready != 0;
}

void wait_for_input(int fd) {
    const sigset_t watched = watched_set();
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &watched, &previous);
    // The signals are held back from the check until the wait, which lets them in again: one
    // that comes in between ends the wait at once.
    while (received == 0) {
        pollfd waiting{fd, POLLIN, 0};
        const int ready = ::ppoll(&waiting, 1, nullptr, &previous);
        if (ready > 0 || (ready < 0 && errno != EINTR)) {
            break;
        }
    }
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    throw_if_ending_signal();
}

void take_default_action(int number) noexcept {
    signal(number, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, number);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(number);
}

void install_signal_handler(int number, void (*handler)(int), bool restart) noexcept {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = restart ? SA_RESTART : 0;
    sigaction(number, &action, nullptr);
}

void end_by_signal(int number) {
    take_default_action(number);
    // A signal that the system does not let end the program (it cannot happen for these four
    // with their default actions) still ends it, as it would have.
    std::_Exit(128 + number);
}

}  // namespace ormalith
