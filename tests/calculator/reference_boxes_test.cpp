/*
 * Checks the lower part of the screen: the months box on the left, the restrictions on the right
 * and the rule line above them. The expected texts of both months boxes stand in two tables, and
 * expect_months_box() compares a table with the full width of the box, so leftovers of the other
 * box count as errors. The tests first look at the box shown after the title, then at the swaps
 * made by Alt+M and by starting a computation.
 */
#include <gtest/gtest.h>

#include "calculator/calculator_scenario.hpp"
#include "console/screen/key.hpp"

namespace ormalith::testing {
namespace {

// Text and its first column, counted from 1. Blanks at the end of a text are part of it and count
// towards the length checked below.
struct BoxRow {
    int row;
    int column;
    std::string text;
};

// Each row's text, at its column; the lengths are those both boxes share, row by row.
const std::vector<BoxRow> hebrew_box = {
    {16, 2, " Hebrew Months (Number vs Name) "}, {17, 2, ""},
    {18, 4, "1  Nisan      7  Tishri"},          {19, 4, "2  Iyar       8  Cheshvan"},
    {20, 4, "3  Sivan      9  Kislev   "},       {21, 4, "4  Tammuz     10 Tevet  "},
    {22, 4, "5  Av         11 Shevat  "},        {23, 4, "6  Elul       12 Adar (or Adar-I)"},
    {24, 4, "              13 Adar-II"},         {25, 5, "<Press Alt+M for Common Months>"},
};
// Several rows end in blanks, and row 24 is blank altogether, to match the longer Hebrew rows.
// Those 24 blanks cover "13 Adar-II" and the space before it.
const std::vector<BoxRow> common_box = {
    {16, 2, " Common Months (Number vs Name) "},
    {17, 2, ""},
    {18, 4, "1  January    7  July  "},
    {19, 4, "2  February   8  August  "},
    {20, 4, "3  March      9  September"},
    {21, 4, "4  April      10 October"},
    {22, 4, "5  May        11 November"},
    {23, 4, "6  June       12 December        "},
    {24, 4, std::string(24, ' ')},
    {25, 5, "<Press Alt+M for Hebrew Months>"},
};

// The months box occupies columns 1 to 39: everything there must be the box's own text.
void expect_months_box(const CalculatorScenario& scenario, const std::vector<BoxRow>& box) {
    // Builds all 39 columns: for row 18 of the Hebrew box 3 blanks, 23 characters and 13 blanks. A
    // text must end by column 39, because the last count is unsigned and would wrap to a huge
    // number.
    for (const BoxRow& line : box) {
        const std::string expected = std::string(line.column - 1, ' ') + line.text +
                                     std::string(39 - (line.column - 1) - line.text.size(), ' ');
        EXPECT_EQ(scenario.text_at(line.row, 1, 39), expected) << "row " << line.row;
    }
}

// Equal lengths mean that writing one box over the other covers the old text. The loop uses one
// index for both tables, so they need the same number of rows.
TEST(CalculatorBoxes, TextsOfBothBoxesHaveTheSameLengthRowByRow) {
    const std::size_t lengths[] = {32, 0, 23, 25, 26, 24, 25, 33, 24, 31};
    for (std::size_t i = 0; i < hebrew_box.size(); ++i) {
        EXPECT_EQ(hebrew_box[i].text.size(), lengths[i]);
        EXPECT_EQ(common_box[i].text.size(), lengths[i]);
    }
}

TEST(CalculatorBoxes, RestrictionsBoxAndRuleLine) {
    CalculatorScenario scenario;
    scenario.skip_title();
    scenario.run();
    const std::string line = "\u2502";
    std::string rule;
    for (int column = 1; column <= 80; ++column) {
        rule += column == 40 ? "\u2564" : "\u2550";
    }
    EXPECT_EQ(scenario.row(15), rule);
    const char* texts[] = {
        "      Restrictions on Input Data",       "",
        " * Invalid month-day-date inputs will",  "   be rejected.",
        " * Input dates prior to day one of the", "   Gregorian calendar (date 01-01-0001)",
        "   will be rejected. The corresponding", "   Hebrew and Julian dates are:",
        "   10-18-3761 (H) and 01-03-0001 (J).",
    };
    for (int row = 16; row <= 24; ++row) {
        const std::string text = scenario.row(row);
        // Cuts off the months box by starting at the dividing line. If the line is missing, find
        // gives npos and substr throws, which fails the test.
        EXPECT_EQ(text.substr(text.find(line)), line + texts[row - 16]) << "row " << row;
        EXPECT_EQ(scenario.screen().cell(row, 40).code, 179);
    }
    // The dividing line stops at row 24, so columns 40 to 80 of the last row must be blank.
    EXPECT_EQ(scenario.text_at(25, 40, 41), std::string(41, ' '));
    expect_months_box(scenario, hebrew_box);
}

// Pressing twice also tests the way back, where Hebrew texts must replace the common ones
// completely.
TEST(CalculatorBoxes, AltMSwapsTheBoxesWithNothingLeftOver) {
    CalculatorScenario scenario;
    scenario.skip_title().press(key::alt_m);
    scenario.run();
    expect_months_box(scenario, common_box);

    CalculatorScenario twice;
    twice.skip_title().press(key::alt_m).press(key::alt_m);
    twice.run();
    expect_months_box(twice, hebrew_box);
}

TEST(CalculatorBoxes, EachComputationShowsItsBoxAndAltMWorksInEveryWait) {
    struct Case {
        const char* name;
        std::vector<ScriptedKey> keys;  // after the title
        bool hebrew_box_shown;
    };
    const Key enter = key::enter;
    const Key alt_m = key::alt_m;
    // The Hebrew box is the one shown after the title, so the Hebrew case presses Alt+M first;
    // otherwise it would pass even if the entry brought no box. Where a list ends in Alt+M, the
    // expected box is the opposite of the one the computation shows.
    const std::vector<Case> cases = {
        {"Gregorian entry brings the common box", {"3", enter}, false},
        {"Alt+M in the Gregorian entry", {"3", enter, alt_m}, true},
        {"Hebrew entry brings the Hebrew box", {alt_m, "1", enter}, true},
        {"Julian entry", {"5", enter}, false},
        {"kind question", {"7", enter, alt_m}, false},
        {"year entry",
         {"7", enter, "b", "0", "5", "0", "5", "5", "7", "5", "5", enter, alt_m},
         false},
        {"result wait", {"3", enter, "0", "3", "1", "4", "1", "9", "9", "5", enter, alt_m}, true},
        {"the box stays when the menu returns",
         {"3", enter, "0", "3", "1", "4", "1", "9", "9", "5", enter, enter},
         false},
    };
    for (const Case& c : cases) {
        CalculatorScenario scenario;
        scenario.skip_title();
        for (const ScriptedKey& k : c.keys) {
            scenario.press(k);
        }
        scenario.run();
        // Has to stand before the check: the failures are reported from the shared helper, and
        // this adds the name of the case.
        SCOPED_TRACE(c.name);
        expect_months_box(scenario, c.hebrew_box_shown ? hebrew_box : common_box);
    }
}

// Swapping the boxes must neither clear the typed digits nor count as a character. The Gregorian
// entry had brought the common box, so one Alt+M gives the Hebrew one.
TEST(CalculatorBoxes, AltMWhileTypingKeepsTheField) {
    CalculatorScenario scenario;
    scenario.skip_title().start_item(3).press_each("0314").press(key::alt_m);
    scenario.run();
    expect_months_box(scenario, hebrew_box);
    EXPECT_EQ(scenario.text_at(11, 38, 10), "03-14_    ");
}

}  // namespace
}  // namespace ormalith::testing
