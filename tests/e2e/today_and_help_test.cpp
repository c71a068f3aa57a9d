/*
 * Runs the built program, either with a set local time or through a shell, and checks its output,
 * its error text and its exit status. The expected help screen is built by one helper that takes
 * the character of the rule, so the same text serves the UTF-8 and the ASCII run. The failure test
 * sends standard output to /dev/full, a Linux device on which every write fails for lack of space,
 * while standard error is still captured.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/run_binary.hpp"

namespace ormalith {
namespace {

using testing::run_ormalith;
using testing::run_shell;

TEST(TodaysHebrewDate, PrintsTheLineForTheLocalDate) {
    struct Case {
        const char* local_time;
        const char* line;
    };
    // 5755 is a leap year (5755 mod 19 is 17), so March falls in Adar-II. The case at 23:59 still
    // gives Tishri 1: the Hebrew date changes at midnight here, not at sunset.
    const Case cases[] = {
        {"1995-12-25 12:00:00", " Hebrew date is : Tevet 2, 5756\r\n"},
        {"1995-03-14 08:30:00", " Hebrew date is : Adar-II 12, 5755\r\n"},
        {"1994-09-06 23:59:00", " Hebrew date is : Tishri 1, 5755\r\n"},
    };
    for (const Case& c : cases) {
        // An argument of nothing but blanks has to act like no command at all.
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{}, std::vector<std::string>{"   "}}) {
            testing::BinaryResult result = run_ormalith(arguments, "", c.local_time);
            EXPECT_EQ(result.output, c.line) << c.local_time;
            EXPECT_EQ(result.exit_status, 0);
        }
    }
}

// light_line is a string because U+2500 takes three bytes in UTF-8: the rule is 78 characters long
// either way, but 234 bytes with it and 78 with hyphens.
std::string expected_help_screen(const std::string& light_line) {
    std::string rule;
    for (int i = 0; i < 78; ++i) {
        rule += light_line;
    }
    const std::string lines[] = {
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
        "Command       Output (to screen)",
        rule,
        "No command    Current Hebrew date.",
        "/c            Opens date calculator. Follow directions on screen.",
        "/g, /gs       Command line Gregorian date to Hebrew date.",
        "/h, /hs       Command line Hebrew date to Gregorian date.",
        "/j, /js       Command line Julian date to Hebrew date.",
        "/<year>       List of Jewish holidays for Gregorian <year> (e.g., /1492)",
        "/<year>j      List of Jewish holidays for Julian <year> (e.g., /1492j)",
        "/y            List of Jewish holidays for current (Gregorian) year.",
        "/m            List of Jewish holidays for next one or two months.",
    };
    std::string screen;
    for (const std::string& line : lines) {
        screen += line + "\r\n";
    }
    return screen;
}

TEST(HelpScreen, UnrecognisedCommandsPrintItByteForByte) {
    // The words reach the shell as they stand, so the inner quotes make '/c x' a single argument
    // with a blank in it.
    for (const char* command : {"/help", "/HELP", "/0", "?", "'/c x'", "help", "1492", "/1492-1"}) {
        testing::BinaryResult utf8 =
            run_shell(std::string("LC_ALL=C.UTF-8 ") + ORMALITH_BINARY + " " + command);
        EXPECT_EQ(utf8.output, expected_help_screen("\u2500")) << command;
        EXPECT_EQ(utf8.exit_status, 0) << command;
    }
    // Without a UTF-8 locale the light line is drawn with ASCII hyphens.
    testing::BinaryResult ascii = run_shell(std::string("LC_ALL=C ") + ORMALITH_BINARY + " /help");
    EXPECT_EQ(ascii.output, expected_help_screen("-"));
}

TEST(StandardOutputFailure, IsReportedOnStandardErrorWithStatusOne) {
    // A whole screen and a single line of output: the failure has to be noticed for both.
    for (const char* command : {"/help", ""}) {
        testing::BinaryResult result =
            run_shell(std::string(ORMALITH_BINARY) + " " + command + " >/dev/full");
        EXPECT_EQ(result.exit_status, 1) << command;
        EXPECT_NE(result.errors.find("disk full (error 61)"), std::string::npos) << result.errors;
        // The first line feed must also be the last character. Empty error text would pass here,
        // since npos equals size() - 1 for it, but the check before has already failed then.
        EXPECT_EQ(result.errors.find('\n'), result.errors.size() - 1) << "one line only";
    }
}

}  // namespace
}  // namespace ormalith
