/*
 * Tests the two tables of functions loaded at run time, one for ncurses and one for terminfo
 * alone. The first test makes loading fail, through a missing library or one without the needed
 * functions, and checks the RuntimeFailure that results. The other two call through the loaded
 * pointers: a whole xterm screen runs on temporary files, and a terminal description is read, used
 * and released without any screen.
 */
#include "console/system/curses_library.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "console/system/failure_numbers.hpp"

namespace ormalith {
namespace {

TEST(CursesLibrary, ALibraryThatCannotServeIsAFailureNamingIt) {
    struct Case {
        const char* description;
        std::function<void()> load;
        // The expected start of the message; more may follow it.
        std::string named;
    };
    const Case cases[] = {
        {"no such ncurses", [] { load_curses_library("libormalith-absent.so.6"); },
         "the terminal library cannot be loaded: libormalith-absent.so.6"},
        {"no such terminfo library", [] { load_terminfo_library("libormalith-absent.so.6"); },
         "the terminal library cannot be loaded: libormalith-absent.so.6"},
        {"libtinfo in place of ncurses", [] { load_curses_library("libtinfo.so.6"); },
         "the terminal library libtinfo.so.6 lacks newterm"},
        {"the C library in place of libtinfo", [] { load_terminfo_library("libc.so.6"); },
         "the terminal library libc.so.6 lacks setupterm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        try {
            c.load();
            // Reached only when loading did not throw.
            ADD_FAILURE() << "loaded";
        } catch (const RuntimeFailure& failure) {
            EXPECT_EQ(failure.number(), failure_number::device_io_error);
            const std::string message = failure.what();
            // Searching backwards from position 0 can match only at the start, so this is a test
            // for a prefix.
            EXPECT_EQ(message.rfind(c.named, 0), 0u) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
}

// A file of the given bytes, open for reading from its start.
std::FILE* file_of(const std::string& bytes) {
    // The system removes a temporary file once it is closed. A null result is passed on, and the
    // caller has to check for it.
    std::FILE* file = std::tmpfile();
    if (file != nullptr) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        // Besides going back to the start, this is the repositioning C demands between writing and
        // reading on one stream.
        std::rewind(file);
    }
    return file;
}

// Reads the whole file from its start, whatever the current position is, and leaves the stream at
// its end.
std::string contents(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string bytes;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        bytes.append(buffer, n);
    }
    return bytes;
}

// An xterm screen on files: its keys read from one, what it draws written to the other.
TEST(CursesLibrary, LoadedFunctionsDriveAScreen) {
    const CursesLibrary& curses = curses_library();
    // The hex escape ends before the O, which is no hex digit, so the file holds a, Esc, O and A:
    // a character and the xterm up arrow in application mode.
    std::FILE* keys = file_of("a\x1bOA");
    std::FILE* drawn = std::tmpfile();
    ASSERT_NE(keys, nullptr);
    ASSERT_NE(drawn, nullptr);
    // Not a terminal, so the size is the description's, unless LINES and COLUMNS say otherwise.
    curses.use_env(false);
    SCREEN* screen = curses.newterm("xterm", drawn, keys);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(curses.lines(), 24);
    EXPECT_EQ(curses.columns(), 80);
    WINDOW* window = curses.standard_screen();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(curses.getmaxy(window), 24);
    EXPECT_EQ(curses.getmaxx(window), 80);

    // With the keypad on, ncurses joins Esc O A into KEY_UP; without it the three would arrive as
    // single characters.
    curses.keypad(window, true);
    curses.wtimeout(window, 0);
    wint_t code = 0;
    EXPECT_EQ(curses.wget_wch(window, &code), OK);
    EXPECT_EQ(code, static_cast<wint_t>('a'));
    // The return value tells a key code from a character: KEY_CODE_YES here, OK for the "a"
    // before.
    EXPECT_EQ(curses.wget_wch(window, &code), KEY_CODE_YES);
    EXPECT_EQ(code, static_cast<wint_t>(KEY_UP));

    // Row 2 and column 5 count from 0, and -1 writes the string up to its terminating zero.
    curses.mvwaddnstr(window, 2, 5, "Tishri 1, 5758", -1);
    curses.wrefresh(window);
    // The screen is ended and deleted before its output is read and its two files are closed,
    // since it uses both streams until then.
    curses.endwin();
    curses.delscreen(screen);
    const std::string output = contents(drawn);
    EXPECT_NE(output.find("Tishri 1, 5758"), std::string::npos) << output;
    std::fclose(keys);
    std::fclose(drawn);
}

TEST(CursesLibrary, TerminfoAloneReadsTheTerminalDescription) {
    const TerminfoLibrary& terminfo = terminfo_library();
    const int null_device = ::open("/dev/null", O_WRONLY);
    ASSERT_GE(null_device, 0);
    int error = 0;
    // Given a place for the error, setupterm returns on failure; with a null pointer there it
    // would print a message and end the process.
    ASSERT_EQ(terminfo.setupterm("xterm", null_device, &error), OK);
    EXPECT_EQ(terminfo.tigetnum("cols"), 80);
    EXPECT_EQ(terminfo.tigetflag("am"), 1);
    const char* cursor_address = terminfo.tigetstr("cup");
    ASSERT_NE(cursor_address, nullptr);
    EXPECT_STREQ(cursor_address, "\x1b[%i%p1%d;%p2%dH");
    // The %i in the capability adds one to both parameters, because xterm counts from 1: row 2 and
    // column 5 become 3 and 6.
    EXPECT_STREQ(terminfo.tiparm(cursor_address, 2, 5), "\x1b[3;6H");
    TerminfoLibrary::Terminal* const description = terminfo.current_terminal();
    ASSERT_NE(description, nullptr);
    // The description is freed here and its pointer must not be used again; the library then has
    // no current terminal.
    EXPECT_EQ(terminfo.del_curterm(description), OK);
    EXPECT_EQ(terminfo.current_terminal(), nullptr);
    ::close(null_device);
}

}  // namespace
}  // namespace ormalith
