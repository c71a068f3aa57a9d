// The date filter on a large file redirected to standard input, which it converts on as many
// threads as it may run on: the same bytes as on one processor, from where standard input
// stands, and the same ways out (a signal, a full disk, a closed pipe).

#include <gtest/gtest.h>

#include <string>

#include "support/run_binary.hpp"
#include "support/temporary_file.hpp"

namespace ormalith::testing {
namespace {

const std::string binary = ORMALITH_BINARY;

// Every kind of line, many times: dates of every form, CR LF and CR line ends, tabs, UTF-8,
// refused lines, lines past 80 and past 255 characters; about 9 MB.
std::string varied_lines() {
    const char* const kinds[] = {
        "Born 03-15-1990 in Boston\r\n",
        "On 03/15/1990 and 12-25-1995 and 02-30-1990\n",
        "\tZo\xC3\xAB\t07/01/5751 13-12-5755\r",
        "03-15-1990, Boston\n",
        "\"03-15-1990, Boston\"\n",
        "Call 555-1234 on 03-15-1990\n",
    };
    const std::string long_line = std::string(300, 'w') + " 4-6-1623\n";
    const std::string wide_line = std::string(70, 'x') + " 1-1-1\r\n";
    std::string text;
    for (int i = 0; text.size() < 9'000'000; ++i) {
        text += kinds[i % 6];
        if (i % 97 == 0) {
            text += long_line;
        }
        if (i % 89 == 0) {
            text += wide_line;
        }
    }
    return text;
}

// The one thread's output: the same input through a pipe.
std::string one_thread_output(const std::string& command, const TemporaryFile& input) {
    return run_shell("cat " + shell_quoted(input.path()) + " | " + binary + " " + command).output;
}

TEST(FilterLargeFile, WritesWhatOneThreadWritesOnOneProcessorOrOnAll) {
    const TemporaryFile input(varied_lines());
    for (const char* command : {"/g", "/hs", "/jxp"}) {
        const std::string expected = one_thread_output(command, input);
        ASSERT_GT(expected.size(), 9'000'000u);
        for (const char* pin : {"", "taskset -c 0 "}) {
            const TemporaryFile output("");
            const auto result =
                run_shell(std::string(pin) + binary + " " + command + " < " +
                          shell_quoted(input.path()) + " > " + shell_quoted(output.path()));
            EXPECT_EQ(result.exit_status, 0) << pin << command << ": " << result.errors;
            EXPECT_TRUE(output.text() == expected) << pin << command << ": the output differs";
        }
    }
}

// Standard input read up to its first line by the shell: the filter starts there, and leaves
// it at the end of the input for what reads on after it.
TEST(FilterLargeFile, BeginsWhereStandardInputStandsAndLeavesItAtTheEnd) {
    const std::string first = "read by the shell 03-15-1990\n";
    const TemporaryFile whole(first + varied_lines());
    const TemporaryFile rest(whole.text().substr(first.size()));
    const auto result = run_shell("{ read skipped; " + binary + " /g; echo after; cat; } < " +
                                  shell_quoted(whole.path()));
    EXPECT_EQ(result.exit_status, 0) << result.errors;
    EXPECT_TRUE(result.output == one_thread_output("/g", rest) + "after\n") << "the output differs";
}

// The run ends at the first empty line, wherever it lies in the file; nothing after it is
// written, and a last line without a line end is converted.
TEST(FilterLargeFile, EndsAtTheFirstEmptyLineOrTheLastLine) {
    const std::string lines = varied_lines();
    for (const std::string& input :
         {lines.substr(0, 4'500'000) + "\nnot converted 03-15-1990\n" + lines,
          lines + "last 12-25-1995"}) {
        const TemporaryFile file(input);
        const auto result = run_shell(binary + " /g < " + shell_quoted(file.path()));
        EXPECT_EQ(result.exit_status, 0) << result.errors;
        EXPECT_TRUE(result.output == one_thread_output("/g", file)) << "the output differs";
    }
}

// A signal in the middle of the run: the output is whole lines of the one thread's output,
// and the program ends by the signal.
TEST(FilterLargeFile, ASignalLeavesWholeLinesOfTheOutput) {
    std::string lines = varied_lines();
    lines = lines + lines + lines + lines;
    const TemporaryFile input(lines);
    const std::string expected = one_thread_output("/g", input);
    for (const char* delay : {"0.005", "0.02"}) {
        const TemporaryFile output("");
        const auto result = run_shell(binary + " /g < " + shell_quoted(input.path()) + " > " +
                                      shell_quoted(output.path()) + " & sleep " + delay +
                                      "; kill -TERM $!; wait $!; echo $?");
        const std::string written = output.text();
        EXPECT_TRUE(expected.starts_with(written)) << "not a prefix after " << delay << " s";
        if (written.size() < expected.size()) {
            EXPECT_EQ(result.output, "143\n") << "ended by the signal";
            EXPECT_TRUE(written.empty() || written.ends_with("\r\n")) << "a line cut short";
        }
    }
}

// A signal while the output waits on a pipe that nobody reads: the program ends at once,
// without waiting for the reader, whichever thread is writing. The shell counts the tenths of
// a second from the kill to the end (the reader sleeps 4 seconds).
TEST(FilterLargeFile, ASignalEndsARunWhoseOutputWaitsOnAFullPipe) {
    std::string lines = varied_lines();
    const TemporaryFile input(lines + lines);
    const auto result = run_shell(
        "{ " + binary + " /g < " + shell_quoted(input.path()) +
        " & pid=$!; sleep 0.3; kill -TERM $pid; start=$(date +%s%N); wait $pid; status=$?; "
        "echo \"status $status tenths $(( ($(date +%s%N) - start) / 100000000 ))\" >&2; } | "
        "sleep 4");
    EXPECT_NE(result.errors.find("status 143 tenths "), std::string::npos) << result.errors;
    const std::size_t at = result.errors.find("tenths ");
    ASSERT_NE(at, std::string::npos) << result.errors;
    EXPECT_LT(std::stoi(result.errors.substr(at + 7)), 20) << "waited for the pipe's reader";
}

TEST(FilterLargeFile, AFullDiskOrAClosedPipeIsReported) {
    const TemporaryFile input(varied_lines());
    const auto full = run_shell(binary + " /g < " + shell_quoted(input.path()) + " > /dev/full");
    EXPECT_EQ(full.exit_status, 1);
    EXPECT_NE(full.errors.find("disk full"), std::string::npos) << full.errors;
    EXPECT_EQ(full.errors.find('\n'), full.errors.size() - 1) << "one line: " << full.errors;

    const auto closed = run_shell("{ " + binary + " /g < " + shell_quoted(input.path()) +
                                  "; echo \"status $?\" >&2; } | head -c 1 >/dev/null");
    EXPECT_NE(closed.errors.find("Broken pipe"), std::string::npos) << closed.errors;
    EXPECT_NE(closed.errors.find("status 1\n"), std::string::npos) << closed.errors;
}

}  // namespace
}  // namespace ormalith::testing
