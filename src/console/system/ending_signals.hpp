#pragma once

#include <array>
#include <csignal>
#include <cstddef>
#include <exception>
#include <span>

namespace ormalith {

// The signals that end the program: SIGINT, SIGTERM, SIGHUP and SIGQUIT.
inline constexpr std::array<int, 4> ending_signal_numbers = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// What becomes of a signal that whoever started the program ignored (nohup, a background job).
enum class IgnoredSignals { stay_ignored, taken_over };

// A handler for some signals while the object lives; the actions that were there before come
// back with its end. With restart, a read or write that one of the signals interrupts goes on;
// without it, it returns (EINTR).
class SignalHandlers {
  public:
    SignalHandlers(std::span<const int> numbers, void (*handler)(int), bool restart,
                   IgnoredSignals ignored);
    ~SignalHandlers();
    SignalHandlers(const SignalHandlers&) = delete;
    SignalHandlers& operator=(const SignalHandlers&) = delete;

  private:
    struct Installed {
        int number = 0;
        struct sigaction previous {};
    };
    std::array<Installed, 4> installed_{};
    std::size_t count_ = 0;
};

// The ending signals while output may wait in a buffer, or while the calculator waits for a
// key. While a watch lives, these signals only note their arrival, a blocking read or write
// that one interrupts returns, and the program ends by the signal itself once it has written
// out what it can (or given the terminal back).
class EndingSignalWatch {
  public:
    explicit EndingSignalWatch(IgnoredSignals ignored = IgnoredSignals::stay_ignored);

  private:
    SignalHandlers handlers_;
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

// For signal handlers (both are safe there): the signal's default action taken now, with the
// signal unblocked (for Ctrl+Z: the program stops, and goes on here once continued); and a
// handler installed for a signal, with or without restart (see SignalHandlers).
void take_default_action(int number) noexcept;
void install_signal_handler(int number, void (*handler)(int), bool restart) noexcept;

}  // namespace ormalith
