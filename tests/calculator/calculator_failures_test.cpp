#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "calculator/calculator.hpp"
#include "calculator/calculator_scenario.hpp"
#include "calculator/calculator_session.hpp"
#include "console/output/write_through_file.hpp"
#include "console/screen/key.hpp"
#include "support/string_streams.hpp"

namespace ormalith::testing {
namespace {

const Key enter = key::enter;

// The line is passed with its trailing blank. CalculatorScenario::row() strips trailing blanks, so
// the screen is compared with the trimmed line, 34 of the 35 characters for error 75, while
// standard output must hold all 35 and a CR LF.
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
    // Zero good writes makes the scenario throw while it opens the log, so no ScenarioLog exists
    // and not even the header is written.
    scenario.fail_log_after(0, 75);
    scenario.skip_title().start_item(3);  // never read
    const CalculatorScenario::Outcome outcome = scenario.run();
    EXPECT_EQ(outcome.ending, CalculatorScenario::Ending::failure);
    EXPECT_EQ(outcome.failure_number, 75);
    expect_error_screen(scenario, "Program interrupted; Error No.  75 ");
    // The item's digit and Enter must still be waiting in the script; had the menu come up, it
    // would have consumed them.
    EXPECT_FALSE(scenario.keys().script_done()) << "the menu read no key";
}

TEST(CalculatorFailures, AFullDiskDuringAComputationKeepsTheEarlierLines) {
    CalculatorScenario scenario;
    // The header takes two writes and a conversion three; the second conversion's first write
    // reaches the file, its second fails.
    scenario.fail_log_after(6, 61);
    // The first Enter ends the date field, the second leaves the result so that the menu can take
    // the next item.
    scenario.skip_title().start_item(3).press_each("03141995").press(enter).press(enter);
    scenario.start_item(3).press_each("03151995").press(enter);
    const CalculatorScenario::Outcome outcome = scenario.run();
    EXPECT_EQ(outcome.ending, CalculatorScenario::Ending::failure);
    EXPECT_EQ(outcome.failure_number, 61);
    expect_error_screen(scenario, "Program interrupted; Error No.  61 ");
    // Two header writes, three for the first conversion and one for the second make the six good
    // ones. The log therefore stops after the arrow, with no result and no line end.
    EXPECT_EQ(scenario.log(),
              "Log activated 03-14-1995 at 12:00:00\r\n\r\n"
              "Common date 03-14-1995  ==>  Hebrew date Adar-II 12, 5755 (Tuesday)\r\n"
              "Common date 03-15-1995  ==>  ");
}

// The real log file in a scratch directory.
class LogFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/ormalith-log-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        directory_ = pattern;
        path_ = directory_ + "/ormalith.log";
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    // Opens the file anew on each call, so it sees what has reached the file while the log under
    // test is still open. A missing file reads as empty text.
    std::string read_log() const {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Zero means that the action finished without a failure. An exception of another type passes
    // through and fails the calling test.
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
    WriteThroughFile log(path_, "Log activated\r\n");
    EXPECT_EQ(read_log(), "Log activated\r\n");
    log.write("Common date ");
    EXPECT_EQ(read_log(), "Log activated\r\nCommon date ");
    log.write("03-14-1995\r\n");
    EXPECT_EQ(read_log(), "Log activated\r\nCommon date 03-14-1995\r\n");
}

// The names in the directory, its own entries left out.
std::vector<std::string> names_in(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives its entries in no particular order; sorting makes the result
    // comparable with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Runs the action in a child process whose files cannot grow beyond the size (a write past it
// is short, and the next fails as on a full disk, EFBIG) and returns the child's exit status,
// the action's result (255 for an exception, which must never reach the test's own code in
// the child).
int with_file_size_limit(rlim_t bytes, const std::function<int()>& action) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit room{bytes, bytes};
        ::setrlimit(RLIMIT_FSIZE, &room);
        int result = 255;
        try {
            result = action();
        } catch (...) {
        }
        std::_Exit(result);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int with_full_disk(const std::function<int()>& action) {
    return with_file_size_limit(0, action);
}

// One kind of obstacle: make puts it at path and may use outside, a file that already exists when
// make is called.
struct InTheWay {
    const char* name;
    std::function<void(const std::string& path, const std::string& outside)> make;
};

// Whatever has the log's name is replaced by a new regular file; nothing is opened or written
// through it, and no other file is left in the directory.
TEST_F(LogFileTest, WhateverHasTheNameIsReplacedNeverWrittenThrough) {
    const std::string target_text = "a file of someone else's\n";
    const InTheWay cases[] = {
        {"a link to a file",
         [](const std::string& path, const std::string& outside) {
             std::filesystem::create_symlink(outside, path);
         }},
        {"a link to a missing file",
         [](const std::string& path, const std::string& outside) {
             std::filesystem::remove(outside);
             std::filesystem::create_symlink(outside, path);
         }},
        {"a hard link to a file",
         [](const std::string& path, const std::string& outside) {
             std::filesystem::create_hard_link(outside, path);
         }},
        {"a link to a device",
         [](const std::string& path, const std::string&) {
             std::filesystem::create_symlink("/dev/full", path);
         }},
        {"a FIFO", [](const std::string& path,
                      const std::string&) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"a read-only old log",
         [](const std::string& path, const std::string&) {
             std::ofstream(path) << "an old log";
             ::chmod(path.c_str(), 0444);
         }},
    };
    for (const InTheWay& in_the_way : cases) {
        const std::string outside = directory_ + "-outside";
        std::ofstream(outside, std::ios::binary) << target_text;
        in_the_way.make(path_, outside);
        {
            WriteThroughFile log(path_, "Log activated\r\n");
            struct stat status {};
            ASSERT_EQ(::lstat(path_.c_str(), &status), 0) << in_the_way.name;
            EXPECT_TRUE(S_ISREG(status.st_mode)) << in_the_way.name;
            EXPECT_EQ(status.st_nlink, 1u) << in_the_way.name;
            EXPECT_EQ(read_log(), "Log activated\r\n") << in_the_way.name;
            EXPECT_EQ(names_in(directory_), std::vector<std::string>{"ormalith.log"})
                << in_the_way.name;
        }
        if (std::filesystem::exists(outside)) {
            std::ifstream in(outside, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            EXPECT_EQ(text.str(), target_text) << in_the_way.name;
        } else {
            EXPECT_EQ(std::string(in_the_way.name), "a link to a missing file");
        }
        std::filesystem::remove(outside);
        std::filesystem::remove(path_);
    }
}

TEST_F(LogFileTest, TheNewFileHasModeReadWriteLessTheUmask) {
    for (const auto& [mask, mode] :
         {std::pair{022, 0644}, std::pair{077, 0600}, std::pair{0, 0666}}) {
        const mode_t previous = ::umask(static_cast<mode_t>(mask));
        { WriteThroughFile log(path_, "Log activated\r\n"); }
        ::umask(previous);
        struct stat status {};
        ASSERT_EQ(::stat(path_.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, static_cast<mode_t>(mode)) << "umask " << mask;
    }
}

TEST_F(LogFileTest, FailuresCarryTheirNumbersAndLeaveNoNewFile) {
    // A directory of that name cannot be replaced by a file.
    std::filesystem::create_directory(path_);
    EXPECT_EQ(failure_number_of([&] { WriteThroughFile log(path_, "Log activated\r\n"); }), 75);
    EXPECT_EQ(names_in(directory_), std::vector<std::string>{"ormalith.log"});
    std::filesystem::remove(path_);

    EXPECT_EQ(
        failure_number_of([&] { WriteThroughFile log(directory_ + "/missing/ormalith.log", ""); }),
        76);

    if (::geteuid() != 0) {  // the superuser may write anywhere
        ::chmod(directory_.c_str(), 0555);
        EXPECT_EQ(failure_number_of([&] { WriteThroughFile log(path_, "Log activated\r\n"); }), 70);
        ::chmod(directory_.c_str(), 0755);
        EXPECT_TRUE(names_in(directory_).empty());
    }

    // The disk is full before the first line is whole (none of it fits, or only a part): the
    // old log keeps its name and every byte, and the new file goes.
    for (const rlim_t room : {0, 5}) {
        std::ofstream(path_, std::ios::binary) << "old\r\n";
        EXPECT_EQ(with_file_size_limit(room,
                                       [&] {
                                           return failure_number_of([&] {
                                               WriteThroughFile full(path_, "Log activated\r\n");
                                           });
                                       }),
                  61)
            << room;
        EXPECT_EQ(read_log(), "old\r\n") << room;
        EXPECT_EQ(names_in(directory_), std::vector<std::string>{"ormalith.log"}) << room;
    }
}

// A piece that does not fit is taken back whole: the file ends where the last piece that fit
// ended, and the writes after it still land behind that piece.
TEST_F(LogFileTest, APieceThatDoesNotFitIsTakenBack) {
    const std::string first_line = "Log activated\r\n";  // 15 bytes
    EXPECT_EQ(with_file_size_limit(24,
                                   [&] {
                                       WriteThroughFile log(path_, first_line);
                                       const int too_long = failure_number_of(
                                           [&] { log.write("Common date 03-14-1995  ==>  "); });
                                       log.write("\r\n");
                                       return too_long;
                                   }),
              61);
    EXPECT_EQ(read_log(), first_line + "\r\n");
}

TEST_F(LogFileTest, ASecondLogInTheSameDirectoryIsRefusedAndTouchesNothing) {
    {
        WriteThroughFile first(path_, "Log activated\r\n");
        EXPECT_EQ(failure_number_of([&] { WriteThroughFile second(path_, "Log activated\r\n"); }),
                  70);
        // Nor by another name: the lock is the directory's.
        EXPECT_EQ(failure_number_of([&] {
                      WriteThroughFile other(directory_ + "/other.log", "Log activated\r\n");
                  }),
                  70);
        first.write("Common date\r\n");
        EXPECT_EQ(read_log(), "Log activated\r\nCommon date\r\n");
        EXPECT_EQ(names_in(directory_), std::vector<std::string>{"ormalith.log"});
    }
    // Released with the first log.
    WriteThroughFile next(path_, "Log activated\r\n");
    EXPECT_EQ(read_log(), "Log activated\r\n");
}

TEST_F(LogFileTest, TheCalculatorOnAFullDiskEndsInTheErrorHandler) {
    const int number = with_full_disk([&] {
        ProgramState state;
        InMemoryConsole keys(LocalTime{1995, 3, 14, 12, 0, 0, 43200.0});
        keys.press("x");
        Console console(keys);
        StringSink out_sink;
        StdoutPrinter out(out_sink, true);
        const int failure = failure_number_of([&] {
            run_calculator_session(
                state, console,
                [&](std::string_view first_line) {
                    return std::make_unique<WriteThroughFile>(path_, first_line);
                },
                out);
        });
        const bool shown =
            out_sink.text() == "Program interrupted; Error No.  61 \r\n" &&
            console.screen().row_text(1).substr(0, 35) == "Program interrupted; Error No.  61 ";
        return shown ? failure : 1;
    });
    EXPECT_EQ(number, 61);
}

// A log that keeps each piece apart, as the calculator wrote it (the first line is one).
class PieceRecorder : public ByteSink {
  public:
    explicit PieceRecorder(std::vector<std::string>& pieces) : pieces_(pieces) {}
    void write(std::string_view bytes) override { pieces_.emplace_back(bytes); }
    void flush() override {}

  private:
    std::vector<std::string>& pieces_;
};

// Computations of every kind, an anniversary among them, each result left with Enter; then the
// keys run out. The run's failure number, or 0 when it got to the end of the keys.
int run_computations(const LogFileOpener& open_log_file) {
    InMemoryConsole keys(LocalTime{1995, 3, 14, 12, 0, 0, 43200.0});
    // Each text is pressed key by key, each followed by Enter; Enter alone is an empty text.
    const char* const typed[] = {"x3", "03141995", "",         "1", "07015751",  "",
                                 "5",  "03021995", "",         "7", "B05055755", "5760",
                                 "",   "4",        "12251997", "",  "6",         "10041582",
                                 "",   "2",        "01015760", ""};
    for (const char* text : typed) {
        for (const char* c = text; *c != '\0'; ++c) {
            keys.press(std::string_view(c, 1));
        }
        keys.press(enter);
    }
    ProgramState state;
    Console console(keys);
    StringSink out_sink;
    StdoutPrinter out(out_sink, true);
    try {
        run_calculator_session(state, console, open_log_file, out);
    } catch (const ScriptEnded&) {
        return 0;
    } catch (const RuntimeFailure& failure) {
        return failure.number();
    }
    return -1;  // the keys never quit
}

// Wherever the disk fills up, the log holds exactly the pieces that fit whole: a prefix of the
// log the same keys make on a disk with room, ending where a piece ended.
TEST_F(LogFileTest, ALogCutShortByAFullDiskEndsWhereAPieceEnded) {
    std::vector<std::string> pieces;
    ASSERT_EQ(run_computations([&](std::string_view first_line) {
                  auto log = std::make_unique<PieceRecorder>(pieces);
                  log->write(first_line);
                  return log;
              }),
              0);
    std::string whole_log;
    std::vector<std::size_t> piece_ends = {0};
    for (const std::string& piece : pieces) {
        whole_log += piece;
        piece_ends.push_back(whole_log.size());
    }
    ASSERT_GT(pieces.size(), 20u) << whole_log;

    // The disk full at each end of a piece, a byte before it and a byte after it.
    std::vector<std::size_t> rooms;
    for (const std::size_t end : piece_ends) {
        rooms.insert(rooms.end(), {end == 0 ? 0 : end - 1, end, end + 1});
    }
    for (const std::size_t room : rooms) {
        std::filesystem::remove(path_);
        const int number = with_file_size_limit(room, [&] {
            return run_computations([&](std::string_view first_line) {
                return std::make_unique<WriteThroughFile>(path_, first_line);
            });
        });
        const std::size_t kept =
            *std::prev(std::upper_bound(piece_ends.begin(), piece_ends.end(), room));
        EXPECT_EQ(number, room < whole_log.size() ? 61 : 0) << room;
        EXPECT_EQ(read_log(), whole_log.substr(0, kept)) << "room for " << room << " bytes";
    }
}

}  // namespace
}  // namespace ormalith::testing
