/*
 * Opens ncurses or libtinfo at run time and fills a table of pointers to its functions and
 * variables. The load functions open the library and look up one name after another; the first
 * name that is missing throws, so a caller receives a complete table or none. curses_library and
 * terminfo_library each keep one such table for the rest of the run.
 */
#include "console/system/curses_library.hpp"

#include <dlfcn.h>
#include <term.h>

#include <string>
#include <type_traits>

#include "console/system/failure_numbers.hpp"

// <term.h> names many capabilities as macros; none of them is used below.
#undef lines
#undef columns

namespace ormalith {

// resolve casts a bare address to the member's type, which nothing checks at run time. These
// comparisons with <term.h> stop the build when a type written out by hand in TerminfoLibrary
// differs from the real declaration.
static_assert(std::is_same_v<decltype(TerminfoLibrary::setupterm), decltype(&::setupterm)>);
static_assert(std::is_same_v<decltype(TerminfoLibrary::tigetflag), decltype(&::tigetflag)>);
static_assert(std::is_same_v<decltype(TerminfoLibrary::tigetnum), decltype(&::tigetnum)>);
static_assert(std::is_same_v<decltype(TerminfoLibrary::tigetstr), decltype(&::tigetstr)>);
static_assert(std::is_same_v<decltype(TerminfoLibrary::tiparm), decltype(&::tiparm)>);
static_assert(std::is_same_v<decltype(TerminfoLibrary::putp), decltype(&::putp)>);
static_assert(std::is_same_v<decltype(TerminfoLibrary::set_curterm), decltype(&::set_curterm)>);
static_assert(std::is_same_v<decltype(TerminfoLibrary::del_curterm), decltype(&::del_curterm)>);
static_assert(std::is_same_v<decltype(TerminfoLibrary::cur_term), decltype(&::cur_term)>);

namespace {

std::string last_load_error() {
    // dlerror hands out its message once and then returns null, from which no std::string may be
    // built.
    const char* error = ::dlerror();
    return error != nullptr ? error : "unknown error";
}

// The library stays loaded until the program ends: the handle is never closed.
void* open_library(const char* file_name) {
    // RTLD_NOW binds all symbols here, so an unresolved one fails the load and not a later call.
    // RTLD_LOCAL keeps the library's names out of the global scope that resolve_variable searches
    // first.
    void* handle = ::dlopen(file_name, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        throw RuntimeFailure(failure_number::device_io_error,
                             "the terminal library cannot be loaded: " + last_load_error());
    }
    return handle;
}

// Pointer is deduced from the member passed in, so the address takes that member's declared type.
// The dlerror call before the lookup drops any older message, so that the text in the failure
// belongs to this name.
template <typename Pointer>
void resolve(void* handle, const char* file_name, const char* name, Pointer& pointer) {
    ::dlerror();
    void* address = ::dlsym(handle, name);
    if (address == nullptr) {
        throw RuntimeFailure(failure_number::device_io_error, std::string("the terminal library ") +
                                                                  file_name + " lacks " + name +
                                                                  ": " + last_load_error());
    }
    pointer = reinterpret_cast<Pointer>(address);
}

// A program that also links ncurses holds its own copy of each variable that it uses, and the
// library then works on that copy: the first definition in the program's global scope, when
// there is one, is the live one.
template <typename Pointer>
void resolve_variable(void* handle, const char* file_name, const char* name, Pointer& pointer) {
    if (void* address = ::dlsym(RTLD_DEFAULT, name)) {
        // What is stored is the variable's address, not its value, so later changes by ncurses
        // show through it.
        pointer = reinterpret_cast<Pointer>(address);
        return;
    }
    resolve(handle, file_name, name, pointer);
}

void resolve_terminfo(void* handle, const char* file_name, TerminfoLibrary& library) {
    resolve(handle, file_name, "setupterm", library.setupterm);
    resolve(handle, file_name, "tigetflag", library.tigetflag);
    resolve(handle, file_name, "tigetnum", library.tigetnum);
    resolve(handle, file_name, "tigetstr", library.tigetstr);
    resolve(handle, file_name, "tiparm", library.tiparm);
    resolve(handle, file_name, "putp", library.putp);
    resolve(handle, file_name, "set_curterm", library.set_curterm);
    resolve(handle, file_name, "del_curterm", library.del_curterm);
    resolve_variable(handle, file_name, "cur_term", library.cur_term);
}

}  // namespace

CursesLibrary load_curses_library(const char* file_name) {
    void* handle = open_library(file_name);
    CursesLibrary library;
// The list expands to one call per name: newterm becomes resolve(handle, file_name, "newterm",
// library.newterm).
#define ORMALITH_RESOLVE(name) resolve(handle, file_name, #name, library.name);
    ORMALITH_CURSES_FUNCTIONS(ORMALITH_RESOLVE)
#undef ORMALITH_RESOLVE
#define ORMALITH_RESOLVE(name) resolve_variable(handle, file_name, #name, library.variables.name);
    ORMALITH_CURSES_VARIABLES(ORMALITH_RESOLVE)
#undef ORMALITH_RESOLVE
    // ncurses' own dependencies are searched too: the terminfo functions are libtinfo's.
    resolve_terminfo(handle, file_name, library.terminfo);
    return library;
}

TerminfoLibrary load_terminfo_library(const char* file_name) {
    void* handle = open_library(file_name);
    TerminfoLibrary library;
    resolve_terminfo(handle, file_name, library);
    return library;
}

const CursesLibrary& curses_library() {
    // A static whose initialiser throws stays uninitialised, which is what lets the next call try
    // again.
    static const CursesLibrary library = load_curses_library(curses_library_file);
    return library;
}

const TerminfoLibrary& terminfo_library() {
    static const TerminfoLibrary library = load_terminfo_library(terminfo_library_file);
    return library;
}

}  // namespace ormalith
