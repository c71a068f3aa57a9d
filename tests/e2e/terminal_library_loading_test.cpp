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
using ormalith::testing::shell_quoted;

const std::string binary = shell_quoted(ORMALITH_BINARY);

// Whether the dynamic loader's report (LD_DEBUG=files) names a terminal library.
bool names_a_terminal_library(const std::string& report) {
    return report.find("libncursesw") != std::string::npos ||
           report.find("libtinfo") != std::string::npos;
}

TEST(TerminalLibraries, AreNotLoadedByCommandsThatDrawNoScreen) {
    struct Case {
        const char* command;  // standard input is a pipe unless the command says otherwise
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
        EXPECT_FALSE(names_a_terminal_library(run.errors)) << run.errors;
        EXPECT_EQ(run.output.rfind(c.output_start, 0), 0u) << run.output;
    }
}

// The real file of a library the dynamic loader's cache names.
std::string library_file(const std::string& soname) {
    const BinaryResult found = run_shell("readlink -f \"$(ldconfig -p | awk '$1 == \"" + soname +
                                         "\" && /x86-64/ { print $NF; exit }')\"");
    return found.output.substr(0, found.output.find('\n'));
}

// The command run by /bin/sh in a mount namespace where the file reads as empty.
std::string with_file_emptied(const std::string& file, const std::string& command) {
    return "unshare -m sh -c " +
           shell_quoted("mount --bind /dev/null " + shell_quoted(file) + " && " + command);
}

bool files_can_be_emptied() {
    return run_shell("unshare -m sh -c 'mount --bind /dev/null /dev/null' 2>/dev/null")
               .exit_status == 0;
}

// The calculator on a terminal (script's pseudo-terminal, which runs the command with $SHELL:
// /bin/sh, which needs neither library), with one of the libraries unusable.
TEST(TerminalLibraries, ACalculatorThatCannotLoadThemFailsInOneLine) {
    if (!files_can_be_emptied()) {
        GTEST_SKIP() << "no mount namespace here (unshare -m needs root): the failure to load "
                        "ncurses is not tried";
    }
    for (const std::string soname : {"libncursesw.so.6", "libtinfo.so.6"}) {
        SCOPED_TRACE(soname);
        const std::string file = library_file(soname);
        ASSERT_FALSE(file.empty());
        char pattern[] = "/tmp/ormalith-no-curses-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        const std::string directory = pattern;
        const BinaryResult run =
            run_shell("cd " + shell_quoted(directory) + " && " +
                      with_file_emptied(file, "SHELL=/bin/sh timeout 20 script -qec " +
                                                  shell_quoted(binary + " /c") + " /dev/null") +
                      " </dev/null");
        EXPECT_EQ(run.exit_status, 1) << run.output << run.errors;
        // The terminal shows standard error's one line, with the loader's reason.
        const std::string expected =
            "ormalith: device I/O error (error 57): the terminal library cannot be loaded: ";
        EXPECT_EQ(run.output.rfind(expected, 0), 0u) << run.output;
        EXPECT_NE(run.output.find(soname, expected.size()), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
        EXPECT_FALSE(std::filesystem::exists(directory + "/ormalith.log"));
        std::filesystem::remove_all(directory);
    }
}

// Lines typed at a terminal (script's pseudo-terminal): the typed filter's editing reads the
// terminal description, from libtinfo alone.
TEST(TerminalLibraries, TheTypedFilterLoadsTheTerminalDescriptionsAlone) {
    char pattern[] = "/tmp/ormalith-typed-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string directory = pattern;
    const std::string report = directory + "/loader";
    const BinaryResult run =
        run_shell("printf '03-15-1990\\r\\r' | TERM=xterm SHELL=/bin/sh timeout 20 script -qec " +
                  shell_quoted("LD_DEBUG=files LD_DEBUG_OUTPUT=" + shell_quoted(report) + " " +
                               binary + " /g") +
                  " /dev/null");
    EXPECT_EQ(run.exit_status, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("12-18-5750"), std::string::npos) << run.output;
    const std::string loaded = run_shell("cat " + shell_quoted(report) + ".*").output;
    EXPECT_NE(loaded.find("libtinfo.so.6"), std::string::npos) << loaded;
    EXPECT_EQ(loaded.find("libncursesw"), std::string::npos) << loaded;
    std::filesystem::remove_all(directory);
}

// Without the terminal descriptions the typed filter echoes without the terminal's moves.
TEST(TerminalLibraries, TheTypedFilterConvertsWithoutThem) {
    if (!files_can_be_emptied()) {
        GTEST_SKIP() << "no mount namespace here (unshare -m needs root): the typed filter "
                        "without libtinfo is not tried";
    }
    const BinaryResult run =
        run_shell("printf '03-15-1990\\r\\r' | " +
                  with_file_emptied(library_file("libtinfo.so.6"),
                                    "TERM=xterm SHELL=/bin/sh timeout 20 script -qec " +
                                        shell_quoted(binary + " /g") + " /dev/null"));
    EXPECT_EQ(run.exit_status, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("12-18-5750"), std::string::npos) << run.output;
}

}  // namespace
