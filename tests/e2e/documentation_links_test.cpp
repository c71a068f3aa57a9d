// The README and the pages of docs/ link to one another and to files of the tree by relative
// paths; a page moved or renamed must not leave a link behind that leads nowhere.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// This file is tests/e2e/documentation_links_test.cpp, two folders below the tree's root.
std::filesystem::path source_root() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The targets of the Markdown links `[text](target)` outside code blocks, without their anchors.
std::vector<std::string> link_targets(const std::string& markdown) {
    std::vector<std::string> targets;
    bool in_code_block = false;
    std::size_t line_start = 0;
    while (line_start < markdown.size()) {
        std::size_t line_end = markdown.find('\n', line_start);
        if (line_end == std::string::npos) {
            line_end = markdown.size();
        }
        const std::string line = markdown.substr(line_start, line_end - line_start);
        line_start = line_end + 1;
        if (line.rfind("```", 0) == 0) {
            in_code_block = !in_code_block;
            continue;
        }
        if (in_code_block) {
            continue;
        }
        for (std::size_t at = line.find("]("); at != std::string::npos;
             at = line.find("](", at + 2)) {
            const std::size_t close = line.find(')', at + 2);
            if (close == std::string::npos) {
                break;
            }
            std::string target = line.substr(at + 2, close - at - 2);
            target = target.substr(0, target.find('#'));
            if (!target.empty()) {
                targets.push_back(target);
            }
        }
    }
    return targets;
}

TEST(DocumentationLinks, FindsTheLinksOutsideCodeBlocks) {
    EXPECT_EQ(link_targets("See [a](docs/a.md#part) and [b](b.md).\n"
                           "```\n[not](a link)\n```\n[self](#anchor) [c](../c.md)\n"),
              (std::vector<std::string>{"docs/a.md", "b.md", "../c.md"}));
}

TEST(DocumentationLinks, EveryRelativeLinkLeadsToAFileOfTheTree) {
    std::vector<std::filesystem::path> pages{source_root() / "README.md"};
    for (const auto& entry : std::filesystem::directory_iterator(source_root() / "docs")) {
        if (entry.path().extension() == ".md") {
            pages.push_back(entry.path());
        }
    }
    ASSERT_GT(pages.size(), 1u) << "no pages in docs/";
    for (const std::filesystem::path& page : pages) {
        const std::string text = file_text(page);
        ASSERT_FALSE(text.empty()) << page;
        for (const std::string& target : link_targets(text)) {
            if (target.find("://") != std::string::npos) {
                continue;
            }
            EXPECT_TRUE(std::filesystem::exists(page.parent_path() / target))
                << page.filename() << " links to " << target << ", which does not exist";
        }
    }
}

}  // namespace
