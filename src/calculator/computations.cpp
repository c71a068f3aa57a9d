/*
 * Runs the calculator's menu items, from the typed date to the result screen, and writes the log
 * beside them. A conversion reads a date, takes its day number as the meeting point of the
 * calendars and turns that into the result date; an anniversary first asks for its kind and year,
 * then computes a day number likewise. Prompts, results and log text share the session's console,
 * log and program registers. open_log must have run before a computation, since the log is written
 * through a pointer that it fills.
 */
#include "calculator/computations.hpp"

#include <string>
#include <string_view>

#include <ormalith/anniversary.hpp>
#include <ormalith/calendar_kind.hpp>
#include <ormalith/detail/hebrew_text.hpp>
#include <ormalith/detail/number_text.hpp>
#include <ormalith/detail/solar.hpp>

#include "calculator/calculator_session.hpp"
#include "calculator/entry_fields.hpp"
#include "calculator/reference_boxes.hpp"
#include "calculator/waiting_key.hpp"
#include "console/system/clock.hpp"

namespace ormalith {

namespace {

// Log lines carry their ending explicitly; on the screen the line break comes from print_line.
constexpr std::string_view line_end = "\r\n";

// The calendar the date is typed in and the one it is shown in.
struct Conversion {
    CalendarKind input;
    CalendarKind result;
};

// Items 1 to 6.
constexpr Conversion conversions[] = {
    {CalendarKind::hebrew, CalendarKind::gregorian},
    {CalendarKind::hebrew, CalendarKind::julian},
    {CalendarKind::gregorian, CalendarKind::hebrew},
    {CalendarKind::gregorian, CalendarKind::julian},
    {CalendarKind::julian, CalendarKind::hebrew},
    {CalendarKind::julian, CalendarKind::gregorian},
};

// The prompt columns differ so that each prompt's colon lands in column 36, two before the entry
// field: 5 + 32 characters and 2 + 35 both end there.
struct InputForm {
    const char* prompt;
    int prompt_column;
    // Ends in a blank because the date text is appended directly.
    const char* log_head;
};

InputForm input_form(CalendarKind calendar) {
    switch (calendar) {
        case CalendarKind::hebrew:
            return {"Enter Hebrew date (mm-dd-yyyy) :", 5, "Hebrew date "};
        case CalendarKind::gregorian:
            return {"Enter Gregorian date (mm-dd-yyyy) :", 2, "Common date "};
        case CalendarKind::julian:
            break;
    }
    // Julian leaves the switch to reach this return, so a value outside the enumeration also
    // yields a form.
    return {"Enter Julian date (mm-dd-yyyy) :", 5, "Julian date "};
}

// Needs session.log to be set; it is null until open_log has stored the file.
void write_log(CalculatorSession& session, std::string_view text) {
    session.log->write(text);
}

// The flag changes together with the drawing, so that it names the box that is on the screen.
void show_months_box_for(CalculatorSession& session, CalendarKind calendar) {
    if (calendar == CalendarKind::hebrew) {
        draw_hebrew_months_box(session);
        session.calculator.months_box_hebrew = true;
    } else {
        draw_common_months_box(session);
        session.calculator.months_box_hebrew = false;
    }
}

// A Gregorian or Julian result: its label at (12, column), ending at column 37, then the long
// form; the log gets the head and the same long form. Neither with a line end.
void show_solar_result(CalculatorSession& session, const CalendarDate& date, int column,
                       std::string_view label, std::string_view log_head) {
    const std::string text = long_solar_date_text(date.month, date.day, date.year);
    session.console.print_at(12, column, label);
    session.console.print(text);
    write_log(session, std::string(log_head) + text);
}

// Shows the result on row 12 (its text from column 38) and logs it, both without a line end.
void show_result(CalculatorSession& session, DayNumber day, CalendarKind calendar) {
    ProgramState& program = session.program;
    CalendarDate& date = program.date_register(calendar);
    // The register is held by reference, so this stores the result in the program state as well as
    // feeding the texts below.
    date = date_from_day_number(calendar, day);
    switch (calendar) {
        case CalendarKind::gregorian:
            show_solar_result(session, date, 18, "Gregorian date is : ", "Common date ");
            return;
        case CalendarKind::julian:
            show_solar_result(session, date, 21, "Julian date is : ", "Julian date ");
            return;
        case CalendarKind::hebrew:
            program.hebrew_date_text = hebrew_long_form(date.month, date.day, date.year);
            // The screen form brings its own lead-in and therefore starts at column 20, while the
            // log gets the stored long form behind a fixed head.
            session.console.locate(12, 20);
            session.console.print(hebrew_long_date_text(date.month, date.day, date.year,
                                                        HebrewDateForm::with_lead_in));
            write_log(session, "Hebrew date " + program.hebrew_date_text);
            return;
    }
}

// Must come last: it completes both the result row and the log line that show_result left open.
// The weekday follows from the day number alone, whichever calendars are involved.
void show_weekday(CalculatorSession& session, DayNumber day) {
    const std::string weekday = weekday_suffix(day);
    session.console.print_line(weekday);
    write_log(session, weekday + std::string(line_end));
}

// Builds one log line in pieces, for example "Common date 01-01-2000  ==>  Hebrew date ", the
// Hebrew long form, then the weekday with the line end.
ComputationEnd run_conversion(CalculatorSession& session, const Conversion& conversion) {
    ProgramState& program = session.program;
    Console& console = session.console;
    const InputForm form = input_form(conversion.input);

    // Set before the field opens, because the field consults it for Alt+C, the century keys and
    // the recall of a Hebrew date.
    program.input_calendar = conversion.input;
    show_months_box_for(session, conversion.input);
    console.print_line_at(11, form.prompt_column, form.prompt);
    if (conversion.input == CalendarKind::gregorian) {
        console.print_line_at(14, 2, "<Press Alt+C to enter current date>");
    }
    const EnteredDate entered = date_entry_field(session, 11, 38);
    // Esc returns to the menu without quitting. The check stands before the first write, so an
    // abandoned entry leaves nothing in the log, and the shared flag is cleared here once it has
    // been acted on.
    if (session.calculator.escape_pressed) {
        session.calculator.escape_pressed = false;
        return ComputationEnd{};
    }
    session.calculator.entered_date_text = entered.text;
    write_log(session, form.log_head + entered.text + "  ==>  ");
    const DayNumber day = entered.day_number;
    program.day_number_register = day;
    if (conversion.input == CalendarKind::gregorian) {
        // Wipes the Alt+C hint, which filled columns 2 to 36 of row 14, before the result screen
        // uses that row.
        console.print_line_at(14, 1, std::string(40, ' '));
    }
    show_result(session, day, conversion.result);
    show_weekday(session, day);
    return wait_after_result(session);
}

// Waits for B or Y (either case); false when Esc gave up.
bool ask_anniversary_kind(CalculatorSession& session) {
    Console& console = session.console;
    // Keys typed ahead are dropped, so that they cannot answer the question unseen.
    console.drain_keyboard();
    for (;;) {
        const WaitedKey waited = read_waiting_key(session);
        if (waited.leaves) {
            return false;
        }
        if (waited.key.is(U'B') || waited.key.is(U'b')) {
            session.calculator.birthday_mode = true;
            session.calculator.yahrzeit_mode = false;
            return true;
        } else if (waited.key.is(U'Y') || waited.key.is(U'y')) {
            session.calculator.yahrzeit_mode = true;
            session.calculator.birthday_mode = false;
            return true;
        }
    }
}

// Esc at the kind, the date or the year goes back to the menu with nothing logged.
ComputationEnd run_anniversary(CalculatorSession& session) {
    ProgramState& program = session.program;
    CalculatorState& calculator = session.calculator;
    Console& console = session.console;

    program.input_calendar = CalendarKind::hebrew;
    show_months_box_for(session, CalendarKind::hebrew);
    console.print_line_at(11, 2, "Type of anniversary: Birthday or Yahrzeit (B/Y)?");
    if (!ask_anniversary_kind(session)) {
        return ComputationEnd{};
    }
    // The question reached column 49 but the prompt drawn over it ends at column 36; these blanks
    // remove the tail.
    console.print_line_at(11, 23, std::string(30, ' '));
    // The label goes to the log together with the accepted date and year, so that an
    // anniversary abandoned with Esc leaves no half line for the next one to continue.
    const std::string log_label = calculator.birthday_mode ? "Date-of-birth: " : "Date-of-death: ";
    console.print_at(11, 2,
                     calculator.birthday_mode ? "Hebrew date-of-birth (mm-dd-yyyy) :"
                                              : "Hebrew date-of-death (mm-dd-yyyy) :");
    const EnteredDate entered = date_entry_field(session, 11, 38);
    if (calculator.escape_pressed) {
        calculator.escape_pressed = false;
        return ComputationEnd{};
    }
    const std::string& text = entered.text;
    calculator.entered_date_text = text;

    // The year of the accepted date, its last four characters.
    const std::int32_t year_of_event = entered.date.year;
    for (;;) {
        console.print_line_at(12, 9, "Hebrew year of anniversary : ");
        calculator.anniversary_year = year_entry_field(session, 12, 38);
        if (calculator.escape_pressed) {
            calculator.escape_pressed = false;
            return ComputationEnd{};
        }
        // The year of the event itself is accepted; an earlier one is refused and the field opens
        // again. With an event in 5750, 5750 passes and 5749 does not.
        if (year_of_event <= calculator.anniversary_year) {
            break;
        }
        console.beep();
        console.print_line_at(
            12, 46,
            "Rejected: Year" + printed_number_text(calculator.anniversary_year) + "unacceptable!");
    }

    write_log(session, log_label + text +
                           "  Year:" + printed_number_text(calculator.anniversary_year) + " ==>  ");
    // Both functions take the Hebrew date of the event and the Hebrew year wanted, and give a day
    // number, from which the Gregorian date and the weekday are derived.
    const DayNumber day = calculator.birthday_mode
                              ? birthday_day_number(entered.date, calculator.anniversary_year)
                              : yahrzeit_day_number(entered.date, calculator.anniversary_year);
    program.day_number_register = day;
    console.print_at(13, 9,
                     calculator.birthday_mode ? "Gregorian date of birthday : "
                                              : "Gregorian date of yahrzeit : ");
    program.gregorian_register = gregorian_from_day_number(day);
    const CalendarDate& date = program.gregorian_register;
    const std::string long_form = long_solar_date_text(date.month, date.day, date.year);
    console.print(long_form);
    write_log(session, long_form);
    show_weekday(session, day);
    return wait_after_result(session);
}

}  // namespace

void open_log(CalculatorSession& session) {
    // Date and time of one reading: two would give a moment that never was at midnight.
    const LocalTime now = session.console.now();
    // The opener receives the first line because no log exists to write to until it returns. If it
    // raises a failure, session.log stays unset.
    session.log = session.open_log_file("Log activated " + system_date_text(now) + " at " +
                                        system_time_text(now) + std::string(line_end));
    write_log(session, line_end);
}

// The caller passes the marked row less 2, so row 5 is item 3, which picks conversions[2],
// Gregorian to Hebrew. Numbers outside 1 to 6 lead to the anniversary.
ComputationEnd run_computation(CalculatorSession& session, int item) {
    if (item >= 1 && item <= 6) {
        return run_conversion(session, conversions[item - 1]);
    }
    return run_anniversary(session);
}

ComputationEnd wait_after_result(CalculatorSession& session) {
    Console& console = session.console;
    console.print_line_at(14, 1, "<Ent> - continue");
    console.print_at(14, 69, "<Esc> - quit");
    // Without this, a key typed during the computation could dismiss the result before it is read.
    console.drain_keyboard();
    for (;;) {
        const WaitedKey waited = read_waiting_key(session);
        if (waited.leaves) {
            return ComputationEnd{key::none, true};
        }
        // An empty key means that nothing came or that it was already dealt with, so the wait goes
        // on. Other keys besides Enter also end the screen, and the key is handed back for the
        // main loop to pass to apply_digit_key.
        if (!waited.key.empty()) {
            return ComputationEnd{waited.key};
        }
    }
}

}  // namespace ormalith
