/*
 * Asks the terminal description what the terminal can do, and writes control strings taken from
 * it. The check for cursor movement loads a description of its own and drops it again; the other
 * two functions use whichever description is current, so one must be loaded before they are
 * called.
 */
#include "console/screen/terminal_capabilities.hpp"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "console/system/curses_library.hpp"
#include "console/system/failure_numbers.hpp"

namespace ormalith {

namespace {

const char* capability(const TerminfoLibrary& terminfo, const char* name) {
    const char* value = terminfo.tigetstr(name);
    // tigetstr() gives null for a capability the terminal lacks and -1 for a name that is not a
    // string capability; with the empty string, all three become null here.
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

void require_addressable_terminal(const TerminfoLibrary& terminfo) {
    int status = 0;
    // Given a status pointer, setupterm() returns an error instead of printing a message and
    // ending the program.
    if (terminfo.setupterm(nullptr, STDOUT_FILENO, &status) != OK) {
        throw RuntimeFailure(
            failure_number::device_io_error,
            "the calculator does not know this terminal (" + terminal_name() + ")");
    }
    const bool addressable = capability(terminfo, "cup") != nullptr;
    // Dropped before the throw below, so that it is released on both outcomes.
    terminfo.del_curterm(terminfo.current_terminal());
    if (!addressable) {
        throw RuntimeFailure(
            failure_number::device_io_error,
            "the calculator needs a terminal that can move the cursor (" + terminal_name() + ")");
    }
}

bool has_alternate_screen(const TerminfoLibrary& terminfo) {
    return capability(terminfo, "smcup") != nullptr;
}

void clear_in_grey_on_black(const TerminfoLibrary& terminfo) {
    const char* foreground = capability(terminfo, "setaf");
    const char* background = capability(terminfo, "setab");
    // Both colours or neither, so that one is not combined with an unknown other.
    if (foreground != nullptr && background != nullptr) {
        terminfo.putp(terminfo.tiparm(foreground, COLOR_WHITE));
        terminfo.putp(terminfo.tiparm(background, COLOR_BLACK));
    }
    // Comes after the colours because many terminals erase with the current background; sgr0
    // follows so that later output does not inherit them.
    if (const char* clear = capability(terminfo, "clear")) {
        terminfo.putp(clear);
    }
    if (const char* normal = capability(terminfo, "sgr0")) {
        terminfo.putp(normal);
    }
}

}  // namespace ormalith
