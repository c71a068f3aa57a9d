#include "frontend/filter/echo_capabilities.hpp"

#include <sys/ioctl.h>
#include <unistd.h>

#include <string_view>

#include <ormalith/runtime_failure.hpp>

#include "console/system/curses_library.hpp"

namespace ormalith {

namespace {

constexpr std::size_t default_columns = 80;

// A terminfo string without its padding delays ("$<5>", "$<2*/>"), which only tputs would
// turn into waiting; written as they stand they would show on the screen.
std::string without_padding(std::string_view capability) {
    std::string result;
    for (std::size_t i = 0; i < capability.size(); ++i) {
        if (capability[i] == '$' && i + 1 < capability.size() && capability[i + 1] == '<') {
            const std::size_t close = capability.find('>', i + 2);
            const std::string_view delay = capability.substr(i + 2, close - (i + 2));
            if (close != std::string_view::npos && !delay.empty() &&
                delay.find_first_not_of("0123456789.*/") == std::string_view::npos) {
                i = close;
                continue;
            }
        }
        result += capability[i];
    }
    return result;
}

// The named string capability of the terminal set up last, or "" when it has none.
std::string string_capability(const TerminfoLibrary& terminfo, const char* name) {
    const char* const value = terminfo.tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) {
        return "";
    }
    return without_padding(value);
}

// A template with one number filled in; "" when the template is empty or broken.
std::string with_count(const std::string& capability, std::size_t count) {
    if (capability.empty()) {
        return "";
    }
    // The library is loaded: the template came from it.
    const char* const expanded =
        terminfo_library().tiparm(capability.c_str(), static_cast<int>(count));
    return expanded != nullptr ? without_padding(expanded) : "";
}

std::string repeated(const std::string& move, std::size_t count) {
    std::string result;
    for (std::size_t i = 0; i < count; ++i) {
        result += move;
    }
    return result;
}

std::string counted_move(const std::string& counted, const std::string& single, std::size_t count) {
    if (count == 0) {
        return "";
    }
    if (count == 1 && !single.empty()) {
        return single;
    }
    std::string move = with_count(counted, count);
    return move.empty() ? repeated(single, count) : move;
}

}  // namespace

std::string EchoCapabilities::up(std::size_t count) const {
    return counted_move(up_by, up_one, count);
}

std::string EchoCapabilities::right(std::size_t count) const {
    return counted_move(right_by, right_one, count);
}

EchoCapabilities echo_capabilities_of_terminal(const char* name) {
    EchoCapabilities capabilities;
    capabilities.waits_at_row_end = false;
    const TerminfoLibrary* library = nullptr;
    try {
        library = &terminfo_library();
    } catch (const RuntimeFailure&) {
        // Without the terminal descriptions the echo does without moves.
        return capabilities;
    }
    const TerminfoLibrary& terminfo = *library;
    int status = 0;
    // The descriptor only serves the window size, which is read elsewhere; none is needed.
    if (terminfo.setupterm(name, -1, &status) != 0) {
        return capabilities;
    }
    capabilities.row_start = string_capability(terminfo, "cr");
    capabilities.left_one = string_capability(terminfo, "cub1");
    capabilities.up_one = string_capability(terminfo, "cuu1");
    capabilities.right_one = string_capability(terminfo, "cuf1");
    capabilities.up_by = string_capability(terminfo, "cuu");
    capabilities.right_by = string_capability(terminfo, "cuf");
    capabilities.clear_row_rest = string_capability(terminfo, "el");
    capabilities.clear_screen_rest = string_capability(terminfo, "ed");
    capabilities.waits_at_row_end = terminfo.tigetflag("xenl") > 0;
    if (capabilities.left_one.empty() && terminfo.tigetflag("bs") > 0) {
        capabilities.left_one.assign(1, '\b');
    }
    terminfo.del_curterm(terminfo.set_curterm(nullptr));
    return capabilities;
}

std::size_t window_columns(int fd) {
    winsize size{};
    if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return size.ws_col;
    }
    return default_columns;
}

}  // namespace ormalith
