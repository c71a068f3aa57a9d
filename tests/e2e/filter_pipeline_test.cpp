// The filter between pipes: output of what it has read is out while it waits for more input,
// a signal leaves every converted line in the output, and a reader that stops reading never
// holds back the end of a killed filter.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

extern char** environ;

namespace ormalith::testing {
namespace {

using namespace std::chrono_literals;

const std::string first_line = "Born 03-15-1990 in Boston\n";
const std::string first_converted = "Born 03-15-1990 in Boston  12-18-5750\r\n";
const std::string second_line = "07/01/1990 and 12-31-1999\n";
const std::string second_converted = "07/01/1990 and 12-31-1999  04/08/5750  10-22-5760\r\n";

// The filter /g run directly (no shell in between, so that signals reach it), standard input
// and output the given descriptors.
pid_t start_filter(int input, int output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, 0);
    posix_spawn_file_actions_adddup2(&actions, output, 1);
    // Signals come with their default actions, as from a shell.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
        sigaddset(&defaults, number);
    }
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::string binary = ORMALITH_BINARY;
    std::string command = "/g";
    char* arguments[] = {binary.data(), command.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, binary.c_str(), &actions, &attributes, arguments, environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return pid;
}

// Waits for the process to end, at most the timeout; its wait status, or -1 when it is still
// running (it is then killed).
int wait_status_within(pid_t pid, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            return status;
        }
        std::this_thread::sleep_for(10ms);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

// Reads from the descriptor until the text has come, at most the timeout; what came.
std::string read_until(int fd, const std::string& wanted, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::string got;
    while (got.find(wanted) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        pollfd readable{fd, POLLIN, 0};
        if (::poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
}

void write_text(int fd, const std::string& text) {
    ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

struct Pipe {
    int read_end = -1;
    int write_end = -1;
    Pipe() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) == 0) {
            read_end = ends[0];
            write_end = ends[1];
        }
    }
    ~Pipe() {
        close_read();
        close_write();
    }
    void close_read() {
        if (read_end >= 0) {
            ::close(read_end);
        }
        read_end = -1;
    }
    void close_write() {
        if (write_end >= 0) {
            ::close(write_end);
        }
        write_end = -1;
    }
};

TEST(FilterInAPipeline, ShowsEachConvertedLineWhileTheInputStaysOpen) {
    Pipe input;
    Pipe output;
    const pid_t pid = start_filter(input.read_end, output.write_end);
    ASSERT_GT(pid, 0);
    output.close_write();
    // The first line may wait for the program's start; the second is read at once.
    write_text(input.write_end, first_line);
    EXPECT_EQ(read_until(output.read_end, first_converted, 20s), first_converted);
    write_text(input.write_end, second_line);
    EXPECT_EQ(read_until(output.read_end, second_converted, 1s), second_converted);
    input.close_write();
    const int status = wait_status_within(pid, 20s);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read_until(output.read_end, "\r\n", 1s), "\r\n") << "the end of the input";
}

// (echo 03-15-1990; sleep ...) | ormalith /g > out, then a signal: out holds the converted
// lines, and the filter ends by that signal.
TEST(FilterInAPipeline, ASignalLeavesEveryConvertedLineInTheOutputFile) {
    for (int signal_number : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        const std::string out = ::testing::TempDir() + "ormalith-out-" + std::to_string(::getpid());
        const int file = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(file, 0);
        Pipe input;
        const pid_t pid = start_filter(input.read_end, file);
        ASSERT_GT(pid, 0);
        ::close(file);
        write_text(input.write_end, first_line + second_line);
        const auto end = std::chrono::steady_clock::now() + 20s;
        std::string text;
        while (text != first_converted + second_converted &&
               std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(20ms);
            std::ifstream in(out, std::ios::binary);
            std::ostringstream read;
            read << in.rdbuf();
            text = read.str();
        }
        EXPECT_EQ(text, first_converted + second_converted) << "before the signal";
        ASSERT_EQ(::kill(pid, signal_number), 0);
        const int status = wait_status_within(pid, 2s);
        ASSERT_NE(status, -1) << "a hang after signal " << signal_number;
        ASSERT_TRUE(WIFSIGNALED(status)) << signal_number;
        EXPECT_EQ(WTERMSIG(status), signal_number);
        std::ifstream in(out, std::ios::binary);
        std::ostringstream read;
        read << in.rdbuf();
        EXPECT_EQ(read.str(), first_converted + second_converted) << signal_number;
        std::filesystem::remove(out);
    }
}

// A reader that stops reading: the filter waits in a write, and a signal still ends it at once,
// with what the pipe took written.
TEST(FilterInAPipeline, AKillIsNotHeldBackByAPausedReader) {
    std::string many_lines;
    for (int i = 0; i < 20000; ++i) {
        many_lines += first_line;
    }
    const std::string in = ::testing::TempDir() + "ormalith-in-" + std::to_string(::getpid());
    std::ofstream(in, std::ios::binary) << many_lines;
    for (int signal_number : {SIGTERM, SIGINT}) {
        const int input = ::open(in.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(input, 0);
        Pipe output;
        const pid_t pid = start_filter(input, output.write_end);
        ASSERT_GT(pid, 0);
        ::close(input);
        output.close_write();
        // Far more output than a pipe holds: the filter is soon waiting to write.
        std::this_thread::sleep_for(500ms);
        ASSERT_EQ(::kill(pid, signal_number), 0);
        const int status = wait_status_within(pid, 2s);
        ASSERT_NE(status, -1) << "a hang after signal " << signal_number;
        ASSERT_TRUE(WIFSIGNALED(status)) << signal_number;
        EXPECT_EQ(WTERMSIG(status), signal_number);
        const std::string written = read_until(output.read_end, "never", 200ms);
        EXPECT_EQ(written.substr(0, first_converted.size()), first_converted);
    }
    std::filesystem::remove(in);
}

}  // namespace
}  // namespace ormalith::testing
