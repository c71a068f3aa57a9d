#pragma once

// A program in a real terminal for the end-to-end tests: a detached tmux session on a server
// of its own (never the default one), in a scratch directory of its own; keys and bytes sent as
// a terminal would send them, and the screen read back as text.

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/run_binary.hpp"

namespace ormalith::testing {

// Polls the condition until it holds, for at most the timeout; whether it held.
template <typename Condition>
bool wait_until(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

class TmuxSession {
  public:
    // A scratch directory and a server named after name; nothing runs until start.
    explicit TmuxSession(const std::string& name) : name_(name) {
        std::string pattern = "/tmp/ormalith-" + name + "-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) {
            directory_ = pattern;
        }
        socket_ = "ormalith-" + name + "-" + std::to_string(::getpid()) + "-" +
                  std::filesystem::path(directory_).filename().string();
    }
    // Another server in the scratch directory of a session that lives longer and removes it.
    TmuxSession(const TmuxSession& sharing, const std::string& name)
        : name_(name), directory_(sharing.directory_), owns_directory_(false) {
        static int sessions = 0;
        socket_ = sharing.socket_ + "-" + name + "-" + std::to_string(++sessions);
    }
    ~TmuxSession() {
        kill_server();
        // A server that ended on its own (its last window closed) leaves its socket file.
        std::error_code ignored;
        std::filesystem::remove(socket_path(), ignored);
        if (owns_directory_ && !directory_.empty()) {
            std::filesystem::remove_all(directory_);
        }
    }
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // The session, a window of that size running the shell text command (through sh -c).
    void start(const std::string& command, int columns, int rows) const {
        tmux("new-session -d -s " + name_ + " -x " + std::to_string(columns) + " -y " +
             std::to_string(rows) + " -c " + shell_quoted(directory_) + " " +
             shell_quoted("sh -c " + shell_quoted(command)));
    }

    BinaryResult tmux(const std::string& arguments) const {
        return run_shell("tmux -u -f /dev/null -L " + socket_ + " " + arguments);
    }
    void kill_server() const { tmux("kill-server"); }
    // Where tmux keeps the server's socket for -L.
    std::string socket_path() const {
        const char* base = std::getenv("TMUX_TMPDIR");
        return std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/tmux-" +
               std::to_string(::getuid()) + "/" + socket_;
    }

    // tmux key names (Enter, Escape, M-m, C-c) or literal text.
    void send_keys(const std::string& keys) const { tmux("send-keys -t " + name_ + " " + keys); }
    void type(const std::string& text) const {
        tmux("send-keys -t " + name_ + " -l -- " + shell_quoted(text));
    }
    // The bytes, as the terminal would send them.
    void send_bytes(const std::string& bytes) const {
        std::string hex;
        for (unsigned char byte : bytes) {
            static constexpr char digits[] = "0123456789abcdef";
            hex += ' ';
            hex += digits[byte >> 4];
            hex += digits[byte & 15];
        }
        tmux("send-keys -t " + name_ + " -H" + hex);
    }
    void resize(int columns, int rows) const {
        tmux("resize-window -t " + name_ + " -x " + std::to_string(columns) + " -y " +
             std::to_string(rows));
    }

    std::string screen() const { return tmux("capture-pane -p -t " + name_).output; }
    // The rows of the screen, each without its trailing blanks.
    std::vector<std::string> rows() const {
        std::vector<std::string> result;
        std::istringstream lines(screen());
        for (std::string line; std::getline(lines, line);) {
            line.erase(line.find_last_not_of(' ') + 1);
            result.push_back(line);
        }
        return result;
    }
    // The screen's row (from 1) as tmux shows it, without its trailing blanks.
    std::string row(int number) const {
        const std::vector<std::string> shown = rows();
        return number >= 1 && number <= static_cast<int>(shown.size()) ? shown[number - 1] : "";
    }
    bool shows_row(const std::string& wanted) const {
        for (const std::string& shown : rows()) {
            if (shown == wanted) {
                return true;
            }
        }
        return false;
    }
    // Waits until the screen holds the text, for at most the timeout.
    bool wait_for(const std::string& text,
                  std::chrono::milliseconds timeout = std::chrono::seconds(15)) const {
        return wait_until([&] { return screen().find(text) != std::string::npos; }, timeout);
    }

    // The pane's terminal device and its first process (the shell of the command).
    std::string pane_tty() const { return pane_format("#{pane_tty}"); }
    int pane_pid() const { return std::atoi(pane_format("#{pane_pid}").c_str()); }
    // The cursor's row, counted from 0.
    int cursor_row() const { return std::atoi(pane_format("#{cursor_y}").c_str()); }

    std::string file(const std::string& name) const {
        std::ifstream in(directory_ + "/" + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    const std::string& directory() const { return directory_; }
    const std::string& name() const { return name_; }

  private:
    std::string pane_format(const std::string& format) const {
        std::string value = tmux("display-message -p -t " + name_ + " '" + format + "'").output;
        while (!value.empty() && (value.back() == '\n' || value.back() == ' ')) {
            value.pop_back();
        }
        return value;
    }

    std::string name_;
    std::string directory_;
    bool owns_directory_ = true;
    std::string socket_;
};

}  // namespace ormalith::testing
