// parse_date_text and validate_date_text on any text, with either separator and for each
// calendar. Every date accepted as valid lies on or after day 1, and one with a positive month
// and day converts back to itself through its day number (a negative month or day is let
// through by the validation and counts back from the month or year); the numeric text of a
// parsed date with positive parts reads back as the same date.
#include "calendar/hebrew.hpp"
#include "calendar/runtime_failure.hpp"
#include "calendar/solar.hpp"
#include "datetext/numeric_date_text.hpp"
#include "datetext/parse_date_text.hpp"
#include "datetext/validate_date_text.hpp"
#include "fuzz_input.hpp"

namespace {

using namespace ormalith;

void check_valid_date_round_trip(InputCalendar calendar, const CalendarDate& date) {
    DayNumber n = 0;
    CalendarDate back;
    switch (calendar) {
        case InputCalendar::hebrew:
            n = day_number_from_hebrew(date.month, date.day, date.year);
            back = hebrew_from_day_number(n);
            break;
        case InputCalendar::gregorian:
            n = day_number_from_gregorian(date.month, date.day, date.year);
            back = gregorian_from_day_number(n);
            break;
        case InputCalendar::julian:
            n = day_number_from_julian(date.month, date.day, date.year);
            back = julian_from_day_number(n);
            break;
        case InputCalendar::none:
            return;
    }
    ORMALITH_FUZZ_CHECK(n >= 1);
    if (date.month >= 1 && date.day >= 1) {
        ORMALITH_FUZZ_CHECK(back == date);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzing::as_text(data, size);
    for (bool slash : {false, true}) {
        try {
            const CalendarDate parsed = parse_date_text(text, slash);
            if (parsed.month >= 1 && parsed.day >= 1 && parsed.year >= 1) {
                ORMALITH_FUZZ_CHECK(parse_date_text(numeric_date_text(parsed, slash), slash) ==
                                    parsed);
            }
        } catch (const RuntimeFailure& failure) {
            ORMALITH_FUZZ_CHECK(failure.number() == failure_number::arithmetic_overflow);
        }
        for (InputCalendar calendar : {InputCalendar::hebrew, InputCalendar::gregorian,
                                       InputCalendar::julian, InputCalendar::none}) {
            try {
                const DateValidation v = validate_date_text(text, calendar, slash);
                ORMALITH_FUZZ_CHECK(v.date_valid != (v.date_invalid || v.date_out_of_range));
                if (v.date_valid) {
                    check_valid_date_round_trip(calendar, v.parsed);
                }
            } catch (const RuntimeFailure& failure) {
                ORMALITH_FUZZ_CHECK(failure.number() == failure_number::arithmetic_overflow);
            }
        }
    }
    return 0;
}
