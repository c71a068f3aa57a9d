#pragma once

#include <termios.h>

namespace ormalith {

// Changing a terminal's settings as a job among others on it: only the job in the terminal's
// foreground may change them. A job in the background that tries is stopped by the terminal
// (SIGTTOU) until the shell brings it to the foreground; a stop and continuation interrupt the
// change (EINTR), which is then made again.

// Whether the program's process group is the terminal's foreground group, or the terminal is
// not the program's controlling terminal (no job control stands in the way). Safe in a signal
// handler.
bool owns_terminal(int fd);

// Changes the settings if the program owns the terminal, without waiting for it; false when the
// change was not made. Safe in a signal handler.
bool change_settings_as_owner(int fd, const termios& settings);

// Waits, stopped as any job in the background is, until the program owns the terminal, and
// changes the settings then; false when the change was not made (a terminal gone, a group that
// no shell can bring to the foreground, or one that ignores SIGTTOU or holds it back while in
// the background: it does not own the terminal and leaves it alone).
bool change_settings_once_owner(int fd, const termios& settings);

// Waits as change_settings_once_owner does, changing nothing; false when the program does not
// own the terminal and will not.
bool wait_to_own_terminal(int fd);

}  // namespace ormalith
