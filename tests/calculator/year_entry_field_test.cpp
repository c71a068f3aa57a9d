/*
 * Plays scripted keys into the calculator and checks how a four-digit year field edits itself on
 * the screen. Each parameterised case walks through the title, item 7 and a first date to reach
 * the field, sends its own keys, then compares the field's text, the number of beeps and the
 * message beside it. A digit stays only while the year can still come to 3761 or later. The last
 * test takes the two ways out of the field, Enter and Escape.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "calculator/calculator_scenario.hpp"
#include "console/screen/key.hpp"

namespace ormalith::testing {
namespace {

const Key enter = key::enter;
const Key backspace = key::backspace;

struct YearCase {
    const char* name;
    std::vector<ScriptedKey> keys;
    std::string shown;  // the year field at (12, 38): digits, mark, three blanks
    int beeps;
    std::string message;  // from column 46
};

class YearEntryKeys : public ::testing::TestWithParam<YearCase> {};

TEST_P(YearEntryKeys, RefusesEveryYearBelow3761DigitByDigit) {
    const YearCase& c = GetParam();
    CalculatorScenario scenario;
    scenario.skip_title().start_item(7).press("B").press_each("01013761").press(enter);
    for (const ScriptedKey& k : c.keys) {
        scenario.press(k);
    }
    scenario.keys().idle(0.1);  // the field is shown after the last key
    scenario.run();
    EXPECT_EQ(scenario.text_at(12, 38, 8), c.shown);
    EXPECT_EQ(scenario.beeps(), c.beeps);
    std::string message = scenario.text_at(12, 46, 35);
    // On a blank message find_last_not_of gives npos, and npos + 1 wraps to 0, so the erase
    // empties the string.
    message.erase(message.find_last_not_of(' ') + 1);
    EXPECT_EQ(message, c.message);
}

std::vector<ScriptedKey> digits(std::string_view text) {
    std::vector<ScriptedKey> keys;
    for (char c : text) {
        keys.emplace_back(std::string_view(&c, 1));
    }
    return keys;
}

const std::string press_enter = "Press <Ent> to continue...";

// A digit is dropped when no ending could bring the year to 3761: 35 reaches 3599 at most and 375
// only 3759, while 37 can still become 3761.
INSTANTIATE_TEST_SUITE_P(
    Keys, YearEntryKeys,
    ::testing::Values(
        YearCase{"first digit 0", digits("0"), "_       ", 1, ""},
        YearCase{"first digits 1 and 2", digits("12"), "_       ", 2, ""},
        YearCase{"35 is cut back to 3", digits("35"), "3_      ", 1, ""},
        YearCase{"375 is cut back to 37", digits("375"), "37_     ", 1, ""},
        YearCase{"3760 is cut back to 376", digits("3760"), "376_    ", 1, ""},
        YearCase{"3761 is the first year", digits("3761"), "3761_   ", 0, press_enter},
        YearCase{"a fifth digit is cut off", digits("57555"), "5755_   ", 1, press_enter},
        YearCase{"Enter before four digits", {"5", "7", enter}, "57_     ", 1, ""},
        YearCase{"letters beep", {"a", key::f8}, "_       ", 2, ""},
        YearCase{"backspace erases the prompt", {"5", "7", "5", "5", backspace}, "575_    ", 0, ""},
        YearCase{"backspace on an empty field", {backspace}, "_       ", 0, ""}));

TEST(YearEntryField, EnterAcceptsFourDigitsAndEscapeAbandons) {
    CalculatorScenario accepted;
    accepted.skip_title().start_item(7).press("B").press_each("01013761").press(enter);
    accepted.press_each("3761").press(enter);
    accepted.run();
    EXPECT_EQ(accepted.row(13), "        Gregorian date of birthday : March 13, 0001 (Tuesday)");

    CalculatorScenario escaped;
    escaped.skip_title().start_item(7).press("B").press_each("01013761").press(enter);
    escaped.press_each("57").press(key::escape);
    // Escape after two digits goes back to the menu without waiting for the other two, and the
    // script has no keys left there.
    EXPECT_EQ(escaped.run().ending, CalculatorScenario::Ending::script_ended);
    EXPECT_TRUE(escaped.shows_menu());
    EXPECT_EQ(escaped.row(12), std::string(12, ' ') + "Ent (or F10) - do computation");
}

}  // namespace
}  // namespace ormalith::testing
