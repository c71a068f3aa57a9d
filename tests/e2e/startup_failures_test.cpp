// Failures before an activity has any output: memory exhausted at the start, and a clock whose
// local time cannot be held. Each is one line on standard error and exit status 1, never an
// uncaught exception or arbitrary output.
#include <gtest/gtest.h>

#include <string>

#include "support/fake_clock.hpp"
#include "support/run_binary.hpp"

namespace ormalith::testing {
namespace {

const std::string binary = ORMALITH_BINARY;

TEST(OutOfMemoryAtTheStart, IsOneLineOnStandardErrorAndStatusOne) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' allocator does not go through the preloaded one";
#endif
    // The output buffer is the program's first large allocation.
    for (const char* arguments : {"/1997", "/g", "/help", "/c"}) {
        const BinaryResult result =
            run_shell("LD_PRELOAD=" + std::string(ORMALITH_REFUSE_LARGE_ALLOCATIONS) + " " +
                          binary + " " + arguments,
                      "03-15-1990\n");
        EXPECT_EQ(result.exit_status, 1) << arguments << " (134 is an uncaught exception)";
        EXPECT_EQ(result.errors, "ormalith: out of memory (error 7): out of memory\n") << arguments;
        EXPECT_EQ(result.output, "") << arguments;
    }
}

// Far beyond the years a 32-bit local time holds (about 2.1 billion years from now).
const std::string beyond_the_local_time = fake_clock_prefix("+67768040000000000");

TEST(ClockBeyondTheLocalTime, IsARunTimeFailureNotArbitraryOutput) {
    for (const char* arguments : {"", "/y", "/m"}) {
        const BinaryResult result = run_shell(beyond_the_local_time + binary + " " + arguments);
        EXPECT_EQ(result.exit_status, 1) << arguments;
        EXPECT_EQ(result.errors,
                  "ormalith: arithmetic overflow (error 6): the system clock's local time is out "
                  "of range\n")
            << arguments;
        EXPECT_EQ(result.output, "") << arguments;
    }
    // Commands that do not read the clock are not affected.
    const BinaryResult list = run_shell(beyond_the_local_time + binary + " /1997");
    EXPECT_EQ(list.exit_status, 0);
    EXPECT_EQ(list.output.rfind("Jewish holidays for Common (Gregorian) year 1997", 0), 0u);
}

}  // namespace
}  // namespace ormalith::testing
