/*
 * Drives the calculator through whole sessions in an 80 x 25 tmux pane and checks what the user
 * and the shell see: screen rows, the log file and the exit status that the pane prints
 * afterwards. The tests cover a conversion, a log that cannot be opened, and an idle menu that is
 * resized and then ended by SIGTERM. Keys are sent only after a wait for the screen they belong
 * to.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include "e2e/calculator_tmux_session.hpp"
#include "support/process_status.hpp"

namespace ormalith::testing {
namespace {

using namespace std::chrono_literals;

// Local time as mm-dd-yyyy, to compare with the log's date: ten characters and the closing zero
// fit in the 16.
std::string today_text() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%m-%d-%Y", &local);
    return text;
}

// Has to return void, because ASSERT_TRUE leaves the function with a plain return.
void start_at_the_menu(const CalculatorTmuxSession& session) {
    ASSERT_TRUE(session.wait_for("Ormalith 1.03")) << session.screen();
    session.send_keys("x");  // ends the title screen
    ASSERT_TRUE(session.wait_for("------COMPUTATION MENU------")) << session.screen();
}

TEST(CalculatorInTmux, ConvertsADateLogsItAndQuitsToTheShellScreen) {
    // Taken before the start, so that a run across midnight passes: the log may then carry the
    // date of either day.
    const std::string day_before = today_text();
    CalculatorTmuxSession session;
    start_at_the_menu(session);
    EXPECT_EQ(session.row(3), "              \u221A (1) Hebrew date to Gregorian date.");
    const std::string box_title = "  Hebrew Months (Number vs Name)       \u2502";
    // size() counts bytes: 39 columns of text and the three UTF-8 bytes of the box line in column
    // 40 make 42.
    EXPECT_EQ(session.row(16).substr(0, box_title.size()), box_title);

    session.send_keys("3 Enter");
    ASSERT_TRUE(session.wait_for("Enter Gregorian date (mm-dd-yyyy) :")) << session.screen();
    session.type("03141995");
    session.send_keys("Enter");
    ASSERT_TRUE(session.wait_for("(Tuesday)")) << session.screen();
    EXPECT_EQ(session.row(11), " Enter Gregorian date (mm-dd-yyyy) : 03-14-1995");
    EXPECT_EQ(session.row(12), "                    Hebrew date is : Adar-II 12, 5755 (Tuesday)");
    EXPECT_EQ(session.row(14), "<Ent> - continue" + std::string(52, ' ') + "<Esc> - quit");
    EXPECT_EQ(session.row(16).substr(0, 32), "  Common Months (Number vs Name)");

    // Read while the calculator still runs, so the conversion has to be in the file by the time
    // the result is shown.
    const std::string log = session.file("ormalith.log");
    // "Log activated mm-dd-yyyy at hh:mm:ss", an empty line, the conversion's line.
    const std::string head = "Log activated ";
    const std::string line =
        "\r\n\r\nCommon date 03-14-1995  ==>  Hebrew date Adar-II 12, 5755 (Tuesday)\r\n";
    // An ASSERT, because the substr calls below rely on the length: the date starts at 14, " at "
    // at 24, the time at 28 and the rest at 36.
    ASSERT_EQ(log.size(), head.size() + 10 + 4 + 8 + line.size()) << log;
    EXPECT_EQ(log.substr(0, head.size()), head);
    const std::string date = log.substr(head.size(), 10);
    EXPECT_TRUE(date == day_before || date == today_text()) << date;
    EXPECT_EQ(log.substr(head.size() + 10, 4), " at ");
    const std::string time = log.substr(head.size() + 14, 8);
    for (std::size_t i = 0; i < time.size(); ++i) {
        EXPECT_TRUE(i == 2 || i == 5 ? time[i] == ':'
                                     : std::isdigit(static_cast<unsigned char>(time[i])))
            << time;
    }
    EXPECT_EQ(log.substr(head.size() + 22), line);

    session.send_keys("Escape");
    ASSERT_TRUE(session.wait_for("exit status 0")) << session.screen();
    // The shell's own screen is back, with nothing of the calculator on it.
    EXPECT_EQ(session.row(1), "exit status 0");
    EXPECT_EQ(session.screen().find("COMPUTATION"), std::string::npos);
    EXPECT_EQ(session.file("ormalith.log"), log) << "nothing is added when the program ends";
}

TEST(CalculatorInTmux, ALogInTheWayEndsInTheErrorLineAndStatusOne) {
    // A directory with the log's name cannot be opened for writing. It has to be there before the
    // calculator starts, hence the callback.
    CalculatorTmuxSession session([](const std::string& directory) {
        std::filesystem::create_directory(directory + "/ormalith.log");
    });
    ASSERT_TRUE(session.wait_for("Ormalith 1.03")) << session.screen();
    session.send_keys("x");
    ASSERT_TRUE(session.wait_for("exit status 1")) << session.screen();
    EXPECT_EQ(session.row(1), "Program interrupted; Error No.  75");
    EXPECT_NE(session.screen().find("ormalith: "), std::string::npos) << "named on standard error";
    EXPECT_EQ(session.screen().find("COMPUTATION"), std::string::npos);
}

TEST(CalculatorInTmux, IdlesWithoutSpinningAndEndsCleanlyOnSigterm) {
    CalculatorTmuxSession session;
    start_at_the_menu(session);
    const int pid = session.calculator_pid();
    // calculator_pid gives 0 when it finds no child of the shell, and kill with 0 would send
    // SIGTERM to the test's own process group.
    ASSERT_GT(pid, 0);
    const double before = processor_seconds(pid);
    // A busy loop would take nearly all of this second.
    std::this_thread::sleep_for(1s);
    const double used = processor_seconds(pid) - before;
    EXPECT_LT(used, 0.3) << "processor seconds used in 1 second of waiting in the menu";

    // Too small a terminal asks to be enlarged; the calculator carries on once it fits.
    session.tmux("resize-window -t calculator -x 60 -y 20");
    ASSERT_TRUE(session.wait_for("Please enlarge the terminal to 80 x 24")) << session.screen();
    session.tmux("resize-window -t calculator -x 80 -y 25");
    ASSERT_TRUE(session.wait_for("------COMPUTATION MENU------")) << session.screen();
    // Three bytes are one sign of the double line in UTF-8.
    EXPECT_EQ(session.row(15).substr(0, 3), "\u2550");

    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    // 143 is 128 + 15, the way a shell reports a death by SIGTERM.
    ASSERT_TRUE(session.wait_for("exit status 143")) << session.screen();
    EXPECT_EQ(session.screen().find("COMPUTATION"), std::string::npos);
    EXPECT_EQ(session.file("ormalith.log").substr(0, 14), "Log activated ");
}

}  // namespace
}  // namespace ormalith::testing
