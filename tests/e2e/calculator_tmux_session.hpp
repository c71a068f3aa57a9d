#pragma once

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/run_binary.hpp"

namespace ormalith::testing {

// The calculator in a detached 80 x 25 tmux session of its own server, started in a scratch
// directory with a UTF-8 locale. After the calculator ends, the pane shows its exit status
// and stays.
class CalculatorTmuxSession {
  public:
    // prepare runs in the scratch directory before the start (to put things in the log's way);
    // before_start is shell text run in the pane right before the calculator (limits, waits).
    explicit CalculatorTmuxSession(const std::function<void(const std::string&)>& prepare = {},
                                   const std::string& before_start = "") {
        char pattern[] = "/tmp/ormalith-tmux-XXXXXX";
        if (::mkdtemp(pattern) != nullptr) {
            directory_ = pattern;
        }
        if (prepare) {
            prepare(directory_);
        }
        start(before_start);
    }

    // A second calculator in the scratch directory of another session, which removes it.
    CalculatorTmuxSession(const CalculatorTmuxSession& sharing, const std::string& before_start)
        : directory_(sharing.directory_), owns_directory_(false) {
        start(before_start);
    }

    ~CalculatorTmuxSession() {
        tmux("kill-server");
        if (owns_directory_) {
            std::filesystem::remove_all(directory_);
        }
    }

    CalculatorTmuxSession(const CalculatorTmuxSession&) = delete;
    CalculatorTmuxSession& operator=(const CalculatorTmuxSession&) = delete;

    BinaryResult tmux(const std::string& arguments) const {
        return run_shell("tmux -u -f /dev/null -L " + socket_ + " " + arguments);
    }

    // tmux key names (Enter, Escape, M-m) or literal text.
    void send_keys(const std::string& keys) const { tmux("send-keys -t calculator " + keys); }
    void type(const std::string& text) const {
        tmux("send-keys -t calculator -l " + shell_quoted(text));
    }

    std::string screen() const { return tmux("capture-pane -p -t calculator").output; }

    // The screen's row (1 to 25), as tmux shows it (trailing blanks removed).
    std::string row(int number) const {
        std::istringstream lines(screen());
        std::string line;
        for (int i = 1; std::getline(lines, line); ++i) {
            if (i == number) {
                return line;
            }
        }
        return "";
    }

    // Polls the screen until it holds the text, for at most the timeout.
    bool wait_for(const std::string& text,
                  std::chrono::seconds timeout = std::chrono::seconds(15)) const {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            if (screen().find(text) != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // The calculator's process: the child of the pane's shell.
    int calculator_pid() const {
        const std::string shell = tmux("display-message -p -t calculator '#{pane_pid}'").output;
        const int shell_pid = std::stoi(shell);
        std::ifstream children("/proc/" + std::to_string(shell_pid) + "/task/" +
                               std::to_string(shell_pid) + "/children");
        int pid = 0;
        children >> pid;
        return pid;
    }

    std::string file(const std::string& name) const {
        std::ifstream in(directory_ + "/" + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    const std::string& directory() const { return directory_; }

  private:
    void start(const std::string& before_start) {
        static int sessions = 0;
        socket_ = "ormalith-test-" + std::to_string(::getpid()) + "-" +
                  std::filesystem::path(directory_).filename().string() + "-" +
                  std::to_string(++sessions);
        const std::string inner = "cd " + shell_quoted(directory_) + " && " + before_start +
                                  " LANG=C.UTF-8 LC_ALL=C.UTF-8 " + shell_quoted(ORMALITH_BINARY) +
                                  " /c; echo \"exit status $?\"; sleep 600";
        tmux("new-session -d -s calculator -x 80 -y 25 " +
             shell_quoted("sh -c " + shell_quoted(inner)));
    }

    std::string directory_;
    bool owns_directory_ = true;
    std::string socket_;
};

}  // namespace ormalith::testing
