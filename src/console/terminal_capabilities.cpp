/*
 * Queries the terminfo description of the terminal and sends its control strings.
 * require_addressable_terminal sets up a description of its own and deletes it again, while
 * has_alternate_screen and clear_in_grey_on_black use whichever one is current, so one must be set
 * up before they are called.
 */
#include "console/terminal_capabilities.hpp"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "calendar/runtime_failure.hpp"

namespace ormalith {

namespace {

const char* capability(const char* name) {
    const char* value = tigetstr(name);
    // tigetstr returns -1 as a pointer for a name that is not a string capability, and null for an
    // absent one.
    if (value == nullptr || value == reinterpret_cast<const char*>(-1) || *value == '\0') {
        return nullptr;
    }
    return value;
}

std::string terminal_name() {
    const char* name = std::getenv("TERM");
    return name == nullptr || *name == '\0' ? "TERM unset" : "TERM=" + std::string(name);
}

}  // namespace

void require_addressable_terminal() {
    int status = 0;
    // With a status pointer, setupterm returns its error instead of printing a message and
    // exiting.
    if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) {
        throw RuntimeFailure(
            failure_number::device_io_error,
            "the calculator does not know this terminal (" + terminal_name() + ")");
    }
    const bool addressable = capability("cup") != nullptr;
    del_curterm(cur_term);
    if (!addressable) {
        throw RuntimeFailure(
            failure_number::device_io_error,
            "the calculator needs a terminal that can move the cursor (" + terminal_name() + ")");
    }
}

bool has_alternate_screen() {
    return capability("smcup") != nullptr;
}

void clear_in_grey_on_black() {
    const char* foreground = capability("setaf");
    const char* background = capability("setab");
    if (foreground != nullptr && background != nullptr) {
        putp(tiparm(foreground, COLOR_WHITE));
        putp(tiparm(background, COLOR_BLACK));
    }
    // The colours go first because many terminals clear to the current background.
    if (const char* clear = capability("clear")) {
        putp(clear);
    }
    if (const char* normal = capability("sgr0")) {
        putp(normal);
    }
}

}  // namespace ormalith
