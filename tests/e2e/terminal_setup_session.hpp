#pragma once

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/run_binary.hpp"
#include "support/tmux_session.hpp"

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
    // An interactive shell ("bash", "dash") that starts the calculator as a job in the
    // background (&), sends it SIGTERM (kill %1) on kill_job and brings it to the foreground
    // (fg) on bring_to_foreground; empty: sh starts it in the foreground.
    std::string background_under;
};

// The calculator started from a shell in a tmux pane of its own server, set up as a user's
// terminal. Before the start the pane shows a marker line, and the shell notes the terminal
// modes (stty -g); after the end it notes them again and the exit status, in files, so that
// nothing more is written to the screen.
class TerminalSetupSession : public TmuxSession {
  public:
    static constexpr const char* marker = "the shell's screen before the calculator";

    explicit TerminalSetupSession(const TerminalSetup& setup) : TmuxSession("term") {
        const std::string term = setup.term.empty()
                                     ? "unset TERM; "
                                     : "TERM=" + shell_quoted(setup.term) + "; export TERM; ";
        const bool background = !setup.background_under.empty();
        const std::string script =
            // The interactive shell's notes of its jobs go to a file, off the screen.
            std::string(background ? "exec 2>shell.messages; " : "") +
            // Ctrl+\ goes to the whole foreground group: the shell itself ignores it, so that
            // it stays to note how the calculator ended.
            "trap '' QUIT; cd " + shell_quoted(directory()) + " || exit; " + term + "echo " +
            shell_quoted(marker) + "; stty -g >stty.before; (trap - QUIT; " +
            (setup.before.empty() ? "" : setup.before + "; ") + "LANG=" + setup.lang +
            " LC_ALL=" + setup.lang + " " + setup.environment + " exec " + setup.launcher + " " +
            shell_quoted(ORMALITH_BINARY) + " /c " + setup.redirection + ") 2>stderr" +
            (background ? " & while [ ! -e fg ]; do if [ -e kill ]; then rm kill; kill %1; fi; "
                          "sleep 0.05; done; if kill -0 $! 2>/dev/null; then fg >/dev/null; "
                          "else wait $!; fi"
                        : "") +
            "; echo $? >status.new; stty -g >stty.after; mv status.new status; exec sleep 600";
        // A shell with -i -c has job control, and its jobs take the default actions of the
        // terminal's stop signals, as at a prompt.
        start(background ? "exec " + setup.background_under + " -i -c " + shell_quoted(script)
                         : script,
              setup.columns, setup.rows);
    }

    // The calculator started in the background goes to the foreground (or, once ended there,
    // the shell goes on to note how it ended).
    void bring_to_foreground() const { std::ofstream(directory() + "/fg").flush(); }

    // The shell sends the calculator's job SIGTERM (kill %1) while it is in the background;
    // true once it has taken the request (a request to fg before would be taken first).
    bool kill_job() const {
        const std::string request = directory() + "/kill";
        std::ofstream(request).flush();
        return wait_until([&] { return !std::filesystem::exists(request); });
    }

    // The terminal's settings now, read from outside.
    std::string settings() const { return run_shell("stty -g < " + pane_tty()).output; }

    bool alternate_screen_on() const {
        return tmux("display-message -p -t term '#{alternate_on}'").output.substr(0, 1) == "1";
    }

    // Waits for the calculator to end; its exit status, or -1 when it did not end in time.
    int wait_for_status(std::chrono::seconds timeout = std::chrono::seconds(15)) const {
        if (!wait_until([&] { return std::filesystem::exists(directory() + "/status"); },
                        timeout)) {
            return -1;
        }
        return std::stoi(file("status"));
    }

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
            if (cwd == std::filesystem::path(directory()) &&
                exe == std::filesystem::weakly_canonical(ORMALITH_BINARY, ignored)) {
                return std::stoi(name);
            }
        }
        return 0;
    }
};

}  // namespace ormalith::testing
