// `cmake --install` of the build tree puts a working program and its manual page under the
// chosen prefix; `cpack` makes Debian packages of it that Debian's own checks pass.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <ormalith/calendar.hpp>
#include <ormalith/version.hpp>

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

// A command run once for a whole test suite, with a temporary directory of its own that lasts
// until the suite ends.
struct SuiteRun {
    TemporaryPrefix directory;
    BinaryResult result;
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
        {"libormalith-dev",
         "libdevel",
         {"./usr/include/ormalith/calendar.hpp", "./usr/include/ormalith/date.hpp",
          "./usr/include/ormalith/detail/hebrew_new_year.hpp",
          "./usr/" ORMALITH_LIBRARY_DIR "/libormalith.a",
          "./usr/" ORMALITH_LIBRARY_DIR "/cmake/Ormalith/OrmalithConfig.cmake",
          "./usr/" ORMALITH_LIBRARY_DIR "/cmake/Ormalith/OrmalithConfigVersion.cmake",
          "./usr/" ORMALITH_LIBRARY_DIR "/cmake/Ormalith/OrmalithTargets.cmake",
          "./usr/" ORMALITH_LIBRARY_DIR "/pkgconfig/ormalith.pc",
          "./usr/share/doc/libormalith-dev/copyright",
          "./usr/share/doc/libormalith-dev/changelog.Debian.gz"},
         {"./usr/bin/", "./usr/share/man/"},
         {}},
    };
    return packages;
}

bool command_exists(const std::string& name) {
    return run_shell("command -v " + shell_quoted(name) + " >/dev/null 2>&1").exit_status == 0;
}

class DebianPackages : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        cpack_ = std::make_unique<SuiteRun>();
        cpack_->result = run_shell(shell_quoted(ORMALITH_CPACK) + " -G DEB --config " +
                                   shell_quoted((build_tree() / "CPackConfig.cmake").string()) +
                                   " -B " + shell_quoted(cpack_->directory.path().string()));
    }
    static void TearDownTestSuite() { cpack_.reset(); }

    void SetUp() override {
        ASSERT_FALSE(cpack_->directory.path().empty());
        ASSERT_EQ(cpack_->result.exit_status, 0) << cpack_->result.output << cpack_->result.errors;
    }

    // The package files cpack wrote, by package name.
    static std::vector<std::pair<std::string, std::filesystem::path>> written() {
        std::vector<std::pair<std::string, std::filesystem::path>> files;
        for (const auto& entry : std::filesystem::directory_iterator(cpack_->directory.path())) {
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
    static inline std::unique_ptr<SuiteRun> cpack_;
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

// ---------------------------------------------------------------------------------------------
// The calendar library as another program meets it: installed under a prefix, found with
// find_package or pkg-config, its headers included one by one, and the examples quoted in the
// README and the library's page, which are the files of examples/ as they stand.

const std::filesystem::path& examples_directory() {
    static const std::filesystem::path examples = ORMALITH_EXAMPLES;
    return examples;
}

// What the README's example prints, written from the calendars' rules: Gregorian 2027-01-02
// is Tevet 23, 5787 (in Hebrew script כ״ג טבת תשפ״ז), a Saturday; Tevet has 29 days, so 30 days on
// is Shevat 24; 5788 has a Tevet 23. The first anniversary of a death on Kislev 30, 5785 falls in
// 5786, whose Kislev has 30 days, so the yahrzeit stays on Kislev 30, which 5787 has (December 10,
// 2026); in the year of the death there is none. 2027-01-02 is 20820 days after 1970-01-01.
const std::string expected_example_output =
    "2027-01-02 is Saturday, Tevet 23, 5787, כ״ג טבת תשפ״ז\n"
    "30 days later: Shevat 24, 5787\n"
    "A year later: Tevet 23, 5788\n"
    "Yahrzeit in 5787: Kislev 30, 5787, December 10, 2026\n"
    "Yahrzeit in 5785: none\n"
    "Days since 1970-01-01: 20820, back Tevet 23, 5787\n";

// What the events example prints, as published calendars give 5787: in Israel one day of each
// festival and Simchat Torah on Shemini Atzeret; a boy born on 2014-03-14 (Adar-II 12, 5774) is
// thirteen on Adar-II 12 of the leap year 5787, a Sunday, and the Shabbat after reads Tzav; the
// night of 2027-05-09 begins the 18th day of the Omer; the molad of Shevat 5787 is on Thursday
// night, 55 minutes and 5 parts after 11 PM.
const std::string expected_events_example_output =
    "Israel, 5787:\n"
    "  2026-09-12 Rosh Hashana I\n"
    "  2026-09-13 Rosh Hashana II\n"
    "  2026-09-21 Yom Kippur\n"
    "  2026-09-26 Sukkot I\n"
    "  2026-10-03 Shmini Atzeret\n"
    "  2026-10-03 Simchat Torah\n"
    "  2027-04-22 Pesach I\n"
    "  2027-04-28 Pesach VII\n"
    "  2027-06-11 Shavuot I\n"
    "Diaspora, 5787:\n"
    "  2026-09-12 Rosh Hashana I\n"
    "  2026-09-13 Rosh Hashana II\n"
    "  2026-09-21 Yom Kippur\n"
    "  2026-09-26 Sukkot I\n"
    "  2026-09-27 Sukkot II\n"
    "  2026-10-03 Shmini Atzeret\n"
    "  2026-10-04 Simchat Torah\n"
    "  2027-04-22 Pesach I\n"
    "  2027-04-23 Pesach II\n"
    "  2027-04-28 Pesach VII\n"
    "  2027-04-29 Pesach VIII\n"
    "  2027-06-11 Shavuot I\n"
    "  2027-06-12 Shavuot II\n"
    "Born Adar-II 12, 5774, thirteen on Adar-II 12, 5787, reads Tzav on 2027-03-27\n"
    "The night of 2027-05-09 counts day 18 of the Omer\n"
    "Molad of Shevat 5787: Thursday 2027-01-07, 55 minutes and 5 parts after 23:00\n";

// What the holiday list example prints: the holiday list of 1997 as the program prints it,
// with the program's CR LF line ends as the example's LF.
std::string expected_holiday_list() {
    BinaryResult listed = run_shell(shell_quoted(ORMALITH_BINARY) + " /1997");
    std::string list;
    for (char c : listed.output) {
        if (c != '\r') {
            list += c;
        }
    }
    return list;
}

class CalendarLibrary : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        install_ = std::make_unique<SuiteRun>();
        install_->result =
            run_shell("cmake --install " + shell_quoted(build_tree().string()) + " --prefix " +
                      shell_quoted(install_->directory.path().string()) +
                      " --component " ORMALITH_DEV_COMPONENT);
    }
    static void TearDownTestSuite() { install_.reset(); }

    void SetUp() override {
        ASSERT_FALSE(prefix().empty());
        ASSERT_EQ(install_->result.exit_status, 0)
            << install_->result.output << install_->result.errors;
        ASSERT_FALSE(scratch_.path().empty());
    }

    static const std::filesystem::path& prefix() { return install_->directory.path(); }
    const std::filesystem::path& scratch() const { return scratch_.path(); }

  private:
    static inline std::unique_ptr<SuiteRun> install_;
    TemporaryPrefix scratch_;
};

TEST_F(CalendarLibrary, ExamplesBuildWithFindPackageAndRun) {
    const std::filesystem::path build = scratch() / "build";
    BinaryResult configured =
        run_shell("cmake -S " + shell_quoted(examples_directory().string()) + " -B " +
                  shell_quoted(build.string()) +
                  " -DCMAKE_CXX_COMPILER=" ORMALITH_CXX_COMPILER " -DCMAKE_CXX_FLAGS=" +
                  shell_quoted(ORMALITH_EXAMPLE_FLAGS) +
                  " -DCMAKE_PREFIX_PATH=" + shell_quoted(prefix().string()) + " 2>&1");
    ASSERT_EQ(configured.exit_status, 0) << configured.output;
    // The compile-time example is only compiled: its static_asserts are the test.
    BinaryResult built = run_shell("cmake --build " + shell_quoted(build.string()) + " 2>&1");
    ASSERT_EQ(built.exit_status, 0) << built.output;

    BinaryResult ran = run_shell(shell_quoted((build / "calendar_example").string()));
    EXPECT_EQ(ran.exit_status, 0) << ran.errors;
    EXPECT_EQ(ran.output, expected_example_output);

    BinaryResult listed = run_shell(shell_quoted((build / "holiday_list").string()));
    EXPECT_EQ(listed.exit_status, 0) << listed.errors;
    EXPECT_EQ(listed.output, expected_holiday_list());

    BinaryResult events = run_shell(shell_quoted((build / "jewish_calendar_events").string()));
    EXPECT_EQ(events.exit_status, 0) << events.errors;
    EXPECT_EQ(events.output, expected_events_example_output);
}

TEST_F(CalendarLibrary, ExampleBuildsWithPkgConfigAndRuns) {
    const std::string pkg_config =
        "PKG_CONFIG_PATH=" +
        shell_quoted((prefix() / ORMALITH_LIBRARY_DIR / "pkgconfig").string()) +
        " pkg-config --cflags --libs ormalith";
    BinaryResult flags = run_shell(pkg_config);
    ASSERT_EQ(flags.exit_status, 0) << flags.errors;
    EXPECT_NE(flags.output.find("-I" + (prefix() / "include").string()), std::string::npos)
        << flags.output;
    EXPECT_NE(flags.output.find("-lormalith"), std::string::npos) << flags.output;

    const std::filesystem::path program = scratch() / "calendar_example";
    BinaryResult built =
        run_shell(ORMALITH_CXX_COMPILER " -std=c++20 " ORMALITH_EXAMPLE_FLAGS " " +
                  shell_quoted((examples_directory() / "calendar_example.cpp").string()) + " -o " +
                  shell_quoted(program.string()) + " $(" + pkg_config + ") 2>&1");
    ASSERT_EQ(built.exit_status, 0) << built.output;

    BinaryResult ran = run_shell(shell_quoted(program.string()));
    EXPECT_EQ(ran.exit_status, 0) << ran.errors;
    EXPECT_EQ(ran.output, expected_example_output);
}

// The library's own version, as its header says it.
std::string library_version_text() {
    return std::to_string(ORMALITH_VERSION_MAJOR) + "." + std::to_string(ORMALITH_VERSION_MINOR) +
           "." + std::to_string(ORMALITH_VERSION_PATCH);
}

TEST_F(CalendarLibrary, PackagesCarryTheLibrarysOwnVersion) {
    BinaryResult version =
        run_shell("PKG_CONFIG_PATH=" +
                  shell_quoted((prefix() / ORMALITH_LIBRARY_DIR / "pkgconfig").string()) +
                  " pkg-config --modversion ormalith");
    EXPECT_EQ(version.exit_status, 0) << version.errors;
    EXPECT_EQ(version.output, library_version_text() + "\n");

    // find_package takes a request for the same major version and refuses the program's 1.03.
    const auto configures_with = [&](const std::string& request, const std::string& name) {
        const std::filesystem::path source = scratch() / name;
        std::filesystem::create_directories(source);
        std::ofstream(source / "CMakeLists.txt")
            << "cmake_minimum_required(VERSION 3.25)\nproject(version_check LANGUAGES CXX)\n"
            << "find_package(Ormalith " << request << " REQUIRED)\n";
        return run_shell("cmake -S " + shell_quoted(source.string()) + " -B " +
                         shell_quoted((source / "build").string()) + " -DCMAKE_PREFIX_PATH=" +
                         shell_quoted(prefix().string()) + " >/dev/null 2>&1")
                   .exit_status == 0;
    };
    EXPECT_TRUE(configures_with(
        std::to_string(ORMALITH_VERSION_MAJOR) + "." + std::to_string(ORMALITH_VERSION_MINOR),
        "same_major"));
    EXPECT_FALSE(configures_with("1.03", "program_version"));
    EXPECT_FALSE(configures_with(std::to_string(ORMALITH_VERSION_MAJOR + 1) + ".0", "next_major"));
}

TEST_F(CalendarLibrary, EveryInstalledHeaderCompilesOnItsOwn) {
    // A header that needs another one included before it, or one that was not installed, fails
    // here, and so does one that gives a warning in a caller's build with the strict warnings.
    std::vector<std::string> headers;
    const std::filesystem::path include = prefix() / "include";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(include / "ormalith")) {
        if (entry.path().extension() == ".hpp") {
            headers.push_back(std::filesystem::relative(entry.path(), include).string());
        }
    }
    ASSERT_FALSE(headers.empty());
    std::string list;
    for (const std::string& header : headers) {
        list += header + "\n";
    }
    BinaryResult compiled = run_shell(
        "xargs -P 4 -I HEADER sh -c 'echo \"#include <HEADER>\" | " ORMALITH_CXX_COMPILER
        " -std=c++20 -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Werror "
        "-fsyntax-only -I" +
            include.string() + " -x c++ - || echo \"HEADER does not compile alone\"' 2>&1",
        list);
    EXPECT_EQ(compiled.exit_status, 0);
    EXPECT_EQ(compiled.output, "");
}

// ---------------------------------------------------------------------------------------------
// The day table example, built as its comment says against the installed library.

// The line of the day table for a day, from the library's own functions.
std::string day_table_line(std::chrono::sys_days day,
                           ormalith::Schedule schedule = ormalith::Schedule::diaspora) {
    const ormalith::GregorianDate gregorian{day};
    const ormalith::JulianDate julian{day};
    const ormalith::HebrewDate hebrew{day};
    std::string line = ormalith::iso_date_text(gregorian) + "\t" +
                       std::to_string(gregorian.weekday().c_encoding()) + "\t" +
                       ormalith::iso_date_text(julian) + "\t" + ormalith::iso_date_text(hebrew) +
                       "\t" + ormalith::long_date_text(hebrew) + "\t" +
                       ormalith::hebrew_script_text(hebrew) + "\t";
    if (const auto portion = ormalith::weekly_portion(day, schedule)) {
        line += portion->id_text();
    }
    line += "\t";
    const ormalith::DayEvents events = ormalith::events_of_day(day, schedule);
    for (std::size_t i = 0; i < events.size(); ++i) {
        line += (i == 0 ? "" : ",") + std::string(ormalith::event_id_text(events[i]));
    }
    line += "\t";
    if (const auto omer = ormalith::omer_day(day)) {
        line += std::to_string(*omer);
    }
    line += "\t";
    if (const auto molad = ormalith::molad(hebrew.year(), hebrew.month());
        molad && hebrew.day() == std::chrono::day{1}) {
        line += std::to_string(molad->weekday.c_encoding()) + " " + std::to_string(molad->hour) +
                " " + std::to_string(molad->minute) + " " + std::to_string(molad->parts);
    }
    return line + "\n";
}

class DayTable : public CalendarLibrary {
  protected:
    // Builds the example once for the test with the command of its comment.
    void SetUp() override {
        CalendarLibrary::SetUp();
        program_ = scratch() / "day_table";
        const std::string pkg_config =
            "PKG_CONFIG_PATH=" +
            shell_quoted((prefix() / ORMALITH_LIBRARY_DIR / "pkgconfig").string()) +
            " pkg-config --cflags --libs ormalith";
        BinaryResult built =
            run_shell(ORMALITH_CXX_COMPILER " -std=c++20 " ORMALITH_EXAMPLE_FLAGS " " +
                      shell_quoted((examples_directory() / "day_table.cpp").string()) + " -o " +
                      shell_quoted(program_.string()) + " $(" + pkg_config + ") 2>&1");
        ASSERT_EQ(built.exit_status, 0) << built.output;
    }

    BinaryResult table(const std::string& arguments, const std::string& filter = "") const {
        return run_shell(shell_quoted(program_.string()) + " " + arguments + filter);
    }

  private:
    std::filesystem::path program_;
};

TEST_F(DayTable, WritesTheFieldsOfEachDay) {
    // Known lines: Gregorian 1995-03-14 is a Tuesday, Julian 1995-03-01 and Adar II 12, 5755;
    // 2027-01-02 a Saturday, Julian 2026-12-20 and Tevet 23, 5787; day 1 a Monday.
    BinaryResult ran = table("1995-03-14 1995-03-14");
    EXPECT_EQ(ran.exit_status, 0) << ran.errors;
    EXPECT_EQ(ran.output,
              "1995-03-14\t2\t1995-03-01\t5755-13-12\tAdar-II 12, 5755\t"
              "י״ב אדר ב׳ תשנ״ה\t\t\t\t\n");
    EXPECT_EQ(
        table("2027-01-02 2027-01-02").output,
        "2027-01-02\t6\t2026-12-20\t5787-10-23\tTevet 23, 5787\tכ״ג טבת תשפ״ז\tshemot\t\t\t\n");
    EXPECT_EQ(table("0001-01-01 0001-01-01").output,
              "0001-01-01\t1\t0001-01-03\t3761-10-18\tTevet 18, 3761\tי״ח טבת תשס״א\t\t\t\t\n");

    // Fields 7 to 10 as published calendars give them: Shevat 1, 5787, a Shabbat of Vaera, with
    // its molad on Thursday night 11:55 PM and 5 parts; the fast of the firstborn on the eve of
    // Pesach 5786, then the Omer; Simchat Torah on Shemini Atzeret in Israel alone.
    EXPECT_EQ(table("2027-01-09 2027-01-09").output,
              "2027-01-09\t6\t2026-12-27\t5787-11-01\tShevat 1, 5787\tא׳ שבט תשפ״ז\tvaera\t"
              "rosh_chodesh_shvat\t\t4 23 55 5\n");
    EXPECT_EQ(table("--israel 2026-04-01 2026-04-03").output,
              "2026-04-01\t3\t2026-03-19\t5786-01-14\tNisan 14, 5786\tי״ד ניסן תשפ״ו\t\t"
              "erev_pesach,taanit_bechorot\t\t\n"
              "2026-04-02\t4\t2026-03-20\t5786-01-15\tNisan 15, 5786\tט״ו ניסן תשפ״ו\t\t"
              "pesach_1\t\t\n"
              "2026-04-03\t5\t2026-03-21\t5786-01-16\tNisan 16, 5786\tט״ז ניסן תשפ״ו\t\t"
              "pesach_2\t1\t\n");
    EXPECT_EQ(table("--israel 2026-10-03 2026-10-03").output,
              "2026-10-03\t6\t2026-09-20\t5787-07-22\tTishri 22, 5787\tכ״ב תשרי תשפ״ז\t\t"
              "shmini_atzeret,simchat_torah\t\t\n");
    EXPECT_EQ(table("2026-10-03 2026-10-03").output,
              "2026-10-03\t6\t2026-09-20\t5787-07-22\tTishri 22, 5787\tכ״ב תשרי תשפ״ז\t\t"
              "shmini_atzeret\t\t\n");

    // Ranges at both ends of the years, and across leap months and years.
    const std::pair<std::chrono::sys_days, std::chrono::sys_days> ranges[] = {
        {std::chrono::year{1} / 1 / 1, std::chrono::year{1} / 3 / 15},
        {std::chrono::year{1995} / 2 / 20, std::chrono::year{1995} / 4 / 30},
        {std::chrono::year{2023} / 12 / 20, std::chrono::year{2024} / 4 / 10},
        {std::chrono::year{2022} / 4 / 10, std::chrono::year{2022} / 8 / 10},
        {std::chrono::year{9999} / 11 / 1, std::chrono::year{9999} / 12 / 31},
    };
    for (const auto& [first, last] : ranges) {
        const std::string from = ormalith::iso_date_text(ormalith::GregorianDate{first});
        const std::string to = ormalith::iso_date_text(ormalith::GregorianDate{last});
        SCOPED_TRACE(from + " " + to);
        std::string expected;
        for (std::chrono::sys_days day = first; day <= last; day += std::chrono::days{1}) {
            expected += day_table_line(day);
        }
        BinaryResult listed = table(from + " " + to);
        EXPECT_EQ(listed.exit_status, 0) << listed.errors;
        EXPECT_EQ(listed.output, expected);
        std::string in_israel;
        for (std::chrono::sys_days day = first; day <= last; day += std::chrono::days{1}) {
            in_israel += day_table_line(day, ormalith::Schedule::israel);
        }
        EXPECT_EQ(table("--israel " + from + " " + to).output, in_israel);
    }
}

TEST_F(DayTable, WritesTheWholeRange) {
    BinaryResult counted = table("0001-01-01 9999-12-31", " | wc -l");
    EXPECT_EQ(counted.output, "3652059\n");
    // Every line has its ten fields, in both schedules.
    for (const char* schedule : {"", "--israel "}) {
        EXPECT_EQ(table(std::string(schedule) + "0001-01-01 9999-12-31",
                        " | awk -F '\t' 'NF != 10' | wc -l")
                      .output,
                  "0\n")
            << schedule;
    }
    EXPECT_EQ(table("0001-01-01 9999-12-31", " | tail -n 1").output,
              day_table_line(std::chrono::year{9999} / 12 / 31));
}

TEST_F(DayTable, RefusesWhatIsNoRange) {
    for (const char* arguments :
         {"", "2027-01-02", "2027-01-02 2027-01-03 2027-01-04", "1990-3-5 1990-03-06",
          "03-05-1990 1990-03-06", "1997-02-29 1997-03-01", "0000-12-31 0001-01-01",
          "9999-12-31 10000-01-01", "--israel", "--israel 2027-01-02",
          "--diaspora 2027-01-02 2027-01-03", "2027-01-02 2027-01-03 --israel"}) {
        SCOPED_TRACE(arguments);
        BinaryResult refused = table(arguments);
        EXPECT_EQ(refused.exit_status, 2);
        EXPECT_EQ(refused.output, "");
        EXPECT_NE(refused.errors.find("usage: day_table [--israel] FROM TO"), std::string::npos);
    }
    // A range that ends before it begins holds no day.
    BinaryResult empty = table("2027-01-02 2027-01-01");
    EXPECT_EQ(empty.exit_status, 0);
    EXPECT_EQ(empty.output, "");
}

TEST(CalendarLibraryReadme, QuotesTheExamplesAsTheyStand) {
    const std::filesystem::path root = examples_directory().parent_path();
    const struct {
        const char* example;
        const char* page;
    } quotes[] = {
        {"calendar_example.cpp", "README.md"},
        {"compile_time_conversion.cpp", "docs/library.md"},
        {"jewish_calendar_events.cpp", "docs/library.md"},
    };
    for (const auto& [example, page] : quotes) {
        const std::string text = file_bytes(root / page);
        ASSERT_FALSE(text.empty()) << page;
        const std::string code = file_bytes(examples_directory() / example);
        ASSERT_FALSE(code.empty()) << example;
        EXPECT_NE(text.find("```cpp\n" + code + "```\n"), std::string::npos)
            << page << " does not quote examples/" << example << " as it stands";
    }
}

}  // namespace
