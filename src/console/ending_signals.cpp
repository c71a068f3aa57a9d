#include "console/ending_signals.hpp"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace ormalith {

namespace {

constexpr int watched_signals[4] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

volatile std::sig_atomic_t received = 0;

extern "C" void note_ending_signal(int number) {
    received = number;
}

sigset_t watched_set() {
    sigset_t set;
    sigemptyset(&set);
    for (int number : watched_signals) {
        sigaddset(&set, number);
    }
    return set;
}

}  // namespace

EndingSignalWatch::EndingSignalWatch() {
    received = 0;
    struct sigaction action {};
    action.sa_handler = note_ending_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a waiting read or write returns
    for (int i = 0; i < 4; ++i) {
        sigaction(watched_signals[i], nullptr, &previous_[i]);
        // A signal ignored by whoever started the program (nohup, a background job) stays so.
        if (previous_[i].sa_handler != SIG_IGN) {
            sigaction(watched_signals[i], &action, nullptr);
        }
    }
}

EndingSignalWatch::~EndingSignalWatch() {
    for (int i = 0; i < 4; ++i) {
        sigaction(watched_signals[i], &previous_[i], nullptr);
    }
}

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

void end_by_signal(int number) {
    signal(number, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, number);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(number);
    // A signal that the system does not let end the program (it cannot happen for these four
    // with their default actions) still ends it, as it would have.
    std::_Exit(128 + number);
}

}  // namespace ormalith
