// Whole calculator screens, row by row as the user sees them: the frame with the menu, a result
// of each kind (Gregorian, Hebrew and Julian), and the anniversary dialogue step by step. Each
// expected screen is written out from the screen layout: the menu and its rule lines, the work
// area, the months box on the left and the restrictions box on the right.

#include <gtest/gtest.h>

#include <string>

#include "calculator/calculator_scenario.hpp"
#include "console/screen/key.hpp"

namespace ormalith::testing {
namespace {

// The Enter that a test presses itself, to close an input field. start_item already presses an
// Enter of its own to start the marked item, so another one straight after it goes to the
// computation and no longer to the menu.
const Key enter = key::enter;

// A run stops at the first wait that finds no key left in the script, and the screen stays as it
// was at that moment. With a single key for the title, that wait is the menu's, so the expected
// text is the frame before a choice is made: item 1 carries the mark and the work area lists the
// menu's keys.
TEST(CalculatorScreens, FrameWithTheMenuAfterTheTitle) {
    CalculatorScenario scenario;
    scenario.skip_title();
    // script_ended says that the program was still asking for a key. quit would mean that the
    // session returned by itself, and failure that a RuntimeFailure came out of it.
    EXPECT_EQ(scenario.run().ending, CalculatorScenario::Ending::script_ended);
    // The raw string starts with a line feed right after its bracket, which stands for the blank
    // row 1. The menu title is then row 2, item n is on row n + 2 (item 7 on row 9), the rule on
    // row 10, the work area on rows 11 to 14 and the double rule on row 15. The closing bracket is
    // on a line of its own because row 25 ends with a line feed too. An expected line must not end
    // in blanks, since row() strips them from the screen's side.
    EXPECT_EQ(scenario.screen_text(), R"(
                    ------COMPUTATION MENU------
              √ (1) Hebrew date to Gregorian date.
                (2) Hebrew date to Julian date.
                (3) Gregorian date to Hebrew date.
                (4) Gregorian date to Julian date.
                (5) Julian date to Hebrew date.
                (6) Julian date to Gregorian date.
                (7) Gregorian date of Hebrew anniversary.
────────────────────────────────────────────────────────────────────────────────
            Up/Dn arrows (or numbers) - select computation
            Ent (or F10) - do computation
            Esc - quit

═══════════════════════════════════════╤════════════════════════════════════════
  Hebrew Months (Number vs Name)       │      Restrictions on Input Data
                                       │
   1  Nisan      7  Tishri             │ * Invalid month-day-date inputs will
   2  Iyar       8  Cheshvan           │   be rejected.
   3  Sivan      9  Kislev             │ * Input dates prior to day one of the
   4  Tammuz     10 Tevet              │   Gregorian calendar (date 01-01-0001)
   5  Av         11 Shevat             │   will be rejected. The corresponding
   6  Elul       12 Adar (or Adar-I)   │   Hebrew and Julian dates are:
                 13 Adar-II            │   10-18-3761 (H) and 01-03-0001 (J).
    <Press Alt+M for Common Months>
)");
}

// The typed month 13 is Adar-II in the months box, a month found only in Hebrew leap years, of
// which 5755 is one. The mark stays on the started item while its result is shown.
TEST(CalculatorScreens, HebrewDateToGregorianDate) {
    CalculatorScenario scenario;
    // The digits are typed without hyphens and the screen shows 13-12-5755, so the field puts them
    // in. The last Enter leads to the result screen, which waits for a key of its own. As none is
    // left, the run ends there, with the result and the hint on row 14 still in place.
    scenario.skip_title().start_item(1).press_each("13125755").press(enter);
    EXPECT_EQ(scenario.run().ending, CalculatorScenario::Ending::script_ended);
    // The Hebrew months box, which the computation drew for its Hebrew input.
    EXPECT_EQ(scenario.screen_text(), R"(
                    ------COMPUTATION MENU------
              √ (1) Hebrew date to Gregorian date.
                (2) Hebrew date to Julian date.
                (3) Gregorian date to Hebrew date.
                (4) Gregorian date to Julian date.
                (5) Julian date to Hebrew date.
                (6) Julian date to Gregorian date.
                (7) Gregorian date of Hebrew anniversary.
────────────────────────────────────────────────────────────────────────────────
    Enter Hebrew date (mm-dd-yyyy) : 13-12-5755
                 Gregorian date is : March 14, 1995 (Tuesday)

<Ent> - continue                                                    <Esc> - quit
═══════════════════════════════════════╤════════════════════════════════════════
  Hebrew Months (Number vs Name)       │      Restrictions on Input Data
                                       │
   1  Nisan      7  Tishri             │ * Invalid month-day-date inputs will
   2  Iyar       8  Cheshvan           │   be rejected.
   3  Sivan      9  Kislev             │ * Input dates prior to day one of the
   4  Tammuz     10 Tevet              │   Gregorian calendar (date 01-01-0001)
   5  Av         11 Shevat             │   will be rejected. The corresponding
   6  Elul       12 Adar (or Adar-I)   │   Hebrew and Julian dates are:
                 13 Adar-II            │   10-18-3761 (H) and 01-03-0001 (J).
    <Press Alt+M for Common Months>
)");
}

// The same day as in the test above, converted the other way. The result is Hebrew but the box
// lists the common months, so the box follows the calendar of the input and not that of the
// result. The frame starts with the Hebrew months, which means the computation has to redraw the
// box.
TEST(CalculatorScreens, GregorianDateToHebrewDate) {
    CalculatorScenario scenario;
    // The date is typed out although the scenario's clock stands on the same day; Alt+C, which
    // enters today's date, has a test of its own in computations_test.cpp.
    scenario.skip_title().start_item(3).press_each("03141995").press(enter);
    EXPECT_EQ(scenario.run().ending, CalculatorScenario::Ending::script_ended);
    // The common months box; the hint for Alt+C on row 14 is gone.
    EXPECT_EQ(scenario.screen_text(), R"(
                    ------COMPUTATION MENU------
                (1) Hebrew date to Gregorian date.
                (2) Hebrew date to Julian date.
              √ (3) Gregorian date to Hebrew date.
                (4) Gregorian date to Julian date.
                (5) Julian date to Hebrew date.
                (6) Julian date to Gregorian date.
                (7) Gregorian date of Hebrew anniversary.
────────────────────────────────────────────────────────────────────────────────
 Enter Gregorian date (mm-dd-yyyy) : 03-14-1995
                    Hebrew date is : Adar-II 12, 5755 (Tuesday)

<Ent> - continue                                                    <Esc> - quit
═══════════════════════════════════════╤════════════════════════════════════════
  Common Months (Number vs Name)       │      Restrictions on Input Data
                                       │
   1  January    7  July               │ * Invalid month-day-date inputs will
   2  February   8  August             │   be rejected.
   3  March      9  September          │ * Input dates prior to day one of the
   4  April      10 October            │   Gregorian calendar (date 01-01-0001)
   5  May        11 November           │   will be rejected. The corresponding
   6  June       12 December           │   Hebrew and Julian dates are:
                                       │   10-18-3761 (H) and 01-03-0001 (J).
    <Press Alt+M for Hebrew Months>
)");
}

// October 15, 1582 is the first day of the Gregorian calendar as it was introduced, following
// Julian October 4. The Julian result is therefore October 5, ten days lower, and the weekday is a
// Friday in both calendars because they name the same day.
TEST(CalculatorScreens, GregorianDateToJulianDate) {
    CalculatorScenario scenario;
    scenario.skip_title().start_item(4).press_each("10151582").press(enter);
    EXPECT_EQ(scenario.run().ending, CalculatorScenario::Ending::script_ended);
    // The two labels differ in length and are padded on the left to 34 characters, which puts both
    // colons in column 36 and both values at column 38. A changed label needs its padding changed
    // with it, here and in the row constants of computations_test.cpp.
    EXPECT_EQ(scenario.screen_text(), R"(
                    ------COMPUTATION MENU------
                (1) Hebrew date to Gregorian date.
                (2) Hebrew date to Julian date.
                (3) Gregorian date to Hebrew date.
              √ (4) Gregorian date to Julian date.
                (5) Julian date to Hebrew date.
                (6) Julian date to Gregorian date.
                (7) Gregorian date of Hebrew anniversary.
────────────────────────────────────────────────────────────────────────────────
 Enter Gregorian date (mm-dd-yyyy) : 10-15-1582
                    Julian date is : October 5, 1582 (Friday)

<Ent> - continue                                                    <Esc> - quit
═══════════════════════════════════════╤════════════════════════════════════════
  Common Months (Number vs Name)       │      Restrictions on Input Data
                                       │
   1  January    7  July               │ * Invalid month-day-date inputs will
   2  February   8  August             │   be rejected.
   3  March      9  September          │ * Input dates prior to day one of the
   4  April      10 October            │   Gregorian calendar (date 01-01-0001)
   5  May        11 November           │   will be rejected. The corresponding
   6  June       12 December           │   Hebrew and Julian dates are:
                                       │   10-18-3761 (H) and 01-03-0001 (J).
    <Press Alt+M for Hebrew Months>
)");
}

// The screen can only be read after a run, and a run plays its script to the end. To look at the
// dialogue at four moments, the test uses four scenarios, where a later one repeats the keys of
// the one before and adds the next answer.
TEST(CalculatorScreens, AnniversaryDialogueStepByStep) {
    CalculatorScenario question;
    // No answer follows, so the run ends while the question about the kind of anniversary is
    // waiting.
    question.skip_title().start_item(7);
    question.run();
    // Only row 11 is in use. The menu's instructions on rows 12 and 13 must have been cleared
    // before the question appears, or they would show up below it.
    EXPECT_EQ(question.screen_text(), R"(
                    ------COMPUTATION MENU------
                (1) Hebrew date to Gregorian date.
                (2) Hebrew date to Julian date.
                (3) Gregorian date to Hebrew date.
                (4) Gregorian date to Julian date.
                (5) Julian date to Hebrew date.
                (6) Julian date to Gregorian date.
              √ (7) Gregorian date of Hebrew anniversary.
────────────────────────────────────────────────────────────────────────────────
 Type of anniversary: Birthday or Yahrzeit (B/Y)?



═══════════════════════════════════════╤════════════════════════════════════════
  Hebrew Months (Number vs Name)       │      Restrictions on Input Data
                                       │
   1  Nisan      7  Tishri             │ * Invalid month-day-date inputs will
   2  Iyar       8  Cheshvan           │   be rejected.
   3  Sivan      9  Kislev             │ * Input dates prior to day one of the
   4  Tammuz     10 Tevet              │   Gregorian calendar (date 01-01-0001)
   5  Av         11 Shevat             │   will be rejected. The corresponding
   6  Elul       12 Adar (or Adar-I)   │   Hebrew and Julian dates are:
                 13 Adar-II            │   10-18-3761 (H) and 01-03-0001 (J).
    <Press Alt+M for Common Months>
)");

    // The rest of the question is wiped out; the empty field shows its cursor mark.
    CalculatorScenario date;
    // The answer B takes effect at once, without Enter. A key scripted after it would already
    // belong to the date field.
    date.skip_title().start_item(7).press("B");
    // Without this idle time the script would end before the mark is drawn: the KindQuestion test
    // in computations_test.cpp reads the same kind of row without idling and finds nothing after
    // the colon.
    date.keys().idle(0.1);  // the field waits for its first key
    date.run();
    EXPECT_EQ(date.screen_text(), R"(
                    ------COMPUTATION MENU------
                (1) Hebrew date to Gregorian date.
                (2) Hebrew date to Julian date.
                (3) Gregorian date to Hebrew date.
                (4) Gregorian date to Julian date.
                (5) Julian date to Hebrew date.
                (6) Julian date to Gregorian date.
              √ (7) Gregorian date of Hebrew anniversary.
────────────────────────────────────────────────────────────────────────────────
 Hebrew date-of-birth (mm-dd-yyyy) : _



═══════════════════════════════════════╤════════════════════════════════════════
  Hebrew Months (Number vs Name)       │      Restrictions on Input Data
                                       │
   1  Nisan      7  Tishri             │ * Invalid month-day-date inputs will
   2  Iyar       8  Cheshvan           │   be rejected.
   3  Sivan      9  Kislev             │ * Input dates prior to day one of the
   4  Tammuz     10 Tevet              │   Gregorian calendar (date 01-01-0001)
   5  Av         11 Shevat             │   will be rejected. The corresponding
   6  Elul       12 Adar (or Adar-I)   │   Hebrew and Julian dates are:
                 13 Adar-II            │   10-18-3761 (H) and 01-03-0001 (J).
    <Press Alt+M for Common Months>
)");

    CalculatorScenario year;
    // The date is Av 5, 5755. Its Enter leaves the date standing on row 11 and opens the year
    // field below it on row 12.
    year.skip_title().start_item(7).press("B").press_each("05055755").press(enter);
    // Idle time again, so that the empty year field gets its cursor mark before the script runs
    // out.
    year.keys().idle(0.1);
    year.run();
    EXPECT_EQ(year.screen_text(), R"(
                    ------COMPUTATION MENU------
                (1) Hebrew date to Gregorian date.
                (2) Hebrew date to Julian date.
                (3) Gregorian date to Hebrew date.
                (4) Gregorian date to Julian date.
                (5) Julian date to Hebrew date.
                (6) Julian date to Gregorian date.
              √ (7) Gregorian date of Hebrew anniversary.
────────────────────────────────────────────────────────────────────────────────
 Hebrew date-of-birth (mm-dd-yyyy) : 05-05-5755
        Hebrew year of anniversary : _


═══════════════════════════════════════╤════════════════════════════════════════
  Hebrew Months (Number vs Name)       │      Restrictions on Input Data
                                       │
   1  Nisan      7  Tishri             │ * Invalid month-day-date inputs will
   2  Iyar       8  Cheshvan           │   be rejected.
   3  Sivan      9  Kislev             │ * Input dates prior to day one of the
   4  Tammuz     10 Tevet              │   Gregorian calendar (date 01-01-0001)
   5  Av         11 Shevat             │   will be rejected. The corresponding
   6  Elul       12 Adar (or Adar-I)   │   Hebrew and Julian dates are:
                 13 Adar-II            │   10-18-3761 (H) and 01-03-0001 (J).
    <Press Alt+M for Common Months>
)");

    CalculatorScenario result;
    // The same keys as for the previous step up to the year field, but with no idle time, because
    // the year follows directly.
    result.skip_title().start_item(7).press("B").press_each("05055755").press(enter);
    // Av has 30 days in every Hebrew year, so no special rule moves this birthday: Av 5 in 5760 is
    // August 6, 2000. The cases where the day or month is missing in the later year are in the
    // table of computations_test.cpp.
    result.press_each("5760").press(enter);
    result.run();
    // An anniversary fills rows 11, 12 and 13, while a conversion leaves row 13 blank. The hint
    // keeps row 14 in both cases and spans the full width: 16 characters, 52 blanks and 12
    // characters make 80.
    EXPECT_EQ(result.screen_text(), R"(
                    ------COMPUTATION MENU------
                (1) Hebrew date to Gregorian date.
                (2) Hebrew date to Julian date.
                (3) Gregorian date to Hebrew date.
                (4) Gregorian date to Julian date.
                (5) Julian date to Hebrew date.
                (6) Julian date to Gregorian date.
              √ (7) Gregorian date of Hebrew anniversary.
────────────────────────────────────────────────────────────────────────────────
 Hebrew date-of-birth (mm-dd-yyyy) : 05-05-5755
        Hebrew year of anniversary : 5760
        Gregorian date of birthday : August 6, 2000 (Sunday)
<Ent> - continue                                                    <Esc> - quit
═══════════════════════════════════════╤════════════════════════════════════════
  Hebrew Months (Number vs Name)       │      Restrictions on Input Data
                                       │
   1  Nisan      7  Tishri             │ * Invalid month-day-date inputs will
   2  Iyar       8  Cheshvan           │   be rejected.
   3  Sivan      9  Kislev             │ * Input dates prior to day one of the
   4  Tammuz     10 Tevet              │   Gregorian calendar (date 01-01-0001)
   5  Av         11 Shevat             │   will be rejected. The corresponding
   6  Elul       12 Adar (or Adar-I)   │   Hebrew and Julian dates are:
                 13 Adar-II            │   10-18-3761 (H) and 01-03-0001 (J).
    <Press Alt+M for Common Months>
)");
}

}  // namespace
}  // namespace ormalith::testing
