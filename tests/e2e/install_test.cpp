// `cmake --install` of the build tree puts a working program and its manual page under the
// chosen prefix.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/run_binary.hpp"

namespace {

using ormalith::testing::BinaryResult;
using ormalith::testing::run_shell;

std::string shell_quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string file_bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

class TemporaryPrefix {
  public:
    TemporaryPrefix() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ormalith-prefix-XXXXXX");
        path_ = mkdtemp(pattern.data()) != nullptr ? pattern : "";
    }
    ~TemporaryPrefix() {
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    TemporaryPrefix(const TemporaryPrefix&) = delete;
    TemporaryPrefix& operator=(const TemporaryPrefix&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

TEST(Installation, PutsProgramAndManualPageUnderThePrefix) {
    TemporaryPrefix prefix;
    ASSERT_FALSE(prefix.path().empty());
    // The program binary lies at the top of its build tree.
    const std::filesystem::path build_tree = std::filesystem::path(ORMALITH_BINARY).parent_path();
    BinaryResult installed = run_shell("cmake --install " + shell_quoted(build_tree.string()) +
                                       " --prefix " + shell_quoted(prefix.path().string()));
    ASSERT_EQ(installed.exit_status, 0) << installed.output << installed.errors;

    const std::filesystem::path program = prefix.path() / "bin" / "ormalith";
    BinaryResult from_prefix = run_shell(shell_quoted(program.string()) + " /help");
    BinaryResult from_build = run_shell(shell_quoted(ORMALITH_BINARY) + " /help");
    EXPECT_EQ(from_prefix.exit_status, 0);
    EXPECT_EQ(from_prefix.output, from_build.output);

    const std::filesystem::path page = prefix.path() / "share" / "man" / "man1" / "ormalith.1.gz";
    BinaryResult unpacked = run_shell("gzip -dc " + shell_quoted(page.string()));
    ASSERT_EQ(unpacked.exit_status, 0) << unpacked.errors;
    const std::filesystem::path source_page =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "docs" /
        "ormalith.1";
    EXPECT_TRUE(unpacked.output == file_bytes(source_page))
        << "the installed manual page differs from " << source_page;

    EXPECT_TRUE(
        std::filesystem::exists(prefix.path() / "share" / "doc" / "ormalith" / "copyright"));
}

}  // namespace
