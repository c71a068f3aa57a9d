#pragma once

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "e2e/calculator_tmux_session.hpp"
#include "support/run_binary.hpp"

namespace ormalith::testing {

// How a user's terminal is set up around the calculator.
struct TerminalSetup {
    std::string term = "xterm-256color";  // empty: TERM unset
    int columns = 80;
    int rows = 24;
    std::string lang = "C.UTF-8";
    std::string environment;  // more assignments before the command, e.g. "LINES=5"
    std::string before;       // shell commands before the calculator, e.g. "ulimit -f 0"
    std::string redirection;  // e.g. ">out"
    std::string launcher;     // before the program's name, e.g. "setsid -w"
};

// The calculator started from a shell in a tmux pane of its own server, set up as a user's
// terminal. Before the start the pane shows a marker line, and the shell notes the terminal
// modes (stty -g); after the end it notes them again and the exit status, in files, so that
// nothing more is written to the screen.
class TerminalSetupSession {
  public:
    static constexpr const char* marker = "the shell's screen before the calculator";

    explicit TerminalSetupSession(const TerminalSetup& setup) {
        char pattern[] = "/tmp/ormalith-term-XXXXXX";
        if (::mkdtemp(pattern) != nullptr) {
            directory_ = pattern;
        }
        socket_ = "ormalith-term-" + std::to_string(::getpid()) + "-" +
                  std::filesystem::path(directory_).filename().string();
        const std::string term = setup.term.empty()
                                     ? "unset TERM; "
                                     : "TERM=" + shell_quoted(setup.term) + "; export TERM; ";
        const std::string script =
            // Ctrl+\ goes to the whole foreground group: the shell itself ignores it, so that
            // it stays to note how the calculator ended.
            "trap '' QUIT; cd " + shell_quoted(directory_) + " || exit; " + term + "echo " +
            shell_quoted(marker) + "; stty -g >stty.before; (trap - QUIT; " +
            (setup.before.empty() ? "" : setup.before + "; ") + "LANG=" + setup.lang +
            " LC_ALL=" + setup.lang + " " + setup.environment + " exec " + setup.launcher + " " +
            shell_quoted(ORMALITH_BINARY) + " /c " + setup.redirection +
            ") 2>stderr; echo $? >status.new; stty -g >stty.after; mv status.new status; "
            "exec sleep 600";
        tmux("new-session -d -s term -x " + std::to_string(setup.columns) + " -y " +
             std::to_string(setup.rows) + " " + shell_quoted("sh -c " + shell_quoted(script)));
    }

    ~TerminalSetupSession() {
        tmux("kill-server");
        std::filesystem::remove_all(directory_);
    }

    TerminalSetupSession(const TerminalSetupSession&) = delete;
    TerminalSetupSession& operator=(const TerminalSetupSession&) = delete;

    BinaryResult tmux(const std::string& arguments) const {
        return run_shell("tmux -u -f /dev/null -L " + socket_ + " " + arguments);
    }
    void kill_server() const { tmux("kill-server"); }

    // The bytes, as the terminal would send them.
    void send_bytes(const std::string& bytes) const {
        std::string hex;
        for (unsigned char byte : bytes) {
            static constexpr char digits[] = "0123456789abcdef";
            hex += ' ';
            hex += digits[byte >> 4];
            hex += digits[byte & 15];
        }
        tmux("send-keys -t term -H" + hex);
    }
    void resize(int columns, int rows) const {
        tmux("resize-window -t term -x " + std::to_string(columns) + " -y " + std::to_string(rows));
    }

    std::string screen() const { return tmux("capture-pane -p -t term").output; }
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
    bool alternate_screen_on() const {
        return tmux("display-message -p -t term '#{alternate_on}'").output.substr(0, 1) == "1";
    }

    bool wait_for(const std::string& text,
                  std::chrono::seconds timeout = std::chrono::seconds(15)) const {
        return wait_until([&] { return screen().find(text) != std::string::npos; }, timeout);
    }
    // Waits for the calculator to end; its exit status, or -1 when it did not end in time.
    int wait_for_status(std::chrono::seconds timeout = std::chrono::seconds(15)) const {
        if (!wait_until([&] { return std::filesystem::exists(directory_ + "/status"); }, timeout)) {
            return -1;
        }
        return std::stoi(file("status"));
    }

    template <typename Condition>
    static bool wait_until(Condition condition, std::chrono::milliseconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return condition();
    }

    std::string file(const std::string& name) const {
        std::ifstream in(directory_ + "/" + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    const std::string& directory() const { return directory_; }

    // The calculator's process (the program running in the scratch directory), or 0.
    int calculator_pid() const {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
            const std::string name = entry.path().filename().string();
            if (name.find_first_not_of("0123456789") != std::string::npos) {
                continue;
            }
            std::error_code ignored;
            const auto exe = std::filesystem::read_symlink(entry.path() / "exe", ignored);
            const auto cwd = std::filesystem::read_symlink(entry.path() / "cwd", ignored);
            if (cwd == std::filesystem::path(directory_) &&
                exe == std::filesystem::weakly_canonical(ORMALITH_BINARY, ignored)) {
                return std::stoi(name);
            }
        }
        return 0;
    }

  private:
    std::string directory_;
    std::string socket_;
};

}  // namespace ormalith::testing
