/*
 * Plays scripted key presses against the calculator in a real terminal and checks that the
 * terminal is left the way the shell had it. A Scenario joins a TerminalSetup, a list of Steps and
 * the expected ending; the small functions build those setups and steps so that the table of
 * scenarios reads like a script. The parameterized test runs the steps in order through a
 * TerminalSetupSession, waits for the exit status, and only then compares the log, terminal
 * settings, standard error and screen. A separate test takes the terminal away from the running
 * calculator, which the step list cannot express.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/terminal_setup_session.hpp"
#include "support/process_status.hpp"

namespace ormalith::testing {
namespace {

using namespace std::chrono_literals;

// Kept as a string of its own and joined with +, because a hex escape in a literal takes in every
// hex digit that follows: "\x1b5" would be one oversized character, while esc + "5" is Escape and
// then 5.
const std::string esc = "\x1b";
// Twenty spaces put the title at column 21. Rows are compared whole, so the indentation is part of
// what is tested.
const std::string menu_title = std::string(20, ' ') + "------COMPUTATION MENU------";
// The check mark stands before the chosen item. It is on item 1 when the menu opens, and the
// scenarios that press 3 look for it before item 3 on row 4.
const std::string first_item = std::string(14, ' ') + "\u221A (1) Hebrew date to Gregorian date.";
// The double line under the work area, with the restrictions box's junction at column 40.
std::string double_line() {
    // Built column by column because the characters take three bytes each in UTF-8, so the
    // string's size is 240 and not 80.
    std::string line;
    for (int column = 1; column <= 80; ++column) {
        line += column == 40 ? "\u2564" : "\u2550";
    }
    return line;
}

// One thing done to the running calculator, or one look at its screen.
struct Step {
    // The enumerators belong to Step's scope, so the functions below can carry the same names, and
    // Step::wait_for and wait_for(...) stay distinct.
    enum Kind {
        wait_for,
        bytes,
        row_is,
        resize,
        quit_signal,
        to_foreground,
        killed_in_background,
        log_has,
        log_is
    } kind;
    // Its meaning follows the kind: text to look for, bytes to send, or the exact contents of a
    // row or of the log. Empty for steps that need none.
    std::string text;
    int row = 0;  // row_is: the terminal's row; resize: the new row count;
                  // killed_in_background: 1 when the job is to end without fg
};
// Waits for the text to appear, and the scenario stops if it does not. Put one before sending keys
// that need a certain screen, or they may reach the screen before it.
Step wait_for(std::string text) {
    return {Step::wait_for, std::move(text)};
}
// Sent as one piece, so an escape sequence written in a single step is not split by a pause
// between steps. No Enter is added; scripts write "\r" where they want it.
Step bytes(std::string text) {
    return {Step::bytes, std::move(text)};
}
// The whole row has to match, counted from 1 at the top of the terminal, whereas wait_for takes a
// text that is only part of the screen.
Step row_is(int row, std::string text) {
    return {Step::row_is, std::move(text), row};
}
// Only the height varies; the test keeps the width at 80.
Step resize_to_rows(int rows) {
    return {Step::resize, "", rows};
}
// Byte 0x1C is what the keyboard sends for Ctrl+\. It goes the same way as ordinary bytes, and the
// kind of its own merely names the intent; the signal has to come from the terminal and not from
// the test.
Step control_backslash() {
    return {Step::quit_signal, "\x1c"};
}
// A calculator started in the background: it waits there, stopped, with the terminal as the
// shell has it, until the shell brings it to the foreground.
Step to_foreground() {
    return {Step::to_foreground, ""};
}
// kill %1 on the calculator stopped in the background. A job that has not taken the terminal
// yet ends as any job does: at once where the shell continues it (bash), at fg where it does
// not (dash).
Step killed_in_background(bool ends_at_once) {
    return {Step::killed_in_background, "", ends_at_once ? 1 : 0};
}
// Checked while the calculator may still be running, so it shows that the line reaches the file
// without waiting for the exit.
Step log_has(std::string text) {
    return {Step::log_has, std::move(text)};
}
// The log byte for byte once the calculator has ended.
Step log_is(std::string text) {
    // Its place among the steps does not matter: the loop over the steps passes it by, and a
    // second loop compares the log after the exit status is known.
    return {Step::log_is, std::move(text)};
}

// Past the title screen to the menu.
std::vector<Step> to_the_menu() {
    // Any scenario that goes on from here starts with the menu drawn, since the last step waits
    // for the menu's bottom line of help.
    return {wait_for("Ormalith 1.03"), bytes("x"), wait_for("Esc - quit")};
}

// Lets a scenario write to_the_menu() + std::vector{...}. The left list is taken by value and
// extended, so neither argument is changed. It is found through Step, the element type, which
// lives in this namespace.
std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What the shell's terminal shows once the calculator has ended.
enum class After {
    shell_screen,  // the alternate screen is gone and the shell's screen is back
    cleared,       // no alternate screen: the screen is cleared
};

// Filled by position in the table below, so a new field belongs at the end with a default value;
// put anywhere else it would shift the values of existing scenarios.
struct Scenario {
    const char* name;
    TerminalSetup setup;
    std::vector<Step> steps;
    // The status as the shell reports it: 128 plus the signal's number for a death by a signal, so
    // SIGQUIT, which is 3, gives 131.
    int status;
    After after;
    std::string stderr_has;  // empty: standard error stays empty
    // What the shell writes after the calculator (dash names a death by a signal), or, after
    // an error, the line the calculator leaves on the restored terminal.
    std::string then_shown = "";
};

// GoogleTest finds this by its name and argument type and prints the scenario's name for the
// parameter, in place of a dump of the object's bytes.
void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

// A newline at the end of the screen text adds no extra row, while empty lines in between are
// kept, so index i is terminal row i + 1.
std::vector<std::string> screen_rows(const std::string& screen) {
    std::vector<std::string> rows;
    std::istringstream lines(screen);
    for (std::string line; std::getline(lines, line);) {
        rows.push_back(line);
    }
    return rows;
}

class CalculatorTerminals : public ::testing::TestWithParam<Scenario> {};

// A failed ASSERT leaves the test at once, because later steps would act on the wrong screen. A
// failed EXPECT lets the script go on, so the calculator is still driven to its end and the final
// checks still report.
TEST_P(CalculatorTerminals, LeavesTheTerminalAsItWas) {
    const Scenario& scenario = GetParam();
    TerminalSetupSession session(scenario.setup);
    for (const Step& step : scenario.steps) {
        switch (step.kind) {
            case Step::wait_for:
                ASSERT_TRUE(session.wait_for(step.text)) << step.text << "\n" << session.screen();
                break;
            case Step::bytes:
            case Step::quit_signal:
                session.send_bytes(step.text);
                break;
            case Step::row_is:
                // Polled for up to two seconds, because the calculator redraws some time after the
                // keys are sent and a single look could see the old row.
                EXPECT_TRUE(wait_until([&] { return session.row(step.row) == step.text; }, 2s))
                    << "row " << step.row << "\n"
                    << session.screen();
                break;
            case Step::resize:
                session.resize(80, step.row);
                break;
            case Step::to_foreground:
            // Both kinds first need the job to be stopped in the background. Until then a process
            // number of 0 means that the calculator has not been found yet, and the search is
            // repeated.
            case Step::killed_in_background: {
                int pid = 0;
                ASSERT_TRUE(wait_until([&] {
                    return (pid = session.calculator_pid()) != 0 && is_stopped(pid);
                })) << session.screen();
                // Before fg, the calculator must not have touched anything: the settings equal
                // those saved before the start, the alternate screen is off, and the shell's
                // marker is still on row 1 with nothing under it.
                EXPECT_EQ(session.settings(), session.file("stty.before"));
                EXPECT_FALSE(session.alternate_screen_on());
                EXPECT_EQ(session.row(1), TerminalSetupSession::marker);
                EXPECT_EQ(session.row(2), "");
                if (step.kind == Step::killed_in_background) {
                    ASSERT_TRUE(session.kill_job());
                    // Here row is a flag and not a row number. With 1 the process has to vanish
                    // before fg is sent; with 0 its end is left to show in the exit status after
                    // fg.
                    if (step.row == 1) {
                        EXPECT_TRUE(wait_until([&] { return is_gone(pid); }, 2s))
                            << "still there after kill %1";
                    }
                }
                // Reached after a kill as well. Where the shell leaves the killed job stopped, fg
                // is what continues it and lets the pending signal end it.
                session.bring_to_foreground();
                break;
            }
            case Step::log_has:
                // The log is written by another process, so the file is read again on each try
                // until the text is there.
                EXPECT_TRUE(wait_until(
                    [&] {
                        return session.file("ormalith.log").find(step.text) != std::string::npos;
                    },
                    2s))
                    << session.file("ormalith.log");
                break;
            case Step::log_is:  // once the calculator has ended
                break;
        }
    }
    // Everything after this relies on the calculator having ended: the saved settings, standard
    // error and the log are final only then. Without a matching status the remaining checks are
    // skipped.
    ASSERT_EQ(session.wait_for_status(), scenario.status) << session.screen();
    for (const Step& step : scenario.steps) {
        if (step.kind == Step::log_is) {
            EXPECT_EQ(session.file("ormalith.log"), step.text);
        }
    }
    // Compares what stty reported before and after the run, so a mode left changed, such as echo
    // off, shows up even when the screen looks right.
    EXPECT_EQ(session.file("stty.after"), session.file("stty.before"));
    EXPECT_FALSE(session.alternate_screen_on());
    const std::string error = session.file("stderr");
    if (scenario.stderr_has.empty()) {
        EXPECT_EQ(error, "");
    } else {
        EXPECT_NE(error.find(scenario.stderr_has), std::string::npos) << error;
        // The first newline must also be the last character: "abc\n" has size 4 and its newline at
        // 3. For an empty text both sides are npos and this would hold, so the check before it is
        // the one that catches a missing message.
        EXPECT_EQ(error.find('\n'), error.size() - 1) << "one line: " << error;
    }
    if (scenario.after == After::cleared) {
        EXPECT_TRUE(wait_until(
            [&] {
                const std::vector<std::string> rows = screen_rows(session.screen());
                // Only the first row may hold text, namely then_shown; after SIGQUIT on the Linux
                // console that is "Quit". All the other rows have to be empty.
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    if (rows[i] != (i == 0 ? scenario.then_shown : "")) {
                        return false;
                    }
                }
                return true;
            },
            2s))
            << session.screen();
    } else {
        // With the alternate screen gone, the marker written before the start is back on row 1,
        // and what the shell or the calculator adds comes directly under it on row 2.
        EXPECT_TRUE(wait_until(
            [&] {
                return session.row(1) == TerminalSetupSession::marker &&
                       session.row(2) == scenario.then_shown;
            },
            2s))
            << session.screen();
    }
}

// The scenarios vary the terminal type and height most, so these come first; the locale is UTF-8
// unless a scenario asks for another, as the Linux console does with "C".
TerminalSetup terminal(std::string term, int rows, std::string lang = "C.UTF-8") {
    TerminalSetup setup;
    setup.term = std::move(term);
    setup.rows = rows;
    setup.lang = std::move(lang);
    return setup;
}

// The argument is the shell's command line and may hold options, as in "bash --norc". Terminal
// type, size and locale stay at TerminalSetup's defaults.
TerminalSetup in_the_background_under(std::string shell) {
    TerminalSetup setup;
    setup.background_under = std::move(shell);
    return setup;
}

// Started with & and brought to the foreground with fg: the title, a conversion, its log line.
std::vector<Step> from_the_background() {
    // The job must be seen stopped and then brought forward before the title can appear. The final
    // Esc is sent from the menu, so the run ends with status 0.
    return {to_foreground(),
            wait_for("Ormalith 1.03"),
            bytes("x"),
            wait_for("Esc - quit"),
            bytes("3\r"),
            wait_for("Enter Gregorian date"),
            bytes("03141995\r"),
            wait_for("(Tuesday)"),
            row_is(11, std::string(20, ' ') + "Hebrew date is : Adar-II 12, 5755 (Tuesday)"),
            log_has("\r\nCommon date 03-14-1995  ==>  Hebrew date Adar-II 12, 5755 (Tuesday)\r\n"),
            bytes("\r"),
            wait_for("Esc - quit"),
            bytes(esc)};
}

// Killed while it waits in the background, with a log from an earlier run in place.
TerminalSetup in_the_background_with_a_log_under(std::string shell) {
    TerminalSetup setup = in_the_background_under(std::move(shell));
    // The doubled backslashes leave \r and \n for the shell's printf to turn into CR and LF. The
    // file then holds "old\r\n", which log_is compares afterwards to show that a killed job never
    // replaced the log.
    setup.before = "printf 'old\\r\\n' >ormalith.log";
    return setup;
}

// Sets all three fields, so a before or redirection already in the setup is replaced by an empty
// one unless it is passed again. The environment is written as assignments, such as "LINES=5
// COLUMNS=20".
TerminalSetup with(TerminalSetup setup, std::string environment, std::string before = "",
                   std::string redirection = "") {
    setup.environment = std::move(environment);
    setup.before = std::move(before);
    setup.redirection = std::move(redirection);
    return setup;
}

// The field's contents follow directly, with the cursor shown as an underscore: 12, an ignored key
// and 2 give "12-2_" after this text.
const std::string gregorian_prompt = " Enter Gregorian date (mm-dd-yyyy) : ";

// Row numbers depend on the height: with 24 rows the menu title is on row 1 and the double line on
// 14, with 25 rows they are on 2 and 15. Scenarios with no steps are refusals, which end with
// status 1 by themselves. In the keypad scenario Esc O p to Esc O y are the digits 0 to 9 and Esc
// O m is the minus, so p s m q t m q y y u types 03-14-1995.
INSTANTIATE_TEST_SUITE_P(
    Setups, CalculatorTerminals,
    ::testing::Values(
        Scenario{"default 80 x 24 shows the model from its second row, keys it does not know "
                 "do nothing",
                 terminal("xterm", 24),
                 {wait_for("Ormalith 1.03"), bytes(esc + "[11~"),  // F1 ends the title
                  wait_for("Esc - quit"), row_is(1, menu_title), row_is(2, first_item),
                  row_is(14, double_line()),
                  // Home, End, F12, Ctrl+Left, Alt+X, Alt+5 in the menu
                  bytes(esc + "[1~" + esc + "[4~" + esc + "[24~" + esc + "[1;5D" + esc + "x" + esc +
                        "5"),
                  bytes("3\r"), wait_for("Enter Gregorian date"),
                  bytes("0314" + esc + "[1~" + esc + "x" + "1995"),
                  row_is(10, gregorian_prompt + "03-14-1995_   Press <Ent> to continue..."),
                  bytes("\r"), wait_for("(Tuesday)"),
                  row_is(11, std::string(20, ' ') + "Hebrew date is : Adar-II 12, 5755 (Tuesday)"),
                  bytes(esc + "[2~"),  // Insert on the result screen: back to the menu
                  wait_for("Esc - quit"), bytes(esc)},
                 0,
                 After::shell_screen,
                 ""},
        Scenario{
            "screen: Ctrl+Left, Shift+Up and F1 in a field keep the typed date",
            terminal("screen", 24),
            to_the_menu() + std::vector{bytes("3\r"), wait_for("Enter Gregorian date"), bytes("12"),
                                        wait_for(": 12_"),
                                        bytes(esc + "[1;5D" + esc + "[1;2A" + esc + "OP" + "2"),
                                        row_is(10, gregorian_prompt + "12-2_"), bytes(esc),
                                        wait_for("Esc - quit"), bytes(esc)},
            0, After::shell_screen, ""},
        Scenario{
            "PuTTY and rxvt: Alt with an arrow, Home or F1 (Esc and the key's sequence) "
            "is one unknown key in the menu and in a field",
            terminal("xterm", 24),
            to_the_menu() +
                std::vector{
                    bytes(esc + esc + "[A" + esc + esc + "[1~" + esc + esc + "OA"), bytes("3"),
                    row_is(4, std::string(14, ' ') + "\u221A (3) Gregorian date to Hebrew date."),
                    bytes("\r"), wait_for("Enter Gregorian date"), bytes("12"), wait_for(": 12_"),
                    bytes(esc + esc + "[D" + esc + esc + "[11~" + "2"),
                    row_is(10, gregorian_prompt + "12-2_"), bytes(esc), wait_for("Esc - quit"),
                    bytes(esc)},
            0, After::shell_screen, ""},
        Scenario{
            "PuTTY's keypad in application mode marks an item and types a date",
            terminal("xterm", 24),
            to_the_menu() +
                std::vector{
                    bytes(esc + "Os"),
                    row_is(4, std::string(14, ' ') + "\u221A (3) Gregorian date to Hebrew date."),
                    bytes(esc + "OM"), wait_for("Enter Gregorian date"),
                    bytes(esc + "Op" + esc + "Os" + esc + "Om" + esc + "Oq" + esc + "Ot" + esc +
                          "Om" + esc + "Oq" + esc + "Oy" + esc + "Oy" + esc + "Ou"),
                    row_is(10, gregorian_prompt + "03-14-1995_   Press <Ent> to continue..."),
                    bytes(esc), wait_for("Esc - quit"), bytes(esc)},
            0, After::shell_screen, ""},
        Scenario{"the Linux console in LANG=C: Esc leaves the screen cleared",
                 terminal("linux", 25, "C"), to_the_menu() + std::vector{bytes(esc)}, 0,
                 After::cleared, ""},
        Scenario{"vt100: Esc leaves the screen cleared", terminal("vt100", 24),
                 to_the_menu() + std::vector{bytes(esc)}, 0, After::cleared, ""},
        Scenario{"vt220: an abandoned field and Esc leave the screen cleared",
                 terminal("vt220", 24),
                 to_the_menu() + std::vector{bytes("\r"), wait_for("Enter Hebrew date"), bytes(esc),
                                             wait_for("Esc - quit"), bytes(esc)},
                 0, After::cleared, ""},
        Scenario{"80 x 23 asks for 80 x 24, and Esc on the request leaves",
                 terminal("xterm-256color", 23),
                 {wait_for("Please enlarge the terminal to 80 x 24"), bytes("x\r"),
                  row_is(1, "Please enlarge the terminal to 80 x 24 (it is 80 x 23)."), bytes(esc)},
                 0,
                 After::shell_screen,
                 ""},
        Scenario{"growing to 80 x 24 brings the calculator",
                 terminal("xterm-256color", 20),
                 {wait_for("Please enlarge the terminal to 80 x 24"), resize_to_rows(24),
                  wait_for("Esc - quit"), row_is(1, menu_title), bytes(esc)},
                 0,
                 After::shell_screen,
                 ""},
        Scenario{"stale LINES and COLUMNS from the environment do not count",
                 with(terminal("xterm-256color", 24), "LINES=5 COLUMNS=20"),
                 to_the_menu() +
                     std::vector{row_is(1, menu_title), row_is(14, double_line()), bytes(esc)},
                 0, After::shell_screen, ""},
        Scenario{"COLUMNS=200 does not garble the frame",
                 with(terminal("screen", 25), "COLUMNS=200"),
                 to_the_menu() + std::vector{row_is(2, menu_title), row_is(3, first_item),
                                             row_is(15, double_line()), bytes(esc)},
                 0, After::shell_screen, ""},
        Scenario{"Ctrl+\\ restores the terminal and ends by SIGQUIT", terminal("xterm", 24),
                 to_the_menu() + std::vector{control_backslash()}, 128 + SIGQUIT,
                 After::shell_screen, "", "Quit"},
        Scenario{"Ctrl+\\ in a field on the Linux console", terminal("linux", 25),
                 to_the_menu() + std::vector{bytes("\r"), wait_for("Enter Hebrew date"), bytes("1"),
                                             control_backslash()},
                 128 + SIGQUIT, After::cleared, "", "Quit"},
        // The file-size limit also stops standard error, which is a file here.
        Scenario{"a file-size limit makes the log fail with error 61",
                 with(terminal("xterm", 24), "", "ulimit -f 0"),
                 {wait_for("Ormalith 1.03"), bytes("x")},
                 1,
                 After::shell_screen,
                 "",
                 "Program interrupted; Error No.  61"},
        Scenario{"started in the background under dash, it waits for fg",
                 in_the_background_under("dash"), from_the_background(), 0, After::shell_screen,
                 ""},
        Scenario{"started in the background under bash, it waits for fg",
                 in_the_background_under("bash --norc"), from_the_background(), 0,
                 After::shell_screen, ""},
        Scenario{"killed in the background under bash, it ends at once and touches nothing",
                 in_the_background_with_a_log_under("bash --norc"),
                 {killed_in_background(true), log_is("old\r\n")},
                 128 + SIGTERM,
                 After::shell_screen,
                 ""},
        Scenario{"killed in the background under dash, it ends at fg and touches nothing",
                 in_the_background_with_a_log_under("dash"),
                 {killed_in_background(false), log_is("old\r\n")},
                 128 + SIGTERM,
                 After::shell_screen,
                 ""},
        Scenario{"TERM=dumb is refused",
                 terminal("dumb", 24),
                 {},
                 1,
                 After::shell_screen,
                 "a terminal that can move the cursor"},
        Scenario{"an unknown TERM is refused",
                 terminal("no-such-terminal", 24),
                 {},
                 1,
                 After::shell_screen,
                 "does not know this terminal"},
        Scenario{"an unset TERM is refused",
                 terminal("", 24),
                 {},
                 1,
                 After::shell_screen,
                 "does not know this terminal"},
        Scenario{"a standard output that is not a terminal is refused",
                 with(terminal("xterm", 24), "", "", ">screen.out"),
                 {},
                 1,
                 After::shell_screen,
                 "shows its screen on a terminal"}),
    [](const ::testing::TestParamInfo<Scenario>& param_info) {
        // GoogleTest accepts only letters, digits and underscores here and needs names to be
        // unique, so two scenarios must differ within their first 60 characters. "TERM=dumb is
        // refused" becomes TERM_dumb_is_refused. The cast matters because isalnum is undefined for
        // negative char values.
        std::string name;
        for (const char* p = param_info.param.name; *p != '\0' && name.size() < 60; ++p) {
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        }
        return name;
    });

// A plain TEST, since it shares no steps with the scenarios. Without a hangup signal the
// calculator has to notice by itself that its terminal is gone, and end soon without using the
// processor heavily meanwhile.
TEST(CalculatorTerminals, ATerminalThatDisappearsWithoutAHangUpEndsTheCalculator) {
    TerminalSetup setup = terminal("xterm-256color", 24);
    setup.launcher = "setsid -w";  // no controlling terminal: no SIGHUP when it goes
    TerminalSetupSession session(setup);
    int pid = 0;
    // The assignment is also the condition: 0 means not started yet. Stopping here on failure
    // matters for the cleanup below, because kill with process number 0 would signal the test's
    // own process group.
    ASSERT_TRUE(wait_until([&] { return (pid = session.calculator_pid()); }, 15s));
    // In a session of its own it outlives the tmux server: whatever this test finds, a
    // calculator left running is ended here.
    struct EndsLeftover {
        // Holds a copy of the number and acts in its destructor, so it also runs when a failed
        // ASSERT returns early. Declared after the session, it is destroyed before it.
        int pid;
        ~EndsLeftover() {
            if (!is_gone(pid)) {
                ::kill(pid, SIGKILL);
            }
        }
    } ends_leftover{pid};
    ASSERT_TRUE(session.wait_for("Ormalith 1.03")) << session.screen();
    session.send_bytes("x");
    ASSERT_TRUE(session.wait_for("Esc - quit")) << session.screen();
    // Taken while the menu waits for a key, so the cost of starting up and drawing is left out of
    // the difference.
    const double before = processor_seconds(pid);
    session.kill_server();
    // Starts at the earlier reading, so the difference is 0 if the process ends before it can be
    // measured again.
    double used = before;
    const bool gone = wait_until(
        [&] {
            const double now = processor_seconds(pid);
            // A negative reading is no measurement, as when the process has just ended; the last
            // usable one is kept.
            if (now >= 0) {
                used = now;
            }
            return is_gone(pid);
        },
        2s);
    ASSERT_TRUE(gone) << "still running after the terminal went";
    // Processor time and not elapsed time: a loop that keeps reading from the dead terminal would
    // use up most of the two seconds, while a calculator that waits or ends uses almost none.
    EXPECT_LT(used - before, 0.5);
    // Standard error goes to a file, so the message can still be read after the terminal it would
    // otherwise appear on has gone.
    const std::string error = session.file("stderr");
    EXPECT_NE(error.find("the terminal is gone"), std::string::npos) << error;
}

}  // namespace
}  // namespace ormalith::testing
