// The filter typed at a real terminal (tmux): the converted date appears on the line of the
// typed one, the keys edit the line with the terminal's own moves in a window of any width,
// and the terminal's settings come back on every way out: Ctrl+D, Ctrl+C, Ctrl+\, SIGTERM, a
// failed write. Each scenario runs in the set-up that shows its fault: the TERM, the window
// size and the locale, the keys or the signal, the screen and the terminal's settings (stty
// -g, read from outside) before and after, and the exit status.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/process_status.hpp"
#include "support/run_binary.hpp"
#include "support/tmux_session.hpp"

namespace {

using ormalith::testing::run_shell;
using ormalith::testing::shell_quoted;

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

struct TerminalSetUp {
    const char* term = "xterm-256color";  // null: TERM unset
    int columns = 80;
    int rows = 25;
    const char* lang = "C.UTF-8";
    const char* shell = "sh";
};

// A shell (dash by default, which leaves the terminal's settings alone at its prompt and has
// job control) in a tmux pane of its own server, in a scratch directory.
class TmuxSession : public ormalith::testing::TmuxSession {
  public:
    explicit TmuxSession(const TerminalSetUp& set_up = {})
        : ormalith::testing::TmuxSession("filter") {
        std::string environment = set_up.term != nullptr ? "env TERM=" + std::string(set_up.term)
                                                         : std::string("env -u TERM");
        environment += " PS1='$ ' LANG=" + std::string(set_up.lang) + " LC_ALL=" + set_up.lang;
        start("exec " + environment + " " + set_up.shell, set_up.columns, set_up.rows);
        tty_ = pane_tty();
    }

    void key(const std::string& name) const { send_keys(name); }

    // Esc after the text typed so far: once the text is shown, Esc, and then a wait until the
    // program has taken it (the text cleared, or the cursor on a new row where the terminal
    // cannot move back), so that the keys after it are not read as an escape sequence.
    void escape_after(const std::string& typed) const {
        const auto shown = [&] { return screen().find(typed) != std::string::npos; };
        EXPECT_TRUE(ormalith::testing::wait_until(shown)) << screen();
        const int row = cursor_row();
        key("Escape");
        EXPECT_TRUE(ormalith::testing::wait_until([&] { return !shown() || cursor_row() != row; }))
            << screen();
    }

    // The shell waits at its prompt, on the screen's last row that is not empty.
    bool at_prompt() const {
        const std::vector<std::string> shown = rows();
        for (auto row = shown.rbegin(); row != shown.rend(); ++row) {
            if (!row->empty()) {
                return *row == "$";
            }
        }
        return false;
    }

    // The pane terminal's settings, as stty reads them from outside.
    std::string settings() const { return trimmed(run_shell("stty -g < " + tty_).output); }

    // The bytes the programs write to the terminal from now on, into the file.
    void record_output(const std::string& name) const {
        tmux("pipe-pane -t filter -o " + shell_quoted("cat > " + directory() + "/" + name));
    }
    void stop_recording() const { tmux("pipe-pane -t filter"); }

  private:
    std::string tty_;
};

bool eventually(const std::function<bool()>& condition) {
    return ormalith::testing::wait_until(condition, std::chrono::seconds(10));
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
    session.escape_after("garbage");
    session.type("03-15-1990");
    session.key("Enter");
    EXPECT_TRUE(eventually([&] { return session.shows_row("03-15-1990  12-18-5750"); }))
        << session.screen();
    EXPECT_EQ(session.screen().find("garbage"), std::string::npos) << session.screen();
    session.key("C-d");
    ASSERT_TRUE(eventually([&] { return session.settings() == cooked; })) << session.screen();
    // The shell's prompt first: typed ahead of it, the command would share its row.
    ASSERT_TRUE(eventually([&] { return session.shows_row("$"); })) << session.screen();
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

// One fault's scenario: the set-up, the command line typed at the shell (the binary in place
// of {}), the keys, and what must then be seen.
struct TypedScenario {
    const char* name;
    TerminalSetUp set_up;
    const char* command;
    // Types the keys and checks the screen while the filter runs; ends the filter.
    std::function<void(const TmuxSession&)> keys;
    int status;
    // Checks after the end: the screen, the files.
    std::function<void(const TmuxSession&)> after = {};
};

void PrintTo(const TypedScenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

std::string command_line(const char* command) {
    std::string line = command;
    line.replace(line.find("{}"), 2, ORMALITH_BINARY);
    return line;
}

void expect_row(const TmuxSession& session, const std::string& row) {
    EXPECT_TRUE(eventually([&] { return session.shows_row(row); }))
        << "no row \"" << row << "\" in\n"
        << session.screen();
}

// Whether a row holds the text; the rows of the typed line hold nothing else.
bool shows_text(const TmuxSession& session, const std::string& text) {
    return session.screen().find(text) != std::string::npos;
}

const std::string converted_boston = "Born 03-15-1990 in Boston  12-18-5750";

std::vector<TypedScenario> typed_scenarios() {
    return {
        // 118 + 10 characters wrap at 120; ten Backspaces go back over the wrap into the first
        // row, and typing goes on there.
        {"backspace_across_the_wrap_of_a_120_column_window",
         {"xterm-256color", 120, 40, "C.UTF-8"},
         "{} /g",
         [](const TmuxSession& s) {
             s.type(std::string(118, 'x') + "03-15-1990");
             expect_row(s, "-15-1990");
             for (int i = 0; i < 10; ++i) {
                 s.key("BSpace");
             }
             expect_row(s, std::string(118, 'x'));
             s.type(" 03-15-1990");
             s.key("Enter");
             expect_row(s, std::string(118, 'x') + " 0");
             expect_row(s, "3-15-1990  12-18-5750");
             // Esc over three rows of an 80-column model, two of this window: the line before
             // stays.
             s.type(std::string(250, 'y'));
             expect_row(s, std::string(10, 'y'));
             s.key("Escape");
             EXPECT_TRUE(eventually([&] { return !shows_text(s, "yyy"); })) << s.screen();
             s.type("12-25-1995");
             s.key("Enter");
             expect_row(s, "12-25-1995  10-02-5756");
             expect_row(s, "3-15-1990  12-18-5750");
             s.key("C-d");
         },
         0},
        // The window grows under a line of two rows: the line is one row now, and Backspace
        // works on it there. Its 81 columns leave no room before column 80 for the date.
        {"resize_while_typing",
         {"xterm-256color", 80, 24, "C.UTF-8"},
         "{} /g",
         [](const TmuxSession& s) {
             s.type(std::string(100, 'z'));
             expect_row(s, std::string(20, 'z'));
             s.tmux("resize-window -t filter -x 120 -y 40");
             expect_row(s, std::string(100, 'z'));
             for (int i = 0; i < 30; ++i) {
                 s.key("BSpace");
             }
             expect_row(s, std::string(70, 'z'));
             s.type(" 03-15-1990");
             s.key("Enter");
             expect_row(s, std::string(70, 'z') + " 03-15-1990");
             expect_row(s, "  12-18-5750");
             s.key("C-d");
         },
         0},
        // Ctrl+Z, then fg: the line typed so far is shown again and typing goes on.
        {"stop_and_continue",
         {"screen", 80, 24, "C.UTF-8"},
         "{} /g",
         [](const TmuxSession& s) {
             s.type("Born 03-15");
             expect_row(s, "Born 03-15");
             s.key("C-z");
             EXPECT_TRUE(eventually([&] { return shows_text(s, "Stopped"); })) << s.screen();
             EXPECT_TRUE(eventually([&] { return s.at_prompt(); })) << s.screen();
             s.type("fg");
             s.key("Enter");
             expect_row(s, "Born 03-15");
             s.type("-1990 in Boston");
             s.key("Enter");
             expect_row(s, converted_boston);
             s.key("C-d");
         },
         0},
        // Backspace over an emoji and an East Asian wide character leaves nothing behind.
        {"backspace_over_wide_characters",
         {"xterm-256color", 80, 24, "C.UTF-8"},
         "{} /g",
         [](const TmuxSession& s) {
             s.type("Born \xF0\x9F\x98\x80\xE6\x97\xA5");
             EXPECT_TRUE(eventually([&] { return shows_text(s, "\xE6\x97\xA5"); })) << s.screen();
             s.key("BSpace");
             s.key("BSpace");
             s.type("03-15-1990 in Boston");
             s.key("Enter");
             expect_row(s, converted_boston);
             s.key("C-d");
         },
         0},
        // No moves (TERM=dumb, TERM unset): no escape sequence at all, an edit shows the line
        // anew on the next row.
        {"dumb_terminal",
         {"dumb", 80, 24, "C"},
         "{} /g",
         [](const TmuxSession& s) {
             s.record_output("echo.bytes");
             s.type("Born 03-15-1990 in Bostonn");
             s.key("BSpace");
             s.key("Left");
             s.key("Enter");
             expect_row(s, "Born 03-15-1990 in Bostonn");
             expect_row(s, converted_boston);
             s.stop_recording();
             s.key("C-d");
         },
         0,
         [](const TmuxSession& s) {
             const std::string echo = s.file("echo.bytes");
             EXPECT_NE(echo.find("Born 03-15-1990 in Bostonn"), std::string::npos) << echo;
             EXPECT_EQ(echo.find('\x1b'), std::string::npos) << echo;
         }},
        {"terminal_unset",
         {nullptr, 80, 24, "C.UTF-8"},
         "{} /g",
         [](const TmuxSession& s) {
             s.record_output("echo.bytes");
             s.type("garbage");
             s.escape_after("garbage");
             s.type("Born 03-15-1990 in Boston");
             s.key("Enter");
             expect_row(s, "garbage");
             expect_row(s, converted_boston);
             s.stop_recording();
             s.key("C-d");
         },
         0,
         [](const TmuxSession& s) {
             EXPECT_EQ(s.file("echo.bytes").find('\x1b'), std::string::npos);
         }},
        // vt100's moves carry padding delays; written as they stand they would show as "$<2>".
        {"vt100_across_the_wrap",
         {"vt100", 80, 24, "C"},
         "{} /g",
         [](const TmuxSession& s) {
             s.type(std::string(85, 'v'));
             expect_row(s, "vvvvv");
             for (int i = 0; i < 6; ++i) {
                 s.key("BSpace");
             }
             expect_row(s, std::string(79, 'v'));
             s.type("03-15-1990");
             s.key("Enter");
             expect_row(s, std::string(79, 'v') + "0");
             expect_row(s, "3-15-1990  12-18-5750");
             EXPECT_FALSE(shows_text(s, "$<")) << s.screen();
             s.key("C-d");
         },
         0},
        {"linux_console_esc_across_the_wrap",
         {"linux", 80, 24, "C"},
         "{} /g",
         [](const TmuxSession& s) {
             s.type(std::string(170, 'w'));
             expect_row(s, std::string(10, 'w'));
             s.key("Escape");
             EXPECT_TRUE(eventually([&] { return !shows_text(s, "www"); })) << s.screen();
             s.type("Born 03-15-1990 in Boston");
             s.key("Enter");
             expect_row(s, converted_boston);
             s.key("C-d");
         },
         0},
        // Standard output in a file: the program's own editing still (Esc clears, arrows
        // ignored), the echo on the terminal, and the file gets whole lines.
        {"output_redirected",
         {"xterm-256color", 80, 24, "C.UTF-8"},
         "{} /g > out.txt",
         [](const TmuxSession& s) {
             s.type("garbage");
             s.escape_after("garbage");
             s.type("Born 03-15-1990");
             s.key("Left");
             s.key("Up");
             s.type(" in Boston");
             s.key("Enter");
             expect_row(s, "Born 03-15-1990 in Boston");
             s.type("12-25-1995");
             s.key("Enter");
             expect_row(s, "12-25-1995");
             s.key("C-d");
         },
         0,
         [](const TmuxSession& s) {
             EXPECT_EQ(s.file("out.txt"), converted_boston + "\r\n12-25-1995  10-02-5756\r\n\r\n");
             EXPECT_FALSE(shows_text(s, "garbage")) << s.screen();
         }},
        // 255 characters and a date, typed or pasted as one line: the 256th character begins a
        // line of its own, as in a file, and its date is converted.
        {"long_typed_line",
         {"xterm-256color", 80, 24, "C.UTF-8"},
         "{} /g > out.txt",
         [](const TmuxSession& s) {
             s.type(std::string(255, 'a') + " 03-15-1990");
             s.key("Enter");
             expect_row(s, " 03-15-1990");
             s.key("C-d");
         },
         0,
         [](const TmuxSession& s) {
             EXPECT_EQ(s.file("out.txt"),
                       std::string(255, 'a') + "\r\n\r\n 03-15-1990  12-18-5750\r\n\r\n");
         }},
        {"long_typed_line_on_the_terminal",
         {"xterm-256color", 80, 24, "C.UTF-8"},
         "{} /g",
         [](const TmuxSession& s) {
             s.type(std::string(255, 'a') + "03-15-1990");
             s.key("Enter");
             expect_row(s, "03-15-1990  12-18-5750");
             expect_row(s, std::string(15, 'a'));
             s.key("C-d");
         },
         0},
        // Ctrl+\ ends the program by its signal, with the terminal as it was.
        {"quit_key",
         {"xterm-256color", 80, 24, "C.UTF-8"},
         "ulimit -c 0; {} /g",
         [](const TmuxSession& s) {
             s.type("07-0");
             expect_row(s, "07-0");
             s.key("C-\\\\");
         },
         131},
        // A file-size limit: the write fails with its error, not by SIGXFSZ.
        {"file_size_limit",
         {"xterm-256color", 80, 24, "C.UTF-8"},
         "ulimit -f 0; {} /g > out.txt",
         [](const TmuxSession& s) {
             s.type("Born 03-15-1990 in Boston");
             s.key("Enter");
             EXPECT_TRUE(eventually([&] {
                 return shows_text(s, "ormalith: disk full (error 61)");
             })) << s.screen();
         },
         1},
        // Standard output closed: the typed line's echo goes to the terminal, which must not
        // become standard output; writing the line fails as before.
        {"output_closed",
         {"xterm-256color", 80, 24, "C.UTF-8"},
         "{} /g >&-",
         [](const TmuxSession& s) {
             s.type("Born 03-15-1990 in Boston");
             s.key("Enter");
             EXPECT_TRUE(eventually([&] { return shows_text(s, "(error 57)"); })) << s.screen();
         },
         1,
         [](const TmuxSession& s) { EXPECT_FALSE(shows_text(s, "12-18-5750")) << s.screen(); }},
    };
}

// Started with & and brought to the foreground with fg, the filter types as one started in the
// foreground does: echo, Backspace, Ctrl+D, the same output, the terminal's settings as they
// were. Until fg it waits, stopped, and leaves the settings alone: the shell at its prompt has
// the terminal then (bash's line editor in a mode of its own).
class BackgroundStart : public ::testing::TestWithParam<const char*> {};

TEST_P(BackgroundStart, WaitsStoppedUntilFgAndThenTypesAsInTheForeground) {
    TerminalSetUp set_up;
    set_up.shell = GetParam();
    TmuxSession session(set_up);
    ASSERT_TRUE(eventually([&] { return session.at_prompt(); })) << session.screen();
    const std::string before = session.settings();
    session.type(std::string(ORMALITH_BINARY) + " /hs > out.txt & echo $! > filter.pid");
    session.key("Enter");
    int pid = 0;
    ASSERT_TRUE(eventually([&] {
        pid = std::atoi(session.file("filter.pid").c_str());
        return pid > 0 && ormalith::testing::is_stopped(pid);
    })) << session.screen();
    ASSERT_TRUE(eventually([&] { return session.at_prompt(); })) << session.screen();
    EXPECT_EQ(session.settings(), before);

    session.type("fg");
    session.key("Enter");
    ASSERT_TRUE(eventually([&] { return session.settings() != before; })) << session.screen();
    session.type("d 07/01/5751");
    session.key("BSpace");
    session.type("1");
    session.key("Enter");
    expect_row(session, "d 07/01/5751");
    session.key("C-d");
    ASSERT_TRUE(eventually([&] { return session.settings() == before; })) << session.screen();
    ASSERT_TRUE(eventually([&] { return session.at_prompt(); })) << session.screen();
    session.type("echo status=$?");
    session.key("Enter");
    expect_row(session, "status=0");
    EXPECT_EQ(session.file("out.txt"), "d 07/01/5751  September 20, 1990\r\n\r\n");
}

INSTANTIATE_TEST_SUITE_P(Shells, BackgroundStart, ::testing::Values("dash", "bash --norc"),
                         [](const auto& test_info) {
                             return std::string(test_info.param).substr(0, 4);
                         });

// Where the converted date goes behind a line typed at the terminal: the 80-column rule takes
// the cursor's real column, in display columns, and the window's real width (standing in for 80
// only where it is narrower), so that the date is never split across two rows. Standard output
// in a file gets the same bytes in any window.
struct PlacementCase {
    const char* name;
    int columns;
    std::string typed;               // Enter follows
    std::vector<std::string> shown;  // consecutive rows of the screen, from the typed line's first
    std::string file = "";           // non-empty: standard output goes to out.txt, which gets this
};

void PrintTo(const PlacementCase& placement, std::ostream* out) {
    *out << placement.name;
}

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

const std::string wide = "\xE4\xB8\xAD";       // East Asian wide: two columns
const std::string accented = "e\xCC\x81";      // e and a combining acute accent: one column
const std::string date_typed = " 03-14-1995";  // Gregorian: 13-12-5755 (Adar-II 12)
const std::string converted = "13-12-5755";

std::vector<PlacementCase> placement_cases() {
    const std::string ascii = repeated("x", 85) + date_typed;             // 96 columns
    const std::string short_ascii = repeated("x", 45) + date_typed;       // 56 columns
    const std::string wide_text = "x" + repeated(wide, 30) + date_typed;  // 72 columns
    const std::string combining = repeated(accented, 70) + date_typed;    // 81 columns
    return {
        {"ascii_80", 80, ascii, {repeated("x", 80), "xxxxx" + date_typed + "  " + converted}},
        {"ascii_100", 100, ascii, {ascii, "  " + converted}},
        {"ascii_60", 60, short_ascii, {short_ascii, converted}},
        {"wide_80", 80, wide_text, {wide_text, converted}},
        {"wide_100", 100, wide_text, {wide_text, converted}},
        // The 30th wide character does not fit the row's last column: it starts the next row.
        {"wide_60",
         60,
         wide_text,
         {"x" + repeated(wide, 29), wide + date_typed + "  " + converted}},
        {"combining_80", 80, combining, {repeated(accented, 70) + " 03-14-199", "5  " + converted}},
        {"combining_100", 100, combining, {combining, "  " + converted}},
        {"combining_60",
         60,
         combining,
         {repeated(accented, 60), repeated(accented, 10) + date_typed + "  " + converted}},
        // In a file, characters count, as ever: 151 of them.
        {"combining_100_to_a_file",
         100,
         combining,
         {combining},
         combining + "\r\n  " + converted + "\r\n\r\n"},
    };
}

bool shows_rows(const TmuxSession& session, const std::vector<std::string>& wanted) {
    const std::vector<std::string> shown = session.rows();
    for (std::size_t first = 0; first + wanted.size() <= shown.size(); ++first) {
        if (std::equal(wanted.begin(), wanted.end(), shown.begin() + first)) {
            return true;
        }
    }
    return false;
}

class TypedPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(TypedPlacement, KeepsTheConvertedDateOnOneRow) {
    const PlacementCase& placement = GetParam();
    TmuxSession session({"xterm-256color", placement.columns, 24, "C.UTF-8"});
    ASSERT_TRUE(eventually([&] { return session.at_prompt(); })) << session.screen();
    const std::string before = session.settings();
    session.type(std::string(ORMALITH_BINARY) + " /g" +
                 (placement.file.empty() ? "" : " > out.txt"));
    session.key("Enter");
    ASSERT_TRUE(eventually([&] { return session.settings() != before; })) << session.screen();
    session.type(placement.typed);
    session.key("Enter");
    EXPECT_TRUE(eventually([&] { return shows_rows(session, placement.shown); }))
        << session.screen();
    session.key("C-d");
    ASSERT_TRUE(eventually([&] { return session.settings() == before; })) << session.screen();
    if (!placement.file.empty()) {
        EXPECT_EQ(session.file("out.txt"), placement.file);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TypedPlacement, ::testing::ValuesIn(placement_cases()),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

class TypedFilterScenario : public ::testing::TestWithParam<TypedScenario> {};

TEST_P(TypedFilterScenario, ShowsTheLineAndLeavesTheTerminalAsItWas) {
    const TypedScenario& scenario = GetParam();
    TmuxSession session(scenario.set_up);
    ASSERT_TRUE(eventually([&] { return session.at_prompt(); })) << session.screen();
    const std::string before = session.settings();
    session.type(command_line(scenario.command));
    session.key("Enter");
    ASSERT_TRUE(eventually([&] { return session.settings() != before; })) << session.screen();

    scenario.keys(session);

    ASSERT_TRUE(eventually([&] { return session.settings() == before; })) << session.screen();
    ASSERT_TRUE(eventually([&] { return session.at_prompt(); })) << session.screen();
    session.type("echo status=$?");
    session.key("Enter");
    expect_row(session, "status=" + std::to_string(scenario.status));
    if (scenario.after) {
        scenario.after(session);
    }
}

INSTANTIATE_TEST_SUITE_P(Terminals, TypedFilterScenario, ::testing::ValuesIn(typed_scenarios()),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

}  // namespace
