// `cmake --install` of the build tree puts a working program and its manual page under the
// chosen prefix; `cpack` makes Debian packages of it that Debian's own checks pass.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.hpp"

namespace {

using ormalith::testing::BinaryResult;
using ormalith::testing::run_shell;
using ormalith::testing::shell_quoted;

std::string file_bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The build tree whose program is under test: the binary lies at its top.
std::filesystem::path build_tree() {
    return std::filesystem::path(ORMALITH_BINARY).parent_path();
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
    BinaryResult installed = run_shell("cmake --install " + shell_quoted(build_tree().string()) +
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

// ---------------------------------------------------------------------------------------------
// The Debian packages, made once by cpack from this build tree into a directory of their own.

struct DebianPackage {
    const char* name;
    const char* section;
    std::vector<const char*> files;             // each of them in the package
    std::vector<const char*> foreign_prefixes;  // no file of the package starts so
    std::vector<const char*> depends;           // each named in Depends
};

const std::vector<DebianPackage>& expected_packages() {
    static const std::vector<DebianPackage> packages = {
        {"ormalith",
         "utils",
         {"./usr/bin/ormalith", "./usr/share/man/man1/ormalith.1.gz",
          "./usr/share/doc/ormalith/copyright", "./usr/share/doc/ormalith/changelog.Debian.gz"},
         {"./usr/include/", "./usr/lib/"},
         {"libc6", "libncursesw6", "libtinfo6"}},
#ifdef ORMALITH_MAKES_DEV_PACKAGE
        {"libormalith-dev",
         "libdevel",
         {"./usr/share/doc/libormalith-dev/copyright",
          "./usr/share/doc/libormalith-dev/changelog.Debian.gz"},
         {"./usr/bin/", "./usr/share/man/"},
         {}},
#endif
    };
    return packages;
}

bool command_exists(const std::string& name) {
    return run_shell("command -v " + shell_quoted(name) + " >/dev/null 2>&1").exit_status == 0;
}

class DebianPackages : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        output_ = new TemporaryPrefix();
        result_ =
            new BinaryResult(run_shell(shell_quoted(ORMALITH_CPACK) + " -G DEB --config " +
                                       shell_quoted((build_tree() / "CPackConfig.cmake").string()) +
                                       " -B " + shell_quoted(output_->path().string())));
    }
    static void TearDownTestSuite() {
        delete result_;
        delete output_;
        result_ = nullptr;
        output_ = nullptr;
    }

    void SetUp() override {
        ASSERT_FALSE(output_->path().empty());
        ASSERT_EQ(result_->exit_status, 0) << result_->output << result_->errors;
    }

    // The package files cpack wrote, by package name.
    static std::vector<std::pair<std::string, std::filesystem::path>> written() {
        std::vector<std::pair<std::string, std::filesystem::path>> files;
        for (const auto& entry : std::filesystem::directory_iterator(output_->path())) {
            const std::string file_name = entry.path().filename().string();
            if (entry.path().extension() == ".deb") {
                files.emplace_back(file_name.substr(0, file_name.find('_')), entry.path());
            }
        }
        return files;
    }

    static std::filesystem::path package_file(const std::string& name) {
        for (const auto& [package, path] : written()) {
            if (package == name) {
                return path;
            }
        }
        return {};
    }

    static std::string control_field(const std::filesystem::path& deb, const std::string& field) {
        BinaryResult shown =
            run_shell("dpkg-deb --field " + shell_quoted(deb.string()) + " " + field);
        return shown.output;
    }

  private:
    static inline TemporaryPrefix* output_ = nullptr;
    static inline BinaryResult* result_ = nullptr;
};

TEST_F(DebianPackages, AreTheExpectedPackagesAndNoOthers) {
    std::vector<std::string> names;
    for (const auto& [package, path] : written()) {
        names.push_back(package);
    }
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected;
    for (const DebianPackage& package : expected_packages()) {
        expected.push_back(package.name);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

TEST_F(DebianPackages, HoldTheirOwnFilesSectionAndDependencies) {
    for (const DebianPackage& expected : expected_packages()) {
        SCOPED_TRACE(expected.name);
        const std::filesystem::path deb = package_file(expected.name);
        ASSERT_FALSE(deb.empty());
        EXPECT_EQ(control_field(deb, "Package"), std::string(expected.name) + "\n");
        EXPECT_EQ(control_field(deb, "Section"), std::string(expected.section) + "\n");
        EXPECT_EQ(control_field(deb, "Source"), "ormalith\n");

        BinaryResult listing = run_shell("dpkg-deb --contents " + shell_quoted(deb.string()) +
                                         " | awk '{ print $6 }'");
        ASSERT_EQ(listing.exit_status, 0) << listing.errors;
        std::istringstream lines(listing.output);
        std::vector<std::string> files;
        for (std::string line; std::getline(lines, line);) {
            files.push_back(line);
        }
        for (const char* file : expected.files) {
            EXPECT_NE(std::find(files.begin(), files.end(), file), files.end())
                << file << " is missing";
        }
        for (const std::string& file : files) {
            for (const char* prefix : expected.foreign_prefixes) {
                EXPECT_NE(file.rfind(prefix, 0), 0u) << file << " belongs to another package";
            }
        }

        // Each dependency is a package name at the start of an entry (", " separates them).
        const std::string depends = ", " + control_field(deb, "Depends");
        for (const char* dependency : expected.depends) {
            EXPECT_TRUE(depends.find(", " + std::string(dependency) + " ") != std::string::npos)
                << "Depends:" << depends.substr(1) << " lacks " << dependency;
        }
    }
}

TEST_F(DebianPackages, PassLintian) {
    if (!command_exists("lintian")) {
        GTEST_SKIP() << "lintian (Debian package lintian) is not installed: the packages are "
                        "not checked";
    }
    for (const auto& [package, path] : written()) {
        SCOPED_TRACE(package);
        // The one warning allowed: a first release closes no bug of Debian's bug tracker.
        BinaryResult checked = run_shell(
            "lintian --fail-on error,warning --suppress-tags "
            "initial-upload-closes-no-bugs " +
            shell_quoted(path.string()) + " 2>&1");
        EXPECT_EQ(checked.exit_status, 0) << checked.output;
        std::istringstream lines(checked.output);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_TRUE(line.rfind("E: ", 0) != 0 && line.rfind("W: ", 0) != 0) << line;
        }
    }
}

}  // namespace
