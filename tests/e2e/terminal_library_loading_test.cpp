// The terminal libraries are loaded by the calculator alone (and the typed filter's line
// editing): every other command starts without them, and a calculator that cannot load them
// says so in one line and ends with status 1.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/run_binary.hpp"

namespace {

using ormalith::testing::BinaryResult;
using ormalith::testing::run_shell;

const std::string binary = std::string("'") + ORMALITH_BINARY + "'";

// The libraries the dynamic loader opened for the command, as LD_DEBUG=files lists them on
// standard error.
bool loads_a_terminal_library(const BinaryResult& run) {
    return run.errors.find("libncursesw") != std::string::npos ||
           run.errors.find("libtinfo") != std::string::npos;
}

TEST(TerminalLibraries, AreNotLoadedByCommandsThatDrawNoScreen) {
    struct Case {
        const char* command;  // run by /bin/sh, standard input a pipe unless it says otherwise
        const char* output_start;
    };
    const Case cases[] = {
        {"/1997", "Jewish holidays for Common (Gregorian) year 1997 ....."},
        {"/1492j", "Jewish holidays for Julian year 1492 ....."},
        {"/help", ""},
        {"", " Hebrew date is : "},
        {"/g", "Born 03-15-1990  12-18-5750"},
        {"/hs", "Born 03-15-1990"},
        {"/c </dev/null", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const BinaryResult run =
            run_shell("printf 'Born 03-15-1990\\n' | LD_DEBUG=files " + binary + " " + c.command);
        EXPECT_FALSE(loads_a_terminal_library(run)) << run.errors;
        EXPECT_EQ(run.output.rfind(c.output_start, 0), 0u) << run.output;
    }
}

// A terminal for the calculator (script's pseudo-terminal) in a mount namespace where the
// ncurses library file is empty, so that it cannot be loaded.
TEST(TerminalLibraries, ACalculatorThatCannotLoadThemFailsInOneLine) {
    const std::string library =
        run_shell(
            "readlink -f \"$(ldconfig -p | awk '/libncursesw\\.so\\.6 .*x86-64/ "
            "{ print $NF; exit }')\"")
            .output;
    if (library.empty() || run_shell("unshare -m true").exit_status != 0) {
        GTEST_SKIP() << "no mount namespace here (unshare -m needs root): the failure to load "
                        "ncurses is not tried";
    }
    char pattern[] = "/tmp/ormalith-no-curses-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string directory = pattern;
    const std::string library_file = library.substr(0, library.find('\n'));
    const BinaryResult run = run_shell(
        "cd " + directory + " && unshare -m sh -c 'mount --bind /dev/null " + library_file +
        " && timeout 20 script -qec \"" + ORMALITH_BINARY + " /c\" /dev/null' </dev/null");
    EXPECT_EQ(run.exit_status, 1) << run.output << run.errors;
    // The terminal shows standard error's one line, with the loader's reason.
    const std::string expected =
        "ormalith: device I/O error (error 57): the terminal library cannot be loaded: ";
    EXPECT_EQ(run.output.rfind(expected, 0), 0u) << run.output;
    EXPECT_NE(run.output.find("libncursesw.so.6", expected.size()), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
    EXPECT_FALSE(std::filesystem::exists(directory + "/ormalith.log"));
    std::filesystem::remove_all(directory);
}

}  // namespace
