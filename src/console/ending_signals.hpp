#pragma once

#include <csignal>
#include <exception>

namespace ormalith {

// SIGINT, SIGTERM, SIGHUP and SIGQUIT while output may wait in a buffer. While a watch lives,
// these signals only note their arrival (a signal that was ignored stays ignored), a blocking
// read or write that one interrupts returns, and the program ends by the signal itself once it
// has written out what it can.
class EndingSignalWatch {
  public:
    EndingSignalWatch();
    ~EndingSignalWatch();
    EndingSignalWatch(const EndingSignalWatch&) = delete;
    EndingSignalWatch& operator=(const EndingSignalWatch&) = delete;

  private:
    struct sigaction previous_[4] = {};
};

// Raised where the program notices that an ending signal came.
class EndingSignal : public std::exception {
  public:
    explicit EndingSignal(int number) : number_(number) {}
    int number() const noexcept { return number_; }
    const char* what() const noexcept override { return "ended by a signal"; }

  private:
    int number_;
};

// The ending signal that came while a watch lived, or 0.
int ending_signal_received() noexcept;
void throw_if_ending_signal();

// Whether a read of fd would return at once (input, its end, or an error waits there).
bool input_ready(int fd) noexcept;

// Returns when a read of fd would not wait; raises EndingSignal when an ending signal comes
// first (or has come already). No signal can slip in between the check and the wait.
void wait_for_input(int fd);

// Ends the program by the signal's own default action (its exit status, a core dump for
// SIGQUIT where the system keeps them).
[[noreturn]] void end_by_signal(int number);

}  // namespace ormalith
