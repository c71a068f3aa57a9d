#pragma once

#include <string>
#include <vector>

namespace ormalith::testing {

// A command run with a fake local clock: libfaketime preloaded into it with its FAKETIME
// setting. The faketime wrapper is not used: it keeps a semaphore and a shared-memory file in
// /dev/shm named after its process ID and leaves both behind when it is killed (as the terminal
// tests kill their sessions), and a later wrapper that is given the same process ID then fails
// before it runs anything ("faketime: sem_open: File exists"). On a machine that had run the
// suite often, that failed a test at random now and then.

// The FAKETIME setting of a clock that starts at the local time given ("1995-12-25 12:00:00")
// and runs on from there, as faketime's plain timestamp does.
std::string clock_starting_at(const std::string& local_time);

// env with the preload and the setting ("@2026-12-31 23:59:48 i1", "+67768040000000000": any
// FAKETIME value), to stand before a program and its arguments in an argument vector.
std::vector<std::string> fake_clock_command(const std::string& faketime_setting);

// The same as shell words, ending in a blank, to stand before a command line.
std::string fake_clock_prefix(const std::string& faketime_setting);

}  // namespace ormalith::testing
