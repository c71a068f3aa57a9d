/*
 * Plays scripted keys through whole calculator sessions and checks the work area together with
 * what the computations leave in the log. Two tables drive the plain conversions (items 1 to 6)
 * and the anniversaries (item 7); the single tests follow the side paths, such as refusals,
 * Escape, keys typed ahead and recalled dates. A scenario owns its state, screen and log, so one
 * run does not affect another. Keys have to be scripted before run(), and results are read after
 * it.
 */
#include <gtest/gtest.h>

#include "calculator/calculator_scenario.hpp"
#include "console/screen/key.hpp"

namespace ormalith::testing {
namespace {

const Key enter = key::enter;
// Matches the scenario's default start time; a scenario built with another moment would log
// another header. A blank line follows it, so log_lines() gives two entries before any computation
// is completed and one more for each completed one.
const std::string header = "Log activated 03-14-1995 at 12:00:00";

struct Conversion {
    int item;
    // Digits only, as mmddyyyy; the hyphens seen in row_11 come from the input field.
    std::string typed;
    std::string row_11;
    std::string row_12;
    // Without its CR LF, which the test adds.
    std::string log_line;
};

class CalculatorConversions : public ::testing::TestWithParam<Conversion> {};

// The run ends on the result screen, before any key dismisses it. The line is in the log by then,
// so it is written when the result appears and not when the user moves on.
TEST_P(CalculatorConversions, ShowResultWeekdayAndLogOneLine) {
    const Conversion& c = GetParam();
    CalculatorScenario scenario;
    scenario.skip_title().start_item(c.item).press_each(c.typed).press(enter);
    EXPECT_EQ(scenario.run().ending, CalculatorScenario::Ending::script_ended);
    EXPECT_EQ(scenario.row(11), c.row_11);
    EXPECT_EQ(scenario.row(12), c.row_12);
    EXPECT_EQ(scenario.row(13), "");
    EXPECT_EQ(scenario.row(14), result_hint_row());
    // The whole log is compared, so a second line or a missing line end fails the test too.
    EXPECT_EQ(scenario.log(), header + "\r\n\r\n" + c.log_line + "\r\n");
    EXPECT_EQ(scenario.beeps(), 0);
}

// The prompts and the result labels are 37 characters long with their padding, so a typed date and
// the result below it both begin in column 38.
const std::string hebrew_prompt = "    Enter Hebrew date (mm-dd-yyyy) : ";
const std::string gregorian_prompt = " Enter Gregorian date (mm-dd-yyyy) : ";
const std::string julian_prompt = "    Enter Julian date (mm-dd-yyyy) : ";
const std::string gregorian_result = std::string(17, ' ') + "Gregorian date is : ";
const std::string julian_result = std::string(20, ' ') + "Julian date is : ";
const std::string hebrew_result = std::string(19, ' ') + " Hebrew date is : ";

// Items 1, 2, 3 and 5 use one day, 13-12-5755, which is March 14, 1995 and Julian March 1, so
// their rows can be checked against each other. Item 6 takes the lowest accepted date: Julian
// 01-03-0001 is Gregorian 01-01-0001.
INSTANTIATE_TEST_SUITE_P(
    EveryItem, CalculatorConversions,
    ::testing::Values(
        Conversion{1, "13125755", hebrew_prompt + "13-12-5755",
                   gregorian_result + "March 14, 1995 (Tuesday)",
                   "Hebrew date 13-12-5755  ==>  Common date March 14, 1995 (Tuesday)"},
        Conversion{2, "13125755", hebrew_prompt + "13-12-5755",
                   julian_result + "March 1, 1995 (Tuesday)",
                   "Hebrew date 13-12-5755  ==>  Julian date March 1, 1995 (Tuesday)"},
        Conversion{3, "03141995", gregorian_prompt + "03-14-1995",
                   hebrew_result + "Adar-II 12, 5755 (Tuesday)",
                   "Common date 03-14-1995  ==>  Hebrew date Adar-II 12, 5755 (Tuesday)"},
        Conversion{4, "10151582", gregorian_prompt + "10-15-1582",
                   julian_result + "October 5, 1582 (Friday)",
                   "Common date 10-15-1582  ==>  Julian date October 5, 1582 (Friday)"},
        Conversion{5, "03011995", julian_prompt + "03-01-1995",
                   hebrew_result + "Adar-II 12, 5755 (Tuesday)",
                   "Julian date 03-01-1995  ==>  Hebrew date Adar-II 12, 5755 (Tuesday)"},
        Conversion{6, "01030001", julian_prompt + "01-03-0001",
                   gregorian_result + "January 1, 0001 (Monday)",
                   "Julian date 01-03-0001  ==>  Common date January 1, 0001 (Monday)"}),
    [](const ::testing::TestParamInfo<Conversion>& param_info) {
        // Test names must be unique within the suite. The item number is enough while an item has
        // one row; a second row for the same item would need more in its name.
        return "item_" + std::to_string(param_info.param.item);
    });

TEST(CalculatorComputations, AltCConvertsToday) {
    CalculatorScenario scenario;
    // Alt+C only fills the field with the scenario's date, 03-14-1995; the Enter after it submits
    // the date.
    scenario.skip_title().start_item(3).press(key::alt_c).press(enter);
    scenario.run();
    EXPECT_EQ(scenario.row(12), hebrew_result + "Adar-II 12, 5755 (Tuesday)");
}

TEST(CalculatorComputations, EscapeOnTheResultScreenQuitsOtherKeysReturn) {
    CalculatorScenario quit;
    // Alt+M, which the months box offers for switching its list, comes before the Escape, and the
    // Escape must still end the session.
    quit.skip_title().start_item(3).press_each("03141995").press(enter).press(key::alt_m);
    quit.press(key::escape);
    EXPECT_EQ(quit.run().ending, CalculatorScenario::Ending::quit);
    EXPECT_EQ(quit.log_lines().size(), 3u) << "the completed line stays in the log";

    CalculatorScenario back;
    back.skip_title().start_item(3).press_each("03141995").press(enter).press("x");
    EXPECT_EQ(back.run().ending, CalculatorScenario::Ending::script_ended);
    EXPECT_TRUE(back.shows_menu());
}

// A paste is not typed ahead: each place that waits for a key first discards the keys that
// came before. On a result screen only the paste's first key counts; in the menu its first two
// start computation 7, whose question discards the rest.
TEST(CalculatorComputations, KeysTypedAheadOfAWaitAreDiscarded) {
    // Taken in full, these keys would complete a yahrzeit for 08-30-5756 in 5758 and add a line to
    // the log. That makes the line counts below a check that the rest was dropped.
    const ScriptedKey pasted[] = {"7", enter, "y",   "0", "8", "3", "0", "5",  "7",
                                  "5", "6",   enter, "5", "7", "5", "8", enter};
    const auto paste = [&](CalculatorScenario& scenario) {
        scenario.press(pasted[0]);
        // Starts at 1 because the first key is pressed normally, once the program waits; the
        // others are already queued behind it.
        for (std::size_t i = 1; i < std::size(pasted); ++i) {
            scenario.keys().type_ahead(pasted[i]);
        }
        scenario.keys().idle(0.1);
    };

    CalculatorScenario on_result;
    on_result.skip_title().start_item(3).press_each("03141995").press(enter);
    paste(on_result);
    EXPECT_EQ(on_result.run().ending, CalculatorScenario::Ending::script_ended);
    EXPECT_TRUE(on_result.shows_menu());
    // Item 7 is on row 9, and 251 is the screen's code for the √ mark. The 7 left the result
    // screen and moved the mark, but the Enter behind it was dropped, so the computation did not
    // start.
    EXPECT_EQ(on_result.screen().cell(9, 15).code, 251) << "computation 7 is marked";
    EXPECT_EQ(on_result.log_lines().size(), 3u) << on_result.log();

    CalculatorScenario in_menu;
    in_menu.skip_title();
    paste(in_menu);
    EXPECT_EQ(in_menu.run().ending, CalculatorScenario::Ending::script_ended);
    EXPECT_EQ(in_menu.row(11), " Type of anniversary: Birthday or Yahrzeit (B/Y)?");
    EXPECT_EQ(in_menu.log(), header + "\r\n\r\n");
}

TEST(CalculatorComputations, EachCompletedComputationAddsOneLine) {
    CalculatorScenario scenario;
    scenario.skip_title();
    scenario.start_item(3).press_each("03141995").press(enter).press(enter);
    // One day before the lowest Julian date, 01-03-0001. The field asks again by itself, which is
    // why the next line types a date without starting the item anew.
    scenario.start_item(5).press_each("01-02-0001").press(enter);  // refused: no line
    scenario.press_each("01030001").press(enter).press(enter);
    // This Escape only leads back to the menu; the one on the next line quits from there.
    scenario.start_item(1).press_each("0101").press(key::escape);  // abandoned: no line
    scenario.press(key::escape);
    EXPECT_EQ(scenario.run().ending, CalculatorScenario::Ending::quit);
    const std::vector<std::string> expected = {
        header, "", "Common date 03-14-1995  ==>  Hebrew date Adar-II 12, 5755 (Tuesday)",
        "Julian date 01-03-0001  ==>  Hebrew date Tevet 18, 3761 (Monday)"};
    EXPECT_EQ(scenario.log_lines(), expected);
}

struct Anniversary {
    char kind;  // B or Y
    std::string date;
    std::string year;
    std::string gregorian;  // with its weekday
};

class CalculatorAnniversaries : public ::testing::TestWithParam<Anniversary> {};

TEST_P(CalculatorAnniversaries, GregorianDateOfTheAnniversary) {
    const Anniversary& a = GetParam();
    CalculatorScenario scenario;
    scenario.skip_title().start_item(7).press(Key::character(static_cast<unsigned char>(a.kind)));
    scenario.press_each(a.date).press(enter).press_each(a.year).press(enter);
    EXPECT_EQ(scenario.run().ending, CalculatorScenario::Ending::script_ended);
    const bool birthday = a.kind == 'B' || a.kind == 'b';
    // Turns the eight digits into the form shown on screen, 08305756 into 08-30-5756.
    const std::string typed =
        a.date.substr(0, 2) + "-" + a.date.substr(2, 2) + "-" + a.date.substr(4);
    EXPECT_EQ(scenario.row(11), std::string(" Hebrew date-of-") + (birthday ? "birth" : "death") +
                                    " (mm-dd-yyyy) : " + typed);
    EXPECT_EQ(scenario.row(12), "        Hebrew year of anniversary : " + a.year);
    EXPECT_EQ(scenario.row(13), std::string("        Gregorian date of ") +
                                    (birthday ? "birthday" : "yahrzeit") + " : " + a.gregorian);
    EXPECT_EQ(scenario.row(14), result_hint_row());
    const std::vector<std::string> expected = {
        header, "",
        std::string(birthday ? "Date-of-birth: " : "Date-of-death: ") + typed +
            "  Year: " + a.year + "  ==>  " + a.gregorian};
    EXPECT_EQ(scenario.log_lines(), expected);
}

// The same date can give different days for the two kinds. Adar 10, 5756 comes round in leap year
// 5757 in Adar-I for a yahrzeit (February 17) but in Adar-II for a birthday (March 19). Adar-I 30,
// 5755 has no counterpart in 5756: the yahrzeit falls back to Shevat 30 (February 20), the
// birthday moves on to Nisan 1 (March 21). For a yahrzeit of Cheshvan 30, a first anniversary year
// without that day gives the day before Kislev 1, otherwise Kislev 1 itself.
INSTANTIATE_TEST_SUITE_P(BirthdayAndYahrzeitRules, CalculatorAnniversaries,
                         ::testing::Values(
                             // Cheshvan 30, decided by the first anniversary's year.
                             Anniversary{'Y', "08305756", "5758", "November 29, 1997 (Saturday)"},
                             Anniversary{'Y', "08305756", "5760", "November 9, 1999 (Tuesday)"},
                             Anniversary{'Y', "08305759", "5761", "November 28, 2000 (Tuesday)"},
                             // Kislev 30.
                             Anniversary{'Y', "09305756", "5757", "December 10, 1996 (Tuesday)"},
                             Anniversary{'Y', "09305756", "5759", "December 19, 1998 (Saturday)"},
                             Anniversary{'y', "09305758", "5761", "December 27, 2000 (Wednesday)"},
                             // Adar-I 30, Adar-II, Adar of a common year.
                             Anniversary{'Y', "12305755", "5756", "February 20, 1996 (Tuesday)"},
                             Anniversary{'Y', "12305755", "5757", "March 9, 1997 (Sunday)"},
                             Anniversary{'Y', "13055755", "5756", "February 25, 1996 (Sunday)"},
                             Anniversary{'Y', "13055755", "5757", "March 14, 1997 (Friday)"},
                             Anniversary{'Y', "12105756", "5757", "February 17, 1997 (Monday)"},
                             Anniversary{'B', "12105756", "5757", "March 19, 1997 (Wednesday)"},
                             Anniversary{'B', "12105756", "5758", "March 8, 1998 (Sunday)"},
                             Anniversary{'b', "12055755", "5757", "February 12, 1997 (Wednesday)"},
                             Anniversary{'B', "12305755", "5756", "March 21, 1996 (Thursday)"},
                             Anniversary{'B', "13055755", "5756", "February 25, 1996 (Sunday)"},
                             Anniversary{'B', "08305759", "5761", "November 28, 2000 (Tuesday)"},
                             // The year of the event itself is accepted.
                             Anniversary{'B', "13125755", "5755", "March 14, 1995 (Tuesday)"}),
                         [](const ::testing::TestParamInfo<Anniversary>& param_info) {
                             const Anniversary& a = param_info.param;
                             // Gives names such as Y_08305756_in_5758_0. The index keeps them
                             // unique if an input is repeated; the expected date is left out
                             // because its blanks and commas are not allowed in a test name.
                             return std::string(1, a.kind) + "_" + a.date + "_in_" + a.year + "_" +
                                    std::to_string(param_info.index);
                         });

TEST(CalculatorAnniversaryDialogue, KindQuestion) {
    CalculatorScenario asked;
    asked.skip_title().start_item(7).press("x").press("1").press(key::f8).press(enter);
    EXPECT_EQ(asked.run().ending, CalculatorScenario::Ending::script_ended);
    EXPECT_EQ(asked.row(11), " Type of anniversary: Birthday or Yahrzeit (B/Y)?");
    EXPECT_EQ(asked.beeps(), 0) << "other keys are ignored without a beep";

    CalculatorScenario escaped;
    escaped.skip_title().start_item(7).press(key::escape);
    escaped.run();
    EXPECT_TRUE(escaped.shows_menu());
    EXPECT_EQ(escaped.log_lines().size(), 2u);

    CalculatorScenario answered;
    answered.skip_title().start_item(7).press("y");
    answered.run();
    // A lower-case answer counts as well. The row ends at the colon because the script stops
    // before the empty field draws its mark.
    EXPECT_EQ(answered.row(11), " Hebrew date-of-death (mm-dd-yyyy) :");
}

TEST(CalculatorAnniversaryDialogue, EarlierYearIsRefusedAndAskedAgain) {
    CalculatorScenario scenario;
    scenario.skip_title().start_item(7).press("B").press_each("05055755").press(enter);
    // 5754 lies before the year of birth, 5755. The refusal costs one beep and keeps the date, so
    // only the year is asked for again.
    scenario.press_each("5754").press(enter);
    scenario.keys().idle(0.1);  // the year field is shown again
    scenario.run();
    EXPECT_EQ(scenario.beeps(), 1);
    EXPECT_EQ(scenario.row(12), "        Hebrew year of anniversary : _" + std::string(7, ' ') +
                                    "Rejected: Year 5754 unacceptable!");

    CalculatorScenario retyped;  // the first digit of the new year removes the message
    retyped.skip_title().start_item(7).press("B").press_each("05055755").press(enter);
    retyped.press_each("5754").press(enter).press("5");
    retyped.run();
    EXPECT_EQ(retyped.row(12), "        Hebrew year of anniversary : 5_");

    CalculatorScenario accepted;
    accepted.skip_title().start_item(7).press("B").press_each("05055755").press(enter);
    accepted.press_each("5754").press(enter).press_each("5760").press(enter);
    accepted.run();
    EXPECT_EQ(accepted.row(12), "        Hebrew year of anniversary : 5760");
    EXPECT_EQ(accepted.log_lines().back(),
              "Date-of-birth: 05-05-5755  Year: 5760  ==>  August 6, 2000 (Sunday)");
}

TEST(CalculatorAnniversaryDialogue, AnAbandonedAnniversaryLeavesNothingInTheLog) {
    CalculatorScenario scenario;
    // Both Escapes return to the menu, from the date and from the half-typed year, so the next
    // start_item finds the menu waiting.
    scenario.skip_title().start_item(7).press("B").press(key::escape);  // in the date
    scenario.start_item(7).press("Y").press_each("05055755").press(enter);
    scenario.press_each("57").press(key::escape);  // in the year
    scenario.start_item(3).press_each("03141995").press(enter);
    scenario.run();
    const std::vector<std::string> expected = {
        header, "", "Common date 03-14-1995  ==>  Hebrew date Adar-II 12, 5755 (Tuesday)"};
    EXPECT_EQ(scenario.log_lines(), expected);
}

TEST(CalculatorAnniversaryDialogue, F8RecallsTheHebrewResultAsTheDateOfBirth) {
    CalculatorScenario scenario;
    // The second Enter leaves the result screen. The Hebrew result, Adar-II 12, 5755, stays
    // available to the later computation in the same session, where F8 enters it as 13-12-5755.
    scenario.skip_title().start_item(3).press_each("03141995").press(enter).press(enter);
    scenario.start_item(7).press("b").press(key::f8).press(enter).press_each("5757").press(enter);
    scenario.run();
    EXPECT_EQ(scenario.log_lines().back(),
              "Date-of-birth: 13-12-5755  Year: 5757  ==>  March 21, 1997 (Friday)");
}

}  // namespace
}  // namespace ormalith::testing
