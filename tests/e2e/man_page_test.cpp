// The manual page docs/ormalith.1: it renders without warnings, fits a standard terminal, and
// documents every command the program offers, the hidden options included.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.hpp"

namespace {

using ormalith::testing::BinaryResult;
using ormalith::testing::run_ormalith;
using ormalith::testing::run_shell;

// This file is tests/e2e/man_page_test.cpp; the page is docs/ormalith.1 of the same tree.
std::filesystem::path manual_page_path() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "docs" /
           "ormalith.1";
}

std::string shell_quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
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
    EXPECT_TRUE(std::regex_search(source.str(), std::regex("\n\\.SH NAME\normalith \\\\- \\S")));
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
        command = std::regex_replace(command, std::regex("<([a-z]+)>"), "$1");
        EXPECT_TRUE(mentions_command(page, command)) << command;
    }
}

TEST(ManualPage, DocumentsTheOptionsTheHelpScreenLeavesOut) {
    const std::string page = rendered_manual_page();
    // The filter's P option stands in the fourth place, behind any third character.
    EXPECT_TRUE(std::regex_search(page, std::regex("/[ghj][a-rt-z]p\\b"))) << "P option";
    EXPECT_TRUE(std::regex_search(page, std::regex("/[0-9]+alt\\b"))) << "ALT suffix";
    EXPECT_TRUE(std::regex_search(page, std::regex("/[0-9]+go\\b"))) << "GO suffix";
}

TEST(ManualPage, CarriesTheVersionOfTheProgram) {
    BinaryResult help = run_ormalith({"/help"});
    std::smatch version;
    ASSERT_TRUE(std::regex_search(help.output, version, std::regex("Ormalith ([0-9]+\\.[0-9]+)")));
    std::ifstream page(manual_page_path());
    std::string title_line;
    while (std::getline(page, title_line) && title_line.rfind(".TH ", 0) != 0) {
    }
    EXPECT_NE(title_line.find("\"Ormalith " + version[1].str() + "\""), std::string::npos)
        << title_line;
}

}  // namespace
