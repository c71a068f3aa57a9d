// The manual page docs/ormalith.1: it renders without warnings, fits a standard terminal, and
// documents every command the program offers, the hidden options included.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.hpp"

namespace {

using ormalith::testing::BinaryResult;
using ormalith::testing::run_ormalith;
using ormalith::testing::run_shell;
using ormalith::testing::shell_quoted;

// This file is tests/e2e/man_page_test.cpp; the page is docs/ormalith.1 of the same tree.
std::filesystem::path manual_page_path() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "docs" /
           "ormalith.1";
}

// The page as a terminal shows it, as plain UTF-8 text without bold or underline.
std::string rendered_manual_page() {
    BinaryResult rendered =
        run_shell("groff -man -Tutf8 -P-cbou " + shell_quoted(manual_page_path().string()));
    EXPECT_EQ(rendered.exit_status, 0) << rendered.errors;
    return rendered.output;
}

std::vector<std::string> lines_of(const std::string& text, const std::string& line_end) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(line_end, start)) != std::string::npos;
         start = end + line_end.size()) {
        lines.push_back(text.substr(start, end - start));
    }
    if (start < text.size()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

std::size_t character_count(const std::string& utf8_text) {
    std::size_t count = 0;
    for (unsigned char byte : utf8_text) {
        count += (byte & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool is_word_character(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// True when the command stands in the text as a whole word: "/g" inside "/gs" does not count.
bool mentions_command(const std::string& text, const std::string& command) {
    for (std::size_t at = text.find(command); at != std::string::npos;
         at = text.find(command, at + 1)) {
        const std::size_t after = at + command.size();
        const bool starts_word =
            at == 0 || !(is_word_character(text[at - 1]) || text[at - 1] == '/');
        const bool ends_word = after == text.size() || !is_word_character(text[after]);
        if (starts_word && ends_word) {
            return true;
        }
    }
    return false;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// True when a year command with the suffix stands in the text, as /1997alt for "alt".
bool mentions_year_command_with_suffix(const std::string& text, const std::string& suffix) {
    for (std::size_t slash = text.find('/'); slash != std::string::npos;
         slash = text.find('/', slash + 1)) {
        std::size_t at = slash + 1;
        while (at < text.size() && is_digit(text[at])) {
            ++at;
        }
        if (at > slash + 1 && text.compare(at, suffix.size(), suffix) == 0) {
            const std::size_t after = at + suffix.size();
            if (after == text.size() || !is_word_character(text[after])) {
                return true;
            }
        }
    }
    return false;
}

// True when a filter command with the parentheses option (fourth character p, behind a third
// character other than s) stands in the text, as /gxp.
bool mentions_parentheses_option(const std::string& text) {
    for (std::size_t slash = text.find('/'); slash != std::string::npos;
         slash = text.find('/', slash + 1)) {
        if (slash + 4 > text.size()) {
            break;
        }
        const std::string command = text.substr(slash + 1, 3);
        const bool ends_word = slash + 4 == text.size() || !is_word_character(text[slash + 4]);
        if (std::string("ghj").find(command[0]) != std::string::npos &&
            is_word_character(command[1]) && command[1] != 's' && command[2] == 'p' && ends_word) {
            return true;
        }
    }
    return false;
}

// The version in the first line of the help screen, as "1.03".
std::string program_version() {
    BinaryResult help = run_ormalith({"/help"});
    const std::string name = "Ormalith ";
    const std::size_t start = help.output.find(name);
    if (start == std::string::npos) {
        return "";
    }
    std::size_t end = start + name.size();
    while (end < help.output.size() && (is_digit(help.output[end]) || help.output[end] == '.')) {
        ++end;
    }
    return help.output.substr(start + name.size(), end - start - name.size());
}

// The commands of the help screen's table: the rows below the "Command" heading and its rule,
// each command column (the first print zone of 14 characters) split at its commas.
std::vector<std::string> help_screen_commands() {
    BinaryResult help = run_ormalith({"/help"});
    EXPECT_EQ(help.exit_status, 0);
    std::vector<std::string> commands;
    const std::vector<std::string> lines = lines_of(help.output, "\r\n");
    std::size_t row = 0;
    while (row < lines.size() && lines[row].rfind("Command ", 0) != 0) {
        ++row;
    }
    for (row += 2; row < lines.size(); ++row) {
        std::stringstream column(lines[row].substr(0, 14));
        for (std::string command; std::getline(column, command, ',');) {
            if (!trimmed(command).empty()) {
                commands.push_back(trimmed(command));
            }
        }
    }
    return commands;
}

TEST(ManualPage, RendersWithoutWarnings) {
    ASSERT_TRUE(std::filesystem::exists(manual_page_path())) << manual_page_path();
    BinaryResult checked =
        run_shell("groff -ww -man -z " + shell_quoted(manual_page_path().string()));
    EXPECT_EQ(checked.exit_status, 0);
    EXPECT_EQ(checked.errors, "");

    // whatis and apropos read the NAME line in this form.
    std::ifstream page(manual_page_path());
    std::stringstream source;
    source << page.rdbuf();
    EXPECT_NE(source.str().find("\n.SH NAME\normalith \\- "), std::string::npos);
}

TEST(ManualPage, FitsAnEightyColumnTerminal) {
    const std::string page = rendered_manual_page();
    ASSERT_FALSE(page.empty());
    for (const std::string& line : lines_of(page, "\n")) {
        EXPECT_LE(character_count(line), 80u) << line;
    }
}

TEST(ManualPage, NamesEveryCommandOfTheHelpScreen) {
    const std::vector<std::string> commands = help_screen_commands();
    ASSERT_GE(commands.size(), 10u) << "the help screen's table was not found";
    const std::string page = rendered_manual_page();
    for (std::string command : commands) {
        if (command[0] != '/') {
            // "No command": running the program without one.
            EXPECT_TRUE(page.find("(no command)") != std::string::npos) << command;
            continue;
        }
        // The page sets a placeholder such as <year> in italics, the manual's convention; as
        // plain text it reads /year.
        std::erase(command, '<');
        std::erase(command, '>');
        EXPECT_TRUE(mentions_command(page, command)) << command;
    }
}

TEST(ManualPage, DocumentsTheOptionsTheHelpScreenLeavesOut) {
    const std::string page = rendered_manual_page();
    EXPECT_TRUE(mentions_parentheses_option(page)) << "P option";
    EXPECT_TRUE(mentions_year_command_with_suffix(page, "alt")) << "ALT suffix";
    EXPECT_TRUE(mentions_year_command_with_suffix(page, "go")) << "GO suffix";
}

TEST(ManualPage, CarriesTheVersionOfTheProgram) {
    const std::string version = program_version();
    ASSERT_FALSE(version.empty());
    std::ifstream page(manual_page_path());
    std::string title_line;
    while (std::getline(page, title_line) && title_line.rfind(".TH ", 0) != 0) {
    }
    EXPECT_NE(title_line.find("\"Ormalith " + version + "\""), std::string::npos) << title_line;
}

}  // namespace
