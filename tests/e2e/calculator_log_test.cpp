// The calculator's log file against what a directory may hold: a link, a FIFO, a second
// calculator. The log is always a new regular file named ormalith.log, nothing is written
// through the old name, and every completed computation's line is in it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "e2e/calculator_tmux_session.hpp"
#include "support/fake_clock.hpp"

namespace ormalith::testing {
namespace {

using namespace std::chrono_literals;

// The log's first two lines: "Log activated ", the date, " at ", the time; an empty line.
const std::regex log_header(
    "Log activated \\d\\d-\\d\\d-\\d\\d\\d\\d at \\d\\d:\\d\\d:\\d\\d\r\n\r\n");

const std::string converted_line =
    "Common date 03-14-1995  ==>  Hebrew date Adar-II 12, 5755 (Tuesday)\r\n";

void start_at_the_menu(const CalculatorTmuxSession& session) {
    ASSERT_TRUE(session.wait_for("Ormalith 1.03")) << session.screen();
    session.send_keys("x");
    ASSERT_TRUE(session.wait_for("------COMPUTATION MENU------")) << session.screen();
}

void convert_march_14_1995(const CalculatorTmuxSession& session) {
    session.send_keys("3 Enter");
    ASSERT_TRUE(session.wait_for("Enter Gregorian date (mm-dd-yyyy) :")) << session.screen();
    session.type("03141995");
    session.send_keys("Enter");
    ASSERT_TRUE(session.wait_for("(Tuesday)")) << session.screen();
}

// The log of one calculator that converted 03-14-1995 once: header and line, nothing else.
void expect_log_of_one_conversion(const std::string& log) {
    EXPECT_EQ(log.find('\0'), std::string::npos) << "no NUL byte";
    ASSERT_GE(log.size(), converted_line.size()) << log;
    const std::string header = log.substr(0, log.size() - converted_line.size());
    EXPECT_TRUE(std::regex_match(header, log_header)) << log;
    EXPECT_EQ(log.substr(header.size()), converted_line);
}

bool is_regular_file(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CalculatorLog, ALinkInTheLogsPlaceIsReplacedAndItsTargetKeptByteForByte) {
    char pattern[] = "/tmp/ormalith-target-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string target = std::string(pattern) + "/some.conf";
    const std::string target_text = "setting = 1\nother = \"two\"\n";
    std::ofstream(target, std::ios::binary) << target_text;
    {
        CalculatorTmuxSession session([&](const std::string& directory) {
            std::filesystem::create_symlink(target, directory + "/ormalith.log");
        });
        start_at_the_menu(session);
        convert_march_14_1995(session);
        session.send_keys("Escape");
        ASSERT_TRUE(session.wait_for("exit status 0")) << session.screen();
        EXPECT_EQ(file_text(target), target_text);
        EXPECT_TRUE(is_regular_file(session.directory() + "/ormalith.log"));
        expect_log_of_one_conversion(session.file("ormalith.log"));
        // Nothing but the log: no temporary name is left behind.
        std::size_t names = 0;
        for (const auto& entry : std::filesystem::directory_iterator(session.directory())) {
            EXPECT_EQ(entry.path().filename(), "ormalith.log");
            ++names;
        }
        EXPECT_EQ(names, 1u);
    }
    std::filesystem::remove_all(pattern);
}

// A FIFO would block the opening of the log for ever; it is replaced, and a signal ends the
// calculator by that signal.
TEST(CalculatorLog, AFifoInTheLogsPlaceIsReplacedAndTheSignalEndsTheRun) {
    for (const auto& [signal_number, status] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
        CalculatorTmuxSession session([](const std::string& directory) {
            ASSERT_EQ(::mkfifo((directory + "/ormalith.log").c_str(), 0644), 0);
        });
        start_at_the_menu(session);
        EXPECT_TRUE(is_regular_file(session.directory() + "/ormalith.log"));
        const int pid = session.calculator_pid();
        ASSERT_GT(pid, 0);
        ASSERT_EQ(::kill(pid, signal_number), 0);
        ASSERT_TRUE(session.wait_for("exit status " + std::to_string(status), 2s))
            << session.screen();
        EXPECT_EQ(session.screen().find("error 57"), std::string::npos) << session.screen();
        EXPECT_TRUE(std::regex_match(session.file("ormalith.log"), log_header));
    }
}

void expect_refused(const CalculatorTmuxSession& session) {
    EXPECT_EQ(session.row(1), "Program interrupted; Error No.  70");
    EXPECT_NE(session.screen().find("ormalith: permission denied (error 70)"), std::string::npos)
        << session.screen();
    EXPECT_NE(session.screen().find("exit status 1"), std::string::npos) << session.screen();
}

TEST(TwoCalculatorsInOneDirectory, TheSecondStartedIsRefusedAndTheFirstLogsEveryLine) {
    CalculatorTmuxSession first;
    start_at_the_menu(first);
    {
        CalculatorTmuxSession second(first, "");
        ASSERT_TRUE(second.wait_for("Ormalith 1.03")) << second.screen();
        second.send_keys("x");
        ASSERT_TRUE(second.wait_for("exit status 1")) << second.screen();
        expect_refused(second);
    }
    convert_march_14_1995(first);
    first.send_keys("Escape");
    ASSERT_TRUE(first.wait_for("exit status 0")) << first.screen();
    expect_log_of_one_conversion(first.file("ormalith.log"));

    // The lock went with the first: a calculator started now runs.
    CalculatorTmuxSession third(first, "");
    start_at_the_menu(third);
    EXPECT_TRUE(std::regex_match(third.file("ormalith.log"), log_header));
}

TEST(TwoCalculatorsInOneDirectory, StartedAtTheSameMomentOneRunsAndOneIsRefused) {
    // Both panes wait for the same file, and both title screens end on the clock.
    const std::string wait_for_go = "while [ ! -e go ]; do sleep 0.01; done;";
    CalculatorTmuxSession a(nullptr, wait_for_go);
    CalculatorTmuxSession b(a, wait_for_go);
    std::ofstream(a.directory() + "/go") << "";
    const auto refused = [](const CalculatorTmuxSession& s) {
        return s.screen().find("exit status 1") != std::string::npos;
    };
    const auto running = [](const CalculatorTmuxSession& s) {
        return s.screen().find("------COMPUTATION MENU------") != std::string::npos;
    };
    wait_until([&] { return (refused(a) && running(b)) || (refused(b) && running(a)); }, 20s);
    const bool a_runs = running(a);
    const CalculatorTmuxSession& winner = a_runs ? a : b;
    const CalculatorTmuxSession& loser = a_runs ? b : a;
    ASSERT_TRUE(running(winner)) << a.screen() << b.screen();
    ASSERT_TRUE(refused(loser)) << a.screen() << b.screen();
    expect_refused(loser);
    convert_march_14_1995(winner);
    winner.send_keys("Escape");
    ASSERT_TRUE(winner.wait_for("exit status 0")) << winner.screen();
    expect_log_of_one_conversion(a.file("ormalith.log"));
}

// A clock whose every reading is a second later than the one before, started just before
// midnight: the title screen times out on it, and the header's date and time are one moment.
TEST(CalculatorClock, TheHeaderTakesDateAndTimeFromOneReadingAtMidnight) {
    CalculatorTmuxSession session(nullptr,
                                  "TZ=UTC " + fake_clock_prefix("@2026-12-31 23:59:48 i1"));
    ASSERT_TRUE(session.wait_for("------COMPUTATION MENU------")) << session.screen();
    const std::string log = session.file("ormalith.log");
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(
        log, parts,
        std::regex("Log activated (\\d\\d-\\d\\d-\\d{4}) at (\\d\\d):\\d\\d:\\d\\d\r\n\r\n")))
        << log;
    const std::string day_and_hour = parts[1].str() + " " + parts[2].str();
    EXPECT_TRUE(day_and_hour == "12-31-2026 23" || day_and_hour == "01-01-2027 00") << log;
}

// Past the year 9999 the header has the whole date, and Alt+C, whose field cannot hold today,
// beeps and leaves the field empty: nothing shortened is converted or logged.
TEST(CalculatorClock, PastTheYear9999TodayIsNeverShortened) {
    CalculatorTmuxSession session(
        nullptr, "TZ=UTC " + fake_clock_prefix(clock_starting_at("9999-12-31 23:59:59")));
    ASSERT_TRUE(session.wait_for("Ormalith 1.03")) << session.screen();
    std::this_thread::sleep_for(1500ms);  // into the year 10000
    start_at_the_menu(session);
    session.send_keys("3 Enter");
    ASSERT_TRUE(session.wait_for("<Press Alt+C to enter current date>")) << session.screen();
    session.send_keys("M-c");
    session.send_keys("Enter");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(session.row(11), " Enter Gregorian date (mm-dd-yyyy) : _") << session.screen();
    EXPECT_EQ(session.row(14), " <Press Alt+C to enter current date>") << session.screen();
    session.type("03141995");
    session.send_keys("Enter");
    ASSERT_TRUE(session.wait_for("(Tuesday)")) << session.screen();
    const std::string log = session.file("ormalith.log");
    ASSERT_GE(log.size(), converted_line.size()) << log;
    const std::string header = log.substr(0, log.size() - converted_line.size());
    EXPECT_TRUE(
        std::regex_match(header, std::regex("Log activated 01-01-10000 at 00:00:0\\d\r\n\r\n")))
        << log;
    EXPECT_EQ(log.substr(header.size()), converted_line);
}

}  // namespace
}  // namespace ormalith::testing
