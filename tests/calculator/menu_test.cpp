/*
 * Drives the calculator from its title screen through the menu and checks the layout, the marked
 * item, the colours, the log and the way the run ends. The marked item is read back from the
 * screen by marked_item(), which finds the check mark beside one of the seven entries. Most tests
 * call skip_title() first, because a key pressed during the title merely ends it. Two endings are
 * told apart: script_ended, when the calculator still waits after the last key, and quit, when a
 * key has closed it.
 */
#include <gtest/gtest.h>

#include "calculator/calculator_scenario.hpp"
#include "console/screen/key.hpp"

namespace ormalith::testing {
namespace {

// The same mark in its two forms: the text of a row gives this character, while the screen cell
// holds code 251, which marked_item() looks for.
const std::string check_mark = "\u221A";

// Items 1 to 7 stand on rows 3 to 9, so the item is the row minus 2. Without a mark the result is
// 0. A second mark records a failure, but the loop goes on and the lower item is returned.
int marked_item(const CalculatorScenario& scenario) {
    int marked = 0;
    for (int row = 3; row <= 9; ++row) {
        if (scenario.screen().cell(row, 15).code == 251) {
            EXPECT_EQ(marked, 0) << "two marks";
            marked = row - 2;
        }
    }
    return marked;
}

// Checks the whole first menu screen above the boxes. Text, colours, log and beeps come from one
// run, as nothing here changes the state.
TEST(CalculatorMenu, FrameAfterTheTitle) {
    CalculatorScenario scenario;
    scenario.skip_title();
    EXPECT_EQ(scenario.run().ending, CalculatorScenario::Ending::script_ended);

    EXPECT_EQ(scenario.row(1), "");
    EXPECT_EQ(scenario.row(2), std::string(20, ' ') + "------COMPUTATION MENU------");
    const char* items[] = {
        "(1) Hebrew date to Gregorian date.",        "(2) Hebrew date to Julian date.",
        "(3) Gregorian date to Hebrew date.",        "(4) Gregorian date to Julian date.",
        "(5) Julian date to Hebrew date.",           "(6) Julian date to Gregorian date.",
        "(7) Gregorian date of Hebrew anniversary.",
    };
    EXPECT_EQ(scenario.row(3), std::string(14, ' ') + check_mark + " " + items[0]);
    // Starts at 2 because item 1 carries the mark and was compared above. The 16 blanks match its
    // 14 blanks, mark and space, so the texts line up.
    for (int item = 2; item <= 7; ++item) {
        EXPECT_EQ(scenario.row(item + 2), std::string(16, ' ') + items[item - 1]);
    }
    std::string rule;
    // Appended one at a time, since the character takes several bytes in UTF-8 and std::string(80,
    // c) repeats a single char.
    for (int i = 0; i < 80; ++i) {
        rule += "\u2500";
    }
    EXPECT_EQ(scenario.row(10), rule);
    EXPECT_EQ(scenario.row(11),
              std::string(12, ' ') + "Up/Dn arrows (or numbers) - select computation");
    EXPECT_EQ(scenario.row(12), std::string(12, ' ') + "Ent (or F10) - do computation");
    EXPECT_EQ(scenario.row(13), std::string(12, ' ') + "Esc - quit");
    EXPECT_EQ(scenario.row(14), "");
    // Every cell of the calculator is grey on blue.
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            const ScreenCell& cell = scenario.screen().cell(row, column);
            // Fatal, so that a wrong colour stops at the first cell instead of reporting up to
            // 2000 of them.
            ASSERT_EQ(cell.foreground, 7) << row << "," << column;
            ASSERT_EQ(cell.background, 1) << row << "," << column;
        }
    }
    // The log is open with its header before the menu waits.
    EXPECT_EQ(scenario.log(), "Log activated 03-14-1995 at 12:00:00\r\n\r\n");
    EXPECT_EQ(scenario.beeps(), 0);
}

TEST(CalculatorMenu, TitleScreenShowsNameVersionAndNotice) {
    CalculatorScenario scenario;  // no key at all: the title stays while the script runs out
    scenario.run();
    EXPECT_EQ(scenario.row(10), std::string(32, ' ') + "Ormalith 1.03");
    EXPECT_EQ(scenario.row(11), std::string(27, ' ') + "Hebrew Date Calculator");
    // Pins down where the notice begins without quoting it: columns 1 to 13 must be blank, and the
    // next line requires column 14 not to be.
    EXPECT_EQ(scenario.text_at(12, 1, 14), std::string(13, ' ') + scenario.text_at(12, 14, 1));
    EXPECT_NE(scenario.text_at(12, 14, 1), " ");
}

struct TitleWait {
    // Clock time in seconds since midnight, with a fraction, since the rounding of that fraction
    // is what the cases vary.
    double start_seconds;
    double idle_seconds;  // before a key, or with no key at all
    bool key_after_idle;
    bool ends_in_title;  // the script ends while the title is still shown
};

class CalculatorTitleWait : public ::testing::TestWithParam<TitleWait> {};

// Whether the wait is over is judged by the menu's heading on row 2. The limit depends on the
// rounded start, so the real wait can be shorter or longer than four seconds.
TEST_P(CalculatorTitleWait, EndsAfterFourRoundedSecondsOrOnAKey) {
    const TitleWait& wait = GetParam();
    LocalTime start{1995, 3, 14, 0, 0, 0, wait.start_seconds};
    CalculatorScenario scenario(start);
    scenario.keys().idle(wait.idle_seconds);
    if (wait.key_after_idle) {
        scenario.press("5");  // ends the title and does nothing else
    }
    scenario.run();
    const bool menu_shown = scenario.row(2).find("COMPUTATION MENU") != std::string::npos;
    EXPECT_EQ(menu_shown, !wait.ends_in_title);
    if (menu_shown) {
        // The "5" must be used up by the title. Had it reached the menu, item 5 would be marked.
        EXPECT_EQ(marked_item(scenario), 1);
    }
}

// In the midnight cases the wait would end at 86399 + 4 = 86403, but a day has 86400 seconds, so
// no time of day gets there and a key is the one way out.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalculatorTitleWait,
    ::testing::Values(
        // 100.4 rounds to 100: the wait lasts until the clock rounds to 104, at 103.5.
        TitleWait{100.4, 3.0, false, true}, TitleWait{100.4, 3.2, false, false},
        // 100.6 rounds to 101: until 104.5, so 3.8 seconds are not yet enough.
        TitleWait{100.6, 3.8, false, true}, TitleWait{100.6, 4.0, false, false},
        // Any key ends it at once.
        TitleWait{100.4, 0.0, true, false},
        // Started just before midnight, the rounded count restarts and never reaches the end.
        TitleWait{86399.0, 30.0, false, true}, TitleWait{86399.0, 30.0, true, false}),
    [](const ::testing::TestParamInfo<TitleWait>& param_info) {
        // The index keeps the names unique and free of the decimal points that the values would
        // bring in. Inserting a case renumbers those after it.
        return "case_" + std::to_string(param_info.index);
    });

TEST(CalculatorMenu, ArrowsWrapAndDigitsMarkWithoutStarting) {
    struct Step {
        ScriptedKey key;
        int marked;
    };
    // Each expected mark builds on the steps before it, so the order matters: down from 7 wraps to
    // 1, and "8", "9", "0" and the other unused keys leave the 1 in place.
    const Step steps[] = {
        {key::up_arrow, 7},
        {key::down_arrow, 1},
        {key::down_arrow, 2},
        {"5", 5},
        {"7", 7},
        {key::down_arrow, 1},
        {"8", 1},
        {"9", 1},
        {"0", 1},
        {"a", 1},
        {key::f8, 1},
        {key::backspace, 1},
        {key::up_arrow, 7},
        {"1", 1},
    };
    // Replays the first count steps in a new scenario, which allows the mark to be checked after
    // each step and not just at the end.
    for (std::size_t count = 1; count <= std::size(steps); ++count) {
        CalculatorScenario scenario;
        scenario.skip_title();
        for (std::size_t i = 0; i < count; ++i) {
            scenario.press(steps[i].key);
        }
        EXPECT_EQ(scenario.run().ending, CalculatorScenario::Ending::script_ended);
        EXPECT_EQ(marked_item(scenario), steps[count - 1].marked) << "after step " << count;
        EXPECT_TRUE(scenario.shows_menu()) << "no computation started";
        EXPECT_EQ(scenario.beeps(), 0);
    }
}

// Item 4 takes a Gregorian date, so the prompt shows that the marked item was started. Rows 12 and
// 13 must be empty because the menu had its key help there.
TEST(CalculatorMenu, EnterAndF10StartTheMarkedComputation) {
    for (const Key start : {key::enter, key::f10}) {
        CalculatorScenario scenario;
        scenario.skip_title().press("4").press(start);
        scenario.run();
        EXPECT_EQ(scenario.row(11), " Enter Gregorian date (mm-dd-yyyy) :");
        EXPECT_EQ(scenario.row(12), "");
        EXPECT_EQ(scenario.row(13), "");
    }
}

// Marking an item first shows that Escape quits without starting it: the log keeps its header
// alone.
TEST(CalculatorMenu, EscapeQuitsToAClearedGreyOnBlackScreen) {
    CalculatorScenario scenario;
    scenario.skip_title().press("3").press(key::escape);
    EXPECT_EQ(scenario.run().ending, CalculatorScenario::Ending::quit);
    for (int row = 1; row <= 25; ++row) {
        ASSERT_EQ(scenario.row(row), "");
        for (int column = 1; column <= 80; ++column) {
            ASSERT_EQ(scenario.screen().cell(row, column).background, 0);
            ASSERT_EQ(scenario.screen().cell(row, column).foreground, 7);
        }
    }
    EXPECT_EQ(scenario.standard_output(), "");
    EXPECT_EQ(scenario.log(), "Log activated 03-14-1995 at 12:00:00\r\n\r\n");
}

// If the waiting keys were not discarded, "5" would move the mark and Enter would start that
// computation. A mark on item 1 and a visible menu rule out both.
TEST(CalculatorMenu, KeysTypedAheadOfTheMenuAreDrained) {
    CalculatorScenario scenario;
    // The first key ends the title; the two behind it are already waiting and are discarded.
    scenario.keys().type_ahead("x");
    scenario.keys().type_ahead("5");
    scenario.keys().type_ahead(key::enter);
    EXPECT_EQ(scenario.run().ending, CalculatorScenario::Ending::script_ended);
    EXPECT_EQ(marked_item(scenario), 1);
    EXPECT_TRUE(scenario.shows_menu());
}

// One key does two things here: it leaves the result and moves the mark from 3 to 4, without
// starting item 4.
TEST(CalculatorMenu, DigitOnAResultScreenMarksThatItem) {
    CalculatorScenario scenario;
    scenario.skip_title().start_item(3).press_each("03141995").press(key::enter).press("4");
    scenario.run();
    EXPECT_EQ(marked_item(scenario), 4);
    EXPECT_TRUE(scenario.shows_menu());
    EXPECT_EQ(scenario.row(14), "") << "the menu erased the work area";
}

TEST(CalculatorMenu, TheSameItemStaysMarkedAfterAComputation) {
    CalculatorScenario scenario;
    scenario.skip_title().start_item(6).press_each("03011995").press(key::enter);
    // The mark is still on 6, so the second Enter opens the Julian entry again with no digit
    // pressed in between.
    scenario.press(key::enter).press(key::enter);  // leave the result, start again
    scenario.run();
    EXPECT_EQ(marked_item(scenario), 6);
    EXPECT_EQ(scenario.row(11), "    Enter Julian date (mm-dd-yyyy) :");
}

// Esc on the terminal's request to be enlarged reaches the calculator as key::leave, wherever it
// waits: it quits as Esc in the menu does, with no further key read and nothing more logged.
TEST(CalculatorMenu, ARequestToLeaveQuitsFromEveryState) {
    const Key enter = key::enter;
    const std::string header = "Log activated 03-14-1995 at 12:00:00\r\n\r\n";
    // The one log line expected in these cases, found where a computation was completed before the
    // request. An abandoned entry adds none.
    const std::string first_line =
        "Common date 03-14-1995  ==>  Hebrew date Adar-II 12, 5755 (Tuesday)\r\n";
    struct Case {
        const char* where;
        std::vector<ScriptedKey> keys_before;
        std::string log;
    };
    // The scenarios below do not skip the title, so the "x" at the head of a list is what ends it.
    // The first case has no keys and meets the request in the title itself, before the log has its
    // header.
    const Case cases[] = {
        {"the title screen: the log is never replaced", {}, ""},
        {"the menu", {"x", "3"}, header},
        {"a date field", {"x", "3", enter, "0", "3"}, header},
        {"the anniversary question", {"x", "7", enter}, header},
        {"the year field",
         {"x", "7", enter, "B", "0", "1", "0", "1", "3", "7", "6", "1", enter, "5"},
         header},
        {"a result screen",
         {"x", "3", enter, "0", "3", "1", "4", "1", "9", "9", "5", enter},
         header + first_line},
    };
    for (const Case& c : cases) {
        CalculatorScenario scenario;
        for (const ScriptedKey& pressed : c.keys_before) {
            scenario.press(pressed);
        }
        // The two keys after the request are there to be left over: script_done() stays false just
        // when the calculator stopped reading at key::leave.
        scenario.press(key::leave).press("1").press(key::enter);
        EXPECT_EQ(scenario.run().ending, CalculatorScenario::Ending::quit) << c.where;
        EXPECT_FALSE(scenario.keys().script_done()) << c.where << ": no key read after it";
        EXPECT_EQ(scenario.log(), c.log) << c.where;
        for (int row = 1; row <= 25; ++row) {
            EXPECT_EQ(scenario.row(row), "") << c.where << ", row " << row;
        }
        EXPECT_EQ(scenario.screen().cell(12, 40).background, 0) << c.where;
    }
}

}  // namespace
}  // namespace ormalith::testing
