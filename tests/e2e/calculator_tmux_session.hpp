#pragma once

#include <fstream>
#include <functional>
#include <string>

#include "support/run_binary.hpp"
#include "support/tmux_session.hpp"

namespace ormalith::testing {

// The calculator in a detached 80 x 25 tmux session of its own server, started in a scratch
// directory with a UTF-8 locale. After the calculator ends, the pane shows its exit status
// and stays.
class CalculatorTmuxSession : public TmuxSession {
  public:
    // prepare runs in the scratch directory before the start (to put things in the log's way);
    // before_start is shell text run in the pane right before the calculator (limits, waits).
    explicit CalculatorTmuxSession(const std::function<void(const std::string&)>& prepare = {},
                                   const std::string& before_start = "")
        : TmuxSession("calculator") {
        if (prepare) {
            prepare(directory());
        }
        start_calculator(before_start);
    }

    // A second calculator in the scratch directory of another session, which removes it.
    CalculatorTmuxSession(const CalculatorTmuxSession& sharing, const std::string& before_start)
        : TmuxSession(sharing, "calculator") {
        start_calculator(before_start);
    }

    // The calculator's process: the child of the pane's shell.
    int calculator_pid() const {
        const int shell_pid = pane_pid();
        std::ifstream children("/proc/" + std::to_string(shell_pid) + "/task/" +
                               std::to_string(shell_pid) + "/children");
        int pid = 0;
        children >> pid;
        return pid;
    }

  private:
    void start_calculator(const std::string& before_start) const {
        start("cd " + shell_quoted(directory()) + " && " + before_start +
                  " LANG=C.UTF-8 LC_ALL=C.UTF-8 " + shell_quoted(ORMALITH_BINARY) +
                  " /c; echo \"exit status $?\"; sleep 600",
              80, 25);
    }
};

}  // namespace ormalith::testing
