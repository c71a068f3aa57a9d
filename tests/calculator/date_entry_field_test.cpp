/*
 * Plays scripted keys into the calculator's date field and checks what remains on the screen, the
 * number of beeps and the text of the log. The parameterised part turns each FieldCase into one
 * run: title skipped, a menu item started, keys pressed, then field, cursor mark and message
 * compared. The separate tests cover what a single entry can't show, such as the century mode and
 * the recalled Hebrew date, which outlive one computation. A scenario is first loaded with its
 * keys and then run once; the screen is read after that, so each further state to be checked gets
 * a scenario of its own.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "calculator/calculator_scenario.hpp"
#include "console/screen/key.hpp"

namespace ormalith::testing {
namespace {

const Key enter = key::enter;
const Key backspace = key::backspace;

// The date field of row 11 with its cursor mark and wiping blanks, and the message column.
std::string field(const CalculatorScenario& scenario) {
    // Fourteen columns, 38 to 51, hold the longest case: ten characters of a full date, the mark
    // and three blanks, as in "12-25-1997_   ". Expected strings must be padded to exactly this
    // width, since the comparison does not trim them.
    return scenario.text_at(11, 38, 14);
}
// Starts right after the field's fourteen columns and runs to the screen's edge: 52 + 29 - 1 = 80.
// Blanks at the end are kept here, so callers pass the text through trimmed().
std::string message(const CalculatorScenario& scenario) {
    return scenario.text_at(11, 52, 29);
}

// One row of the table below. The expected values describe the state after the last key, not after
// each key, so a case about an intermediate state has to end its key list there.
struct FieldCase {
    // Becomes part of the test's name with everything but letters and digits replaced, so two
    // names must differ in more than punctuation.
    const char* name;
    // Menu number, which decides the calendar of the entry: 1 and 2 take a Hebrew date, 3 and 4 a
    // Gregorian one, 5 and 6 a Julian one.
    int item;
    std::vector<ScriptedKey> keys;  // in the field
    std::string shown;              // field, cursor mark and three blanks
    // Total for the whole run. A case with a rejection followed by accepted keys still expects the
    // rejection's 1.
    int beeps;
    std::string message;  // at column 52, trailing blanks removed
};

// Text made up of blanks alone, or empty text, comes back empty: find_last_not_of then gives npos,
// and npos + 1 wraps round to 0, so erase starts at the first character. This is how an empty
// message column compares equal to "".
std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Splits the text into one key press per char, so "1225" becomes four keys. It works on bytes and
// therefore suits ASCII text.
std::vector<ScriptedKey> chars(std::string_view text) {
    std::vector<ScriptedKey> keys;
    for (char c : text) {
        keys.emplace_back(std::string_view(&c, 1));
    }
    return keys;
}

// The left list is taken by value and extended, so the caller's lists stay as they are. A braced
// list cannot be an operand of +, which is why the cases below spell out std::vector<ScriptedKey>
// around single keys.
std::vector<ScriptedKey> operator+(std::vector<ScriptedKey> a, const std::vector<ScriptedKey>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class DateEntryKeys : public ::testing::TestWithParam<FieldCase> {};

// Checks screen, sound and message after one run of the case's keys. The comparisons are EXPECTs,
// so a wrong field text does not hide a wrong beep count or message.
TEST_P(DateEntryKeys, ShowsTheBufferBeepsAndMessages) {
    const FieldCase& c = GetParam();
    CalculatorScenario scenario;
    scenario.skip_title().start_item(c.item);
    for (const ScriptedKey& k : c.keys) {
        scenario.press(k);
    }
    scenario.keys().idle(0.1);  // the field is shown after the last key
    // The script has to run out while the calculator is still waiting for a key. Any other ending
    // would mean that one of the keys had quit it.
    EXPECT_EQ(scenario.run().ending, CalculatorScenario::Ending::script_ended);
    EXPECT_EQ(field(scenario), c.shown);
    EXPECT_EQ(scenario.beeps(), c.beeps);
    EXPECT_EQ(trimmed(message(scenario)), c.message);
    // The cursor mark blinks: grey 7 + 16 on blue; the buffer itself is plain grey.
    const std::size_t mark = c.shown.find('_');
    // Fatal on purpose of the next lines: mark is used as a column offset, and npos would address
    // a cell outside the field.
    ASSERT_NE(mark, std::string::npos);
    EXPECT_EQ(scenario.screen().cell(11, 38 + static_cast<int>(mark)).foreground, 23);
    // The cell after the mark must not share its blinking colour. It still lies inside the field,
    // because three blanks follow the mark even in a full one.
    EXPECT_EQ(scenario.screen().cell(11, 38 + static_cast<int>(mark) + 1).foreground, 7);
    // With an empty field column 38 holds the mark itself, already checked above; with any text
    // before the mark it holds the first typed character.
    if (mark > 0) {
        EXPECT_EQ(scenario.screen().cell(11, 38).foreground, 7);
    }
}

// Expected as soon as the field holds all ten characters, before Enter is pressed: the case that
// types just "12251997" already shows it.
const std::string press_enter = "Press <Ent> to continue...";

// The counts follow from a field of ten characters. "122519975" has nine digits; with two
// automatic hyphens that makes eleven characters, so the last is dropped with one beep. "122597"
// gives eight, and Enter beeps unless a century mode is on in a Gregorian entry: after Alt+1 it
// becomes 12-25-1997 and waits for a second Enter. A rejected date costs one beep, empties the
// field and leaves a message, which the next accepted character removes.
INSTANTIATE_TEST_SUITE_P(
    Keys, DateEntryKeys,
    ::testing::Values(
        FieldCase{"empty", 3, {}, "_             ", 0, ""},
        FieldCase{"hyphens come by themselves", 3, chars("12251997"), "12-25-1997_   ", 0,
                  press_enter},
        FieldCase{"early hyphens pad with zeros", 3, chars("3-7-"), "03-07-_       ", 0, ""},
        FieldCase{"hyphen after a lone zero does nothing", 3, chars("0-"), "0_            ", 0, ""},
        FieldCase{"hyphen after month 0 and day 0", 3, chars("10-0-"), "10-0_         ", 0, ""},
        FieldCase{"hyphen on an empty field beeps", 3, chars("-"), "_             ", 1, ""},
        FieldCase{"hyphen typed where it belongs", 3, chars("12-25-"), "12-25-_       ", 0, ""},
        FieldCase{"hyphen after a hyphen beeps", 3, chars("12--"), "12-_          ", 1, ""},
        FieldCase{"hyphen in the year beeps", 3, chars("12-25-19-"), "12-25-19_     ", 1, ""},
        FieldCase{"backspace removes the hyphen", 3,
                  chars("12-25-") + std::vector<ScriptedKey>{backspace}, "12-25_        ", 0, ""},
        FieldCase{"the next digit brings its hyphen again", 3,
                  chars("12-25-") + std::vector<ScriptedKey>{backspace} + chars("1"),
                  "12-25-1_      ", 0, ""},
        FieldCase{"backspace on an empty field", 3, {backspace}, "_             ", 0, ""},
        FieldCase{"backspace on a full field erases the prompt", 3,
                  chars("12251997") + std::vector<ScriptedKey>{backspace}, "12-25-199_    ", 0, ""},
        FieldCase{"an eleventh character is cut off", 3, chars("122519975"), "12-25-1997_   ", 1,
                  press_enter},
        FieldCase{"Enter before the field is full", 3,
                  chars("1225") + std::vector<ScriptedKey>{enter}, "12-25_        ", 1, ""},
        FieldCase{"letters and other keys beep",
                  3,
                  {"a", key::f10, key::up_arrow, key::unknown},
                  "_             ",
                  4,
                  ""},
        FieldCase{"eight characters and Enter without a century mode", 3,
                  chars("122597") + std::vector<ScriptedKey>{enter}, "12-25-97_     ", 1, ""},
        FieldCase{"Alt+1 makes 19yy", 3,
                  std::vector<ScriptedKey>{key::alt_1} + chars("122597") +
                      std::vector<ScriptedKey>{enter},
                  "12-25-1997_   ", 0, press_enter},
        FieldCase{"Alt+2 makes 20yy", 3,
                  std::vector<ScriptedKey>{key::alt_2} + chars("122597") +
                      std::vector<ScriptedKey>{enter},
                  "12-25-2097_   ", 0, press_enter},
        FieldCase{"Alt+0 turns the century mode off", 3,
                  std::vector<ScriptedKey>{key::alt_1, key::alt_0} + chars("122597") +
                      std::vector<ScriptedKey>{enter},
                  "12-25-97_     ", 1, ""},
        FieldCase{"no century in a Hebrew entry", 1,
                  std::vector<ScriptedKey>{key::alt_1} + chars("122597") +
                      std::vector<ScriptedKey>{enter},
                  "12-25-97_     ", 1, ""},
        FieldCase{"no century in a Julian entry", 5,
                  std::vector<ScriptedKey>{key::alt_2} + chars("122597") +
                      std::vector<ScriptedKey>{enter},
                  "12-25-97_     ", 1, ""},
        FieldCase{"Alt+C puts in today", 3, {key::alt_c}, "03-14-1995_   ", 0, press_enter},
        FieldCase{"Alt+C beeps in a Hebrew entry", 1, {key::alt_c}, "_             ", 1, ""},
        FieldCase{"Alt+C beeps in a Julian entry", 6, {key::alt_c}, "_             ", 1, ""},
        FieldCase{"F8 without a Hebrew result does nothing", 1, {key::f8}, "_             ", 0, ""},
        FieldCase{"invalid day", 3, chars("02301997") + std::vector<ScriptedKey>{enter},
                  "_             ", 1, "Rejected: Invalid input date"},
        FieldCase{"invalid month", 3, chars("13011997") + std::vector<ScriptedKey>{enter},
                  "_             ", 1, "Rejected: Invalid input date"},
        FieldCase{"Gregorian 02-29-1900 is invalid", 3,
                  chars("02291900") + std::vector<ScriptedKey>{enter}, "_             ", 1,
                  "Rejected: Invalid input date"},
        FieldCase{"Julian before day one", 5, chars("01020001") + std::vector<ScriptedKey>{enter},
                  "_             ", 1, "Rejected: Out of range"},
        FieldCase{"Hebrew before day one", 1, chars("10173761") + std::vector<ScriptedKey>{enter},
                  "_             ", 1, "Rejected: Out of range"},
        FieldCase{"month 13 of a common Hebrew year", 2,
                  chars("13015756") + std::vector<ScriptedKey>{enter}, "_             ", 1,
                  "Rejected: Invalid input date"},
        FieldCase{"the message goes with the first new character", 3,
                  chars("02301997") + std::vector<ScriptedKey>{enter} + chars("0"),
                  "0_            ", 1, ""},
        FieldCase{"a date put in at once after a rejection leaves only the prompt", 3,
                  chars("02301997") + std::vector<ScriptedKey>{enter, key::alt_c}, "03-14-1995_   ",
                  1, press_enter},
        FieldCase{"nothing of the rejection is left after Backspace", 3,
                  chars("13011997") + std::vector<ScriptedKey>{enter, key::alt_c, backspace},
                  "03-14-199_    ", 1, ""},
        FieldCase{"century expansion is validated on the second Enter", 3,
                  std::vector<ScriptedKey>{key::alt_1} + chars("023097") +
                      std::vector<ScriptedKey>{enter, enter},
                  "_             ", 1, "Rejected: Invalid input date"}),
    [](const ::testing::TestParamInfo<FieldCase>& param_info) {
        // GoogleTest accepts letters, digits and underscores in a parameter name and needs each
        // name to be unique in the suite. "Alt+1 makes 19yy" becomes "Alt_1_makes_19yy".
        std::string name;
        for (const char* p = param_info.param.name; *p != '\0'; ++p) {
            // The cast matters because std::isalnum is undefined for negative values, which a
            // plain char can have.
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        }
        return name;
    });

// Alt+1 is pressed in the first entry alone, yet the six digits of the second expand to 19yy.
TEST(DateEntryField, TheCenturyModeLastsFromOneEntryToTheNext) {
    CalculatorScenario scenario;
    scenario.skip_title().start_item(3).press(key::alt_1).press_each("03141995").press(enter);
    scenario.press(enter);  // back to the menu
    // A single Enter here expands 12-25-97 to 12-25-1997 and leaves it in the field, where it can
    // be compared. A second one would go on to the conversion.
    scenario.start_item(4).press_each("122597").press(enter);
    scenario.run();
    EXPECT_EQ(field(scenario), "12-25-1997_   ");
}

// Follows row 14 through three states, each in its own scenario: the hint while the field is
// empty, nothing once Alt+C has filled it, and the result's hint after Enter on a typed date.
TEST(DateEntryField, AltCErasesItsHintAndConvertsToday) {
    CalculatorScenario scenario;
    scenario.skip_title().start_item(3);
    scenario.run();
    EXPECT_EQ(scenario.row(14), " <Press Alt+C to enter current date>");

    CalculatorScenario pressed;
    pressed.skip_title().start_item(3).press(key::alt_c);
    pressed.run();
    EXPECT_EQ(pressed.row(14), "");

    CalculatorScenario typed;  // the hint also goes once a typed date is accepted
    typed.skip_title().start_item(3).press_each("03141995").press(enter);
    typed.run();
    EXPECT_EQ(typed.row(14), result_hint_row());
    EXPECT_EQ(typed.row(12), std::string(19, ' ') + " Hebrew date is : Adar-II 12, 5755 (Tuesday)");
}

// Today past the year 9999 has a text longer than the field: Alt+C beeps and leaves the field
// as it was, never a shortened date; the log's header has the whole date.
TEST(DateEntryField, AltCWithATodayTooLongForTheFieldBeepsAndKeepsTheField) {
    // The field is tried both empty and partly filled. In the second case the three digits show as
    // "03-1", as the hyphen comes by itself.
    for (const auto& [typed, shown] : {std::pair{"", ""}, std::pair{"031", "03-1"}}) {
        // This today reads 01-01-10000, eleven characters for a field of ten. The last value is
        // noon in seconds since midnight, 12 * 3600 = 43200, and has to agree with the hour before
        // it.
        CalculatorScenario scenario(LocalTime{10000, 1, 1, 12, 0, 0, 43200.0});
        scenario.skip_title().start_item(3).press_each(typed).press(key::alt_c);
        scenario.keys().idle(0.1);
        scenario.run();
        const std::string field_shown = std::string(shown) + "_";
        // Pads to the full width of field(): "_" gets 13 blanks, "03-1_" gets 9.
        EXPECT_EQ(field(scenario), field_shown + std::string(14 - field_shown.size(), ' '));
        EXPECT_EQ(scenario.beeps(), 1) << typed;
        EXPECT_EQ(scenario.row(14), " <Press Alt+C to enter current date>") << typed;
        EXPECT_EQ(scenario.log(), "Log activated 01-01-10000 at 12:00:00\r\n\r\n");
    }
}

// Covers the six items that open with a date field; item 7 asks another question first. In the
// field Escape leads back to the menu, so the run ends with the script and not with a quit, and
// the log holds its header alone.
TEST(DateEntryField, EscapeAbandonsTheComputationWithoutALogLine) {
    for (int item = 1; item <= 6; ++item) {
        CalculatorScenario scenario;
        scenario.skip_title().start_item(item).press_each("03-1").press(key::escape);
        EXPECT_EQ(scenario.run().ending, CalculatorScenario::Ending::script_ended) << item;
        EXPECT_TRUE(scenario.shows_menu()) << "back in the menu";
        EXPECT_EQ(scenario.row(14), "");
        EXPECT_EQ(scenario.log(), "Log activated 03-14-1995 at 12:00:00\r\n\r\n");
    }
}

TEST(DateEntryField, F8RecallsTheLastHebrewResult) {
    // Computation 3 gives Adar-II 12, 5755; a computation of another kind in between does not
    // change what F8 recalls.
    CalculatorScenario scenario;
    // The first Enter accepts the date and shows the result, the second leaves the result for the
    // menu. Without the second, start_item would press its keys on the result screen.
    scenario.skip_title().start_item(3).press_each("03141995").press(enter).press(enter);
    scenario.start_item(4).press_each("01011990").press(enter).press(enter);
    scenario.start_item(1);
    CalculatorScenario& before_f8 = scenario;
    before_f8.run();
    EXPECT_EQ(before_f8.row(14), " <Press F8 to recall last computed Hebrew date>");

    CalculatorScenario recalled;
    recalled.skip_title().start_item(3).press_each("03141995").press(enter).press(enter);
    recalled.start_item(4).press_each("01011990").press(enter).press(enter);
    recalled.start_item(1).press(key::f8);
    recalled.run();
    // Adar-II has number 13 in the Hebrew months box, so Adar-II 12, 5755 comes back as
    // 13-12-5755.
    EXPECT_EQ(field(recalled), "13-12-5755_   ");
    EXPECT_EQ(recalled.row(14), "") << "the hint goes when the field is full";

    // A round trip: Julian 03-01-1995 is converted to a Hebrew date, F8 puts that date into a
    // Hebrew to Julian entry, and Enter must give March 1, 1995 again.
    CalculatorScenario converted;  // computation 5 also leaves a Hebrew result
    converted.skip_title().start_item(5).press_each("03011995").press(enter).press(enter);
    converted.start_item(2).press(key::f8).press(enter);
    converted.run();
    EXPECT_EQ(converted.row(12), std::string(20, ' ') + "Julian date is : March 1, 1995 (Tuesday)");

    CalculatorScenario gregorian;  // no F8 in a Gregorian entry, and no beep
    gregorian.skip_title().start_item(3).press_each("03141995").press(enter).press(enter);
    gregorian.start_item(3).press(key::f8);
    gregorian.run();
    EXPECT_EQ(field(gregorian), "_             ");
    EXPECT_EQ(gregorian.beeps(), 0);
    EXPECT_EQ(gregorian.row(14), " <Press Alt+C to enter current date>");
}

// Written out, that date would be 08-28-13760, eleven characters, one more than the field takes.
TEST(DateEntryField, AHebrewResultWithAFiveDigitYearIsNoComputedDate) {
    // Gregorian 12-31-9999 is Cheshvan 28, 13760: a year the field cannot hold. As before any
    // computation, a Hebrew entry shows no F8 hint and F8 does nothing, without a beep; the
    // Hebrew result of a four-digit year after it is recalled again.
    CalculatorScenario scenario;
    scenario.skip_title().start_item(3).press_each("12319999").press(enter).press(enter);
    scenario.start_item(1).press(key::f8);
    scenario.keys().idle(0.1);
    scenario.run();
    EXPECT_EQ(scenario.row(14), "");
    EXPECT_EQ(field(scenario), "_             ");
    EXPECT_EQ(scenario.beeps(), 0);

    // The same start followed by 03-14-1995, whose Hebrew year 5755 fits. The hint's return shows
    // that the long year does not block later results.
    CalculatorScenario later;
    later.skip_title().start_item(3).press_each("12319999").press(enter).press(enter);
    later.start_item(3).press_each("03141995").press(enter).press(enter);
    later.start_item(1);
    later.run();
    EXPECT_EQ(later.row(14), " <Press F8 to recall last computed Hebrew date>");
}

}  // namespace
}  // namespace ormalith::testing
