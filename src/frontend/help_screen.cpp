/*
 * Prints the help text from two constant tables: the introduction line by line, then the commands
 * in two columns under a heading and a rule. Everything goes to the platform's printer in table
 * order.
 */
#include "frontend/help_screen.hpp"

#include <string>

#include "console/screen/code_page.hpp"
#include "console/system/platform.hpp"

namespace ormalith {

namespace {

struct CommandRow {
    const char* command;
    const char* output;
};

constexpr const char* introduction[] = {
    "               Ormalith 1.03 (Hebrew Date Calculator)",
    "Copyright (c) 2026 The Ormalith developers. Free software under the MIT License",
    "",
    "Provides current Hebrew date (from Gregorian date of system clock).",
    "Calculates conversions between Julian, Gregorian and Hebrew dates.",
    "Calculates Gregorian date of Hebrew anniversary (birthday or yahrzeit).",
    "Processes dates in text files, producing converted dates within the files.",
    "Provides Gregorian or Julian dates of Jewish holidays for any Gregorian",
    "year, or for any Julian year before 1921.",
    "",
    "Syntax:  [drive][path]ormalith [Command]",
    "",
};

// Text for the reader only: nothing here selects an activity, so a command that is added or
// changed elsewhere must be changed in this table by hand too.
constexpr CommandRow commands[] = {
    {"No command", "Current Hebrew date."},
    {"/c", "Opens date calculator. Follow directions on screen."},
    {"/g, /gs", "Command line Gregorian date to Hebrew date."},
    {"/h, /hs", "Command line Hebrew date to Gregorian date."},
    {"/j, /js", "Command line Julian date to Hebrew date."},
    {"/<year>", "List of Jewish holidays for Gregorian <year> (e.g., /1492)"},
    {"/<year>j", "List of Jewish holidays for Julian <year> (e.g., /1492j)"},
    {"/y", "List of Jewish holidays for current (Gregorian) year."},
    {"/m", "List of Jewish holidays for next one or two months."},
};

// The heading and the rows share this function, so their second column starts at the same place;
// print_in_zone leaves the line open for the output text.
void print_command_row(StdoutPrinter& out, const char* command, const char* output) {
    out.print_in_zone(command);
    out.print_line(output);
}

}  // namespace

int show_help_screen(Platform& platform) {
    StdoutPrinter& out = platform.out;
    for (const char* line : introduction) {
        out.print_line(line);
    }
    print_command_row(out, "Command", "Output (to screen)");
    // Built by appending the glyph's text 78 times, not by filling with a single char, because a
    // box character takes several bytes in UTF-8.
    std::string rule;
    const std::string_view light_line = platform.glyphs().text(PcCharacter::horizontal_line);
    for (int i = 0; i < 78; ++i) {
        rule += light_line;
    }
    out.print_line(rule);
    for (const CommandRow& row : commands) {
        print_command_row(out, row.command, row.output);
    }
    return 0;
}

}  // namespace ormalith
