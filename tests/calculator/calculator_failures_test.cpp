#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "calculator/calculator.hpp"
#include "calculator/calculator_scenario.hpp"
#include "console/key_text.hpp"
#include "console/write_through_file.hpp"

namespace ormalith::testing {
namespace {

const std::string enter(key::enter);

void expect_error_screen(const CalculatorScenario& scenario, const std::string& line) {
    EXPECT_EQ(scenario.row(1), line.substr(0, line.find_last_not_of(' ') + 1));
    for (int row = 2; row <= 25; ++row) {
        EXPECT_EQ(scenario.row(row), "") << "row " << row;
    }
    EXPECT_EQ(scenario.screen().cell(5, 5).background, 0) << "grey on black";
    EXPECT_EQ(scenario.screen().cell(1, 1).foreground, 7);
    // The same line is left on the restored terminal.
    EXPECT_EQ(scenario.standard_output(), line + "\r\n");
}

TEST(CalculatorFailures, ALogThatCannotBeCreatedStopsBeforeTheMenuReadsAKey) {
    CalculatorScenario scenario;
    scenario.fail_log_after(0, 75);
    scenario.skip_title().start_item(3);  // never read
    const CalculatorScenario::Outcome outcome = scenario.run();
    EXPECT_EQ(outcome.ending, CalculatorScenario::Ending::failure);
    EXPECT_EQ(outcome.failure_number, 75);
    expect_error_screen(scenario, "Program interrupted; Error No.  75 ");
    EXPECT_FALSE(scenario.keys().script_done()) << "the menu read no key";
}

TEST(CalculatorFailures, AFullDiskDuringAComputationKeepsTheEarlierLines) {
    CalculatorScenario scenario;
    // The header takes two writes and a conversion three; the second conversion's first write
    // reaches the file, its second fails.
    scenario.fail_log_after(6, 61);
    scenario.skip_title().start_item(3).press_each("03141995").press(enter).press(enter);
    scenario.start_item(3).press_each("03151995").press(enter);
    const CalculatorScenario::Outcome outcome = scenario.run();
    EXPECT_EQ(outcome.ending, CalculatorScenario::Ending::failure);
    EXPECT_EQ(outcome.failure_number, 61);
    expect_error_screen(scenario, "Program interrupted; Error No.  61 ");
    EXPECT_EQ(scenario.log(),
              "Log activated 03-14-1995 at 12:00:00\r\n\r\n"
              "Common date 03-14-1995  ==>  Hebrew date Adar-II 12, 5755 (Tuesday)\r\n"
              "Common date 03-15-1995  ==>  ");
}

// The real log file in a scratch directory.
class LogFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/ormalith-log-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        directory_ = pattern;
        path_ = directory_ + "/ormalith.log";
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    std::string read_log() const {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    int failure_number_of(const std::function<void()>& action) {
        try {
            action();
        } catch (const RuntimeFailure& failure) {
            return failure.number();
        }
        return 0;
    }

    std::string directory_;
    std::string path_;
};

TEST_F(LogFileTest, EveryPieceIsInTheFileAtOnceAndAnOldLogIsReplaced) {
    {
        std::ofstream old(path_);
        old << "an earlier run's log, longer than the new one\r\n";
    }
    WriteThroughFile log(path_);
    log.write("Common date ");
    EXPECT_EQ(read_log(), "Common date ");
    log.write("03-14-1995\r\n");
    EXPECT_EQ(read_log(), "Common date 03-14-1995\r\n");
}

TEST_F(LogFileTest, FailuresCarryTheirNumbers) {
    std::filesystem::create_directory(path_);
    EXPECT_EQ(failure_number_of([&] { WriteThroughFile log(path_); }), 75);
    std::filesystem::remove(path_);

    std::filesystem::create_symlink("/dev/full", path_);
    WriteThroughFile full(path_);  // the device opens; the disk is full at the first write
    EXPECT_EQ(failure_number_of([&] { full.write("Log activated"); }), 61);
    std::filesystem::remove(path_);

    std::filesystem::create_symlink(directory_ + "/missing/ormalith.log", path_);
    EXPECT_EQ(failure_number_of([&] { WriteThroughFile log(path_); }), 76);
}

TEST_F(LogFileTest, TheCalculatorOnAFullDiskEndsInTheErrorHandler) {
    std::filesystem::create_symlink("/dev/full", path_);
    ProgramState state;
    InMemoryConsole keys(LocalTime{1995, 3, 14, 12, 0, 0, 43200.0});
    keys.press("x");
    Console console(keys);
    StringSink out_sink;
    StdoutPrinter out(out_sink, true);
    const int number = failure_number_of([&] {
        run_calculator_session(
            state, console, [&] { return std::make_unique<WriteThroughFile>(path_); }, out);
    });
    EXPECT_EQ(number, 61);
    EXPECT_EQ(out_sink.text(), "Program interrupted; Error No.  61 \r\n");
    EXPECT_EQ(console.screen().row_text(1).substr(0, 35), "Program interrupted; Error No.  61 ");
}

}  // namespace
}  // namespace ormalith::testing
