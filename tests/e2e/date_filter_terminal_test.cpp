// The filter typed at a real terminal (tmux, 80 x 25): the converted date appears on the line
// of the typed one, the keys edit the line, and the terminal's settings come back on every way
// out: Ctrl+D, Ctrl+C and SIGTERM.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/run_binary.hpp"

namespace {

using ormalith::testing::run_shell;

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

class TmuxSession {
  public:
    TmuxSession() : socket_("ormalith-filter-" + std::to_string(::getpid())) {
        tmux("new-session -d -s filter -x 80 -y 25 'env PS1=\"$ \" sh'");
        tty_ = trimmed(tmux("display-message -p -t filter '#{pane_tty}'"));
    }
    ~TmuxSession() { tmux("kill-server"); }

    std::string tmux(const std::string& arguments) const {
        return run_shell("tmux -L " + socket_ + " " + arguments + " 2>&1").output;
    }
    void type(const std::string& text) const { tmux("send-keys -t filter -l '" + text + "'"); }
    void key(const std::string& name) const { tmux("send-keys -t filter " + name); }

    std::vector<std::string> rows() const {
        std::vector<std::string> result;
        std::istringstream screen(tmux("capture-pane -p -t filter"));
        for (std::string row; std::getline(screen, row);) {
            result.push_back(trimmed(row));
        }
        return result;
    }
    bool shows_row(const std::string& wanted) const {
        for (const std::string& row : rows()) {
            if (row == wanted) {
                return true;
            }
        }
        return false;
    }
    std::string screen() const { return tmux("capture-pane -p -t filter"); }

    // The pane terminal's settings, as stty reads them from outside.
    std::string settings() const { return trimmed(run_shell("stty -g < " + tty_).output); }

  private:
    std::string socket_;
    std::string tty_;
};

bool eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 100; ++i) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(DateFilterTerminal, ConvertsTypedLinesInPlaceAndRestoresTheTerminal) {
    TmuxSession session;
    ASSERT_TRUE(eventually([&] { return session.shows_row("$"); })) << session.screen();
    const std::string cooked = session.settings();
    const std::string binary = ORMALITH_BINARY;

    // Typed lines, with Backspace and Esc, then Ctrl+D.
    session.type(binary + " /g");
    session.key("Enter");
    ASSERT_TRUE(eventually([&] { return session.settings() != cooked; })) << session.screen();
    session.type("Born 03-15-1990 in Boston");
    session.key("Enter");
    EXPECT_TRUE(eventually([&] {
        return session.shows_row("Born 03-15-1990 in Boston  12-18-5750");
    })) << session.screen();
    session.type("12-25-1995x");
    session.key("BSpace");
    session.key("Enter");
    EXPECT_TRUE(eventually([&] { return session.shows_row("12-25-1995  10-02-5756"); }))
        << session.screen();
    session.type("garbage");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    session.key("Escape");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    session.type("03-15-1990");
    session.key("Enter");
    EXPECT_TRUE(eventually([&] { return session.shows_row("03-15-1990  12-18-5750"); }))
        << session.screen();
    EXPECT_EQ(session.screen().find("garbage"), std::string::npos) << session.screen();
    session.key("C-d");
    ASSERT_TRUE(eventually([&] { return session.settings() == cooked; })) << session.screen();
    session.type("echo status=$?");
    session.key("Enter");
    EXPECT_TRUE(eventually([&] { return session.shows_row("status=0"); })) << session.screen();

    // Ctrl+C in the middle of a line.
    session.type(binary + " /h");
    session.key("Enter");
    ASSERT_TRUE(eventually([&] { return session.settings() != cooked; })) << session.screen();
    session.type("07/01/57");
    session.key("C-c");
    EXPECT_TRUE(eventually([&] { return session.settings() == cooked; })) << session.screen();

    // SIGTERM from elsewhere.
    const std::string pid_file = "/tmp/ormalith-filter-pid-" + std::to_string(::getpid());
    session.type("sh -c \"echo \\$\\$ > " + pid_file + "; exec " + binary + " /j\"");
    session.key("Enter");
    ASSERT_TRUE(eventually([&] { return session.settings() != cooked; })) << session.screen();
    run_shell("kill -TERM $(cat " + pid_file + "); rm -f " + pid_file);
    EXPECT_TRUE(eventually([&] { return session.settings() == cooked; })) << session.screen();
}

}  // namespace
