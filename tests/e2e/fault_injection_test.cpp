// Faults from outside, end to end: a full device or a closed pipe on standard output, closed
// standard descriptors, a log file that cannot be written, and signals to a running
// calculator or to a filter reading a terminal. Each failure is named in one line on standard
// error with exit status 1, no run hangs, and the terminal and the completed output survive.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/calculator_tmux_session.hpp"
#include "support/fake_clock.hpp"
#include "support/run_binary.hpp"

namespace ormalith::testing {
namespace {

using namespace std::chrono_literals;

const std::string binary = ORMALITH_BINARY;

std::size_t line_count(const std::string& text) {
    std::size_t lines = 0;
    for (char c : text) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines;
}

struct OutputCommand {
    const char* name;
    const char* arguments;
    const char* input;
    const char* local_time;  // for the commands that read the clock
};

// Every command that writes standard output, with input and a clock that give it output.
const OutputCommand output_commands[] = {
    {"today", "", "", "1995-12-25 12:00:00"},
    {"help", "/help", "", ""},
    {"year_list", "/1997", "", ""},
    {"julian_year_list", "/1492j", "", ""},
    {"list_refusal", "/7000", "", ""},
    {"current_year_list", "/y", "", "1997-06-01 12:00:00"},
    {"coming_months_list", "/m", "", "1997-11-20 12:00:00"},
    {"filter", "/g", "Born 03-15-1990 in Boston\n", ""},
    {"filter_long_form", "/hs", "07/01/5751\n", ""},
    {"filter_empty_input", "/j", "", ""},
};

std::string command_line(const OutputCommand& command) {
    std::string line;
    if (*command.local_time != '\0') {
        line = fake_clock_prefix(clock_starting_at(command.local_time));
    }
    return line + binary + " " + command.arguments;
}

TEST(FullDevice, EveryCommandNamesTheFailureInOneLineWithStatusOne) {
    for (const OutputCommand& command : output_commands) {
        const BinaryResult result = run_shell(command_line(command) + " >/dev/full", command.input);
        EXPECT_EQ(result.exit_status, 1) << command.name;
        EXPECT_EQ(line_count(result.errors), 1u) << command.name << ": " << result.errors;
        EXPECT_EQ(result.errors.rfind("ormalith: disk full (error 61)", 0), 0u)
            << command.name << ": " << result.errors;
    }
}

TEST(ClosedStandardOutput, IsAWriteFailureNotSuccess) {
    for (const OutputCommand& command : output_commands) {
        if (*command.local_time != '\0') {
            continue;  // the fake clock's env needs standard output
        }
        const BinaryResult result = run_shell(command_line(command) + " >&-", command.input);
        EXPECT_EQ(result.exit_status, 1) << command.name;
        EXPECT_EQ(line_count(result.errors), 1u) << command.name << ": " << result.errors;
        EXPECT_NE(result.errors.find("(error 57)"), std::string::npos) << result.errors;
    }
}

// A reader that stops after the first line: the program ends without hanging and without a
// storm of messages. Output that fits the pipe may all be written before the reader leaves
// (status 0, nothing on standard error); otherwise the broken pipe is named once, status 1.
TEST(ClosedPipe, EndsTheRunWithAtMostOneLineOnStandardError) {
    for (const OutputCommand& command : output_commands) {
        const BinaryResult result =
            run_shell("{ timeout 20 " + command_line(command) +
                          "; echo \"status $?\" >&2; } | head -1 >/dev/null",
                      command.input);
        const std::size_t status_at = result.errors.rfind("status ");
        ASSERT_NE(status_at, std::string::npos) << command.name;
        const std::string status = result.errors.substr(status_at);
        const std::string messages = result.errors.substr(0, status_at);
        if (status == "status 0\n") {
            EXPECT_EQ(messages, "") << command.name;
        } else {
            EXPECT_EQ(status, "status 1\n") << command.name << " (124 is a hang)";
            EXPECT_EQ(line_count(messages), 1u) << command.name << ": " << messages;
            EXPECT_NE(messages.find("Broken pipe"), std::string::npos) << messages;
        }
    }
    // Output far beyond a pipe's buffer always meets the closed pipe.
    const BinaryResult long_run =
        run_shell("yes 'Born 03-15-1990 in Boston' | head -n 300000 | { timeout 20 " + binary +
                  " /gs; echo \"status $?\" >&2; } | head -1 >/dev/null");
    EXPECT_EQ(line_count(long_run.errors), 2u) << long_run.errors;
    EXPECT_NE(long_run.errors.find("Broken pipe"), std::string::npos) << long_run.errors;
    EXPECT_NE(long_run.errors.find("status 1\n"), std::string::npos) << long_run.errors;
}

TEST(ClosedStandardInput, FailsTheFilterAndLeavesTheOtherCommandsAlone) {
    const BinaryResult filter = run_shell(binary + " /g <&-");
    EXPECT_EQ(filter.exit_status, 1);
    EXPECT_EQ(filter.output, "\r\n");
    EXPECT_EQ(line_count(filter.errors), 1u) << filter.errors;
    EXPECT_NE(filter.errors.find("read from standard input"), std::string::npos) << filter.errors;

    const BinaryResult list = run_shell(binary + " /1997 <&-");
    EXPECT_EQ(list.exit_status, 0);
    EXPECT_EQ(list.output.rfind("Jewish holidays for Common (Gregorian) year 1997 .....\r\n", 0),
              0u);
    EXPECT_EQ(list.errors, "");
}

// A closed standard descriptor is taken by /dev/null, opened the way it is never used, so
// that no file the program opens takes its place; using it fails as before.
TEST(ClosedStandardDescriptors, AreTakenByDevNullOpenedTheOtherWay) {
    // The filter waits on a FIFO that stays open while its descriptors are looked at.
    char pattern[] = "/tmp/ormalith-descriptors-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string fifo = std::string(pattern) + "/input";
    const BinaryResult looked =
        run_shell("mkfifo " + fifo + " && { " + binary + " /g <" + fifo +
                  " >&- 2>&- & pid=$!; exec 3>" + fifo +
                  "; sleep 0.5; "
                  "for fd in 1 2; do printf '%s %s\\n' \"$(readlink /proc/$pid/fd/$fd)\" "
                  "\"$(awk '/^flags/ {print $2}' /proc/$pid/fdinfo/$fd)\"; done; kill $pid; }");
    std::filesystem::remove_all(pattern);
    std::istringstream lines(looked.output);
    for (const char* descriptor : {"1", "2"}) {
        std::string path;
        std::string flags;
        lines >> path >> flags;
        EXPECT_EQ(path, "/dev/null") << descriptor << ": " << looked.output;
        // Octal open flags: the access mode, the lowest two bits, is O_RDONLY.
        ASSERT_FALSE(flags.empty()) << descriptor;
        EXPECT_EQ(std::stoi(flags, nullptr, 8) & 3, 0) << descriptor << ": " << flags;
    }

    // Used, each fails as it did when closed: error 57, status 1.
    const BinaryResult output_closed = run_shell(binary + " /1997 >&-");
    EXPECT_EQ(output_closed.exit_status, 1);
    EXPECT_NE(output_closed.errors.find("(error 57)"), std::string::npos) << output_closed.errors;
    const BinaryResult input_closed = run_shell(binary + " /g <&-");
    EXPECT_EQ(input_closed.exit_status, 1);
    EXPECT_EQ(input_closed.output, "\r\n");
    EXPECT_NE(input_closed.errors.find("read from standard input"), std::string::npos)
        << input_closed.errors;
    // Without standard error the failure still ends in status 1.
    EXPECT_EQ(run_shell(binary + " /1997 >/dev/full 2>&-").exit_status, 1);
}

// A file-size limit makes the write fail with its error (file too large, 61), which goes the
// failure path like a full disk, instead of killing the program by SIGXFSZ.
TEST(FileSizeLimit, IsAWriteFailureWithStatusOne) {
    for (const OutputCommand& command : output_commands) {
        if (*command.local_time != '\0') {
            continue;  // the fake clock's env would meet the limit itself
        }
        const std::string file = "/tmp/ormalith-limit-" + std::to_string(::getpid());
        const BinaryResult result =
            run_shell("ulimit -f 0; " + command_line(command) + " > " + file, command.input);
        std::filesystem::remove(file);
        EXPECT_EQ(result.exit_status, 1) << command.name << " (153 is death by SIGXFSZ)";
        EXPECT_EQ(line_count(result.errors), 1u) << command.name << ": " << result.errors;
        EXPECT_EQ(result.errors.rfind("ormalith: disk full (error 61)", 0), 0u)
            << command.name << ": " << result.errors;
    }
}

TEST(CalculatorWithoutATerminal, RefusesInsteadOfWaitingForKeysForEver) {
    for (const char* input : {"<&-", "</dev/null"}) {
        char pattern[] = "/tmp/ormalith-no-terminal-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        const std::string directory = pattern;
        const BinaryResult result =
            run_shell("cd " + directory + " && timeout 20 " + binary + " /c " + input);
        EXPECT_EQ(result.exit_status, 1) << input << " (124 is a hang)";
        EXPECT_EQ(line_count(result.errors), 1u) << result.errors;
        EXPECT_NE(result.errors.find("reads its keys from a terminal"), std::string::npos)
            << result.errors;
        EXPECT_FALSE(std::filesystem::exists(directory + "/ormalith.log")) << input;
        std::filesystem::remove_all(directory);
    }
}

// Whether the terminal at the path is back in its ordinary line mode with echo.
bool terminal_is_restored(const std::string& tty) {
    const std::string settings = run_shell("stty -a < " + tty).output;
    return settings.find(" icanon") != std::string::npos &&
           settings.find("-icanon") == std::string::npos &&
           settings.find(" echo ") != std::string::npos;
}

void expect_disk_full_ending(const CalculatorTmuxSession& session) {
    ASSERT_TRUE(session.wait_for("exit status 1")) << session.screen();
    EXPECT_EQ(session.row(1), "Program interrupted; Error No.  61");
    EXPECT_NE(session.screen().find("ormalith: disk full (error 61)"), std::string::npos)
        << session.screen();
    EXPECT_EQ(session.screen().find("COMPUTATION"), std::string::npos) << session.screen();
    EXPECT_TRUE(terminal_is_restored(session.pane_tty()));
}

// The log is always a new file (a link to /dev/full would be replaced): the disk is made full
// by a file size limit, whose EFBIG is a full disk too. Without room for the new log's first
// line, the old log keeps its name and its bytes, and no new file is left beside it.
TEST(CalculatorLogOnFullDisk, EndsInErrorSixtyOneWithTheTerminalRestored) {
    CalculatorTmuxSession session(
        [](const std::string& directory) {
            std::ofstream(directory + "/ormalith.log", std::ios::binary) << "old\r\n";
        },
        "ulimit -f 0; trap '' XFSZ;");
    ASSERT_TRUE(session.wait_for("Ormalith 1.03")) << session.screen();
    session.send_keys("x");
    expect_disk_full_ending(session);
    EXPECT_EQ(session.file("ormalith.log"), "old\r\n");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(session.directory())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"ormalith.log"});
}

// The calculator's log line for Gregorian 03-14-1995, in the pieces it is written in.
const std::string conversion_pieces[] = {"Common date 03-14-1995  ==>  ",
                                         "Hebrew date Adar-II 12, 5755", " (Tuesday)\r\n"};
const std::string logged_conversion =
    conversion_pieces[0] + conversion_pieces[1] + conversion_pieces[2];

// The disk fills up after some computations: the log holds the header and the lines that fit,
// and of the line that did not, only the pieces that fit whole.
TEST(CalculatorLogOnFullDisk, FillingUpLeavesNoPieceCut) {
    CalculatorTmuxSession session(nullptr, "ulimit -f 1; trap '' XFSZ;");
    ASSERT_TRUE(session.wait_for("Ormalith 1.03")) << session.screen();
    session.send_keys("x");
    ASSERT_TRUE(session.wait_for("------COMPUTATION MENU------")) << session.screen();
    // A limit of one block holds six lines or more; the conversions go on until it is met.
    for (int conversion = 0; conversion < 20; ++conversion) {
        session.send_keys("3 Enter");
        ASSERT_TRUE(session.wait_for("Enter Gregorian date (mm-dd-yyyy) :")) << session.screen();
        session.type("03141995");
        session.send_keys("Enter");
        wait_until([&] {
            const std::string screen = session.screen();
            return screen.find("(Tuesday)") != std::string::npos ||
                   screen.find("exit status 1") != std::string::npos;
        });
        if (session.screen().find("exit status 1") != std::string::npos) {
            break;
        }
        session.send_keys("Enter");
        ASSERT_TRUE(session.wait_for("------COMPUTATION MENU------")) << session.screen();
    }
    expect_disk_full_ending(session);

    const std::string log = session.file("ormalith.log");
    const std::size_t header_end = log.find("\r\n\r\n");
    ASSERT_NE(header_end, std::string::npos) << log;
    std::string lines = log.substr(header_end + 4);
    ASSERT_GE(lines.size(), 6 * logged_conversion.size()) << log;
    while (lines.rfind(logged_conversion, 0) == 0) {
        lines.erase(0, logged_conversion.size());
    }
    const std::string pieces_that_fit[] = {"", conversion_pieces[0],
                                           conversion_pieces[0] + conversion_pieces[1]};
    EXPECT_NE(std::find(std::begin(pieces_that_fit), std::end(pieces_that_fit), lines),
              std::end(pieces_that_fit))
        << "the log ends inside a piece: " << log;
}

TEST(CalculatorSignals, TerminationAndHangUpRestoreTheTerminalAndKeepTheLog) {
    for (const auto& [signal_number, status] : {std::pair{SIGTERM, 143}, std::pair{SIGHUP, 129}}) {
        CalculatorTmuxSession session;
        ASSERT_TRUE(session.wait_for("Ormalith 1.03")) << session.screen();
        session.send_keys("x");
        ASSERT_TRUE(session.wait_for("------COMPUTATION MENU------")) << session.screen();
        session.send_keys("3 Enter");
        ASSERT_TRUE(session.wait_for("Enter Gregorian date (mm-dd-yyyy) :")) << session.screen();
        session.type("03141995");
        session.send_keys("Enter");
        ASSERT_TRUE(session.wait_for("(Tuesday)")) << session.screen();
        // A second computation left half typed.
        session.send_keys("Enter");
        ASSERT_TRUE(session.wait_for("------COMPUTATION MENU------")) << session.screen();
        session.send_keys("5 Enter");
        ASSERT_TRUE(session.wait_for("Enter Julian date")) << session.screen();
        session.type("0302");

        const int pid = session.calculator_pid();
        ASSERT_GT(pid, 0);
        ASSERT_EQ(::kill(pid, signal_number), 0);
        const std::string exit_line = "exit status " + std::to_string(status);
        ASSERT_TRUE(session.wait_for(exit_line)) << session.screen();
        EXPECT_EQ(session.screen().find("COMPUTATION"), std::string::npos) << session.screen();
        EXPECT_TRUE(terminal_is_restored(session.pane_tty())) << signal_number;
        const std::string log = session.file("ormalith.log");
        ASSERT_GE(log.size(), logged_conversion.size()) << log;
        EXPECT_EQ(log.substr(0, 14), "Log activated ");
        EXPECT_EQ(log.substr(log.size() - logged_conversion.size()), logged_conversion) << log;
    }
}

// The filter reading lines typed at a terminal, its output on the terminal or in a file.
class TypedFilter : public TmuxSession {
  public:
    explicit TypedFilter(const std::string& redirection) : TmuxSession("typed") {
        // The inner shell writes its process number and becomes the filter.
        const std::string run_filter =
            "echo $$ > pid; exec " + shell_quoted(binary) + " /g " + redirection;
        start("cd " + shell_quoted(directory()) + " && sh -c " + shell_quoted(run_filter) +
                  "; echo \"exit status $?\"; sleep 600",
              80, 25);
    }
    int pid() const {
        wait_until([&] { return !file("pid").empty(); }, 5s);
        return std::atoi(file("pid").c_str());
    }
    void type_line(const std::string& text) const {
        type(text);
        send_keys("Enter");
    }
};

TEST(TypedFilterSignals, TerminationAndHangUpKeepTheConvertedLines) {
    const std::string converted = "Born 03-15-1990 in Boston  12-18-5750\r\n";
    for (const auto& [signal_number, status] : {std::pair{SIGTERM, 143}, std::pair{SIGHUP, 129}}) {
        // Output on the terminal: the program edits the line itself and must give the terminal
        // back; the converted line stays on the screen.
        {
            TypedFilter filter("");
            const int pid = filter.pid();
            ASSERT_GT(pid, 0);
            filter.type_line("Born 03-15-1990 in Boston");
            ASSERT_TRUE(filter.wait_for("Born 03-15-1990 in Boston  12-18-5750"))
                << filter.screen();
            filter.type("07-0");
            ASSERT_EQ(::kill(pid, signal_number), 0);
            ASSERT_TRUE(filter.wait_for("exit status " + std::to_string(status)))
                << filter.screen();
            EXPECT_TRUE(terminal_is_restored(filter.pane_tty())) << signal_number;
            EXPECT_NE(filter.screen().find("Born 03-15-1990 in Boston  12-18-5750"),
                      std::string::npos);
        }
        // Output in a file: every completed line is in it, not lost in a buffer.
        {
            TypedFilter filter("> out.txt");
            const int pid = filter.pid();
            ASSERT_GT(pid, 0);
            filter.type_line("Born 03-15-1990 in Boston");
            wait_until([&] { return filter.file("out.txt") == converted; }, 5s);
            filter.type("07-0");
            ASSERT_EQ(::kill(pid, signal_number), 0);
            ASSERT_TRUE(filter.wait_for("exit status " + std::to_string(status)))
                << filter.screen();
            EXPECT_EQ(filter.file("out.txt"), converted) << signal_number;
            EXPECT_TRUE(terminal_is_restored(filter.pane_tty())) << signal_number;
        }
    }
}

}  // namespace
}  // namespace ormalith::testing
