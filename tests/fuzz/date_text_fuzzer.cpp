// parse_date_text and validate_date_text on any text, with either separator and for each
// calendar. Every date accepted as valid lies on or after day 1, and one with a positive month
// and day converts back to itself through its day number (a negative month or day is let
// through by the validation and counts back from the month or year); the numeric text of a
// parsed date with positive parts reads back as the same date.
#include <optional>

#include <ormalith/calendar_kind.hpp>
#include <ormalith/detail/numeric_date_text.hpp>
#include <ormalith/detail/parse_date_text.hpp>
#include <ormalith/detail/validate_date_text.hpp>
#include <ormalith/runtime_failure.hpp>

#include "fuzz_input.hpp"

namespace {

using namespace ormalith;

void check_valid_date_round_trip(CalendarKind calendar, const CalendarDate& date) {
    const DayNumber n = day_number_from(calendar, date);
    ORMALITH_FUZZ_CHECK(n >= 1);
    if (date.month >= 1 && date.day >= 1) {
        ORMALITH_FUZZ_CHECK(date_from_day_number(calendar, n) == date);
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
        for (std::optional<CalendarKind> calendar :
             {std::optional(CalendarKind::hebrew), std::optional(CalendarKind::gregorian),
              std::optional(CalendarKind::julian), std::optional<CalendarKind>()}) {
            try {
                const DateValidation v = validate_date_text(text, calendar, slash);
                ORMALITH_FUZZ_CHECK(v.date_valid != (v.date_invalid || v.date_out_of_range));
                if (v.date_valid) {
                    ORMALITH_FUZZ_CHECK(v.day_number == day_number_from(*calendar, v.parsed));
                    check_valid_date_round_trip(*calendar, v.parsed);
                }
            } catch (const RuntimeFailure& failure) {
                ORMALITH_FUZZ_CHECK(failure.number() == failure_number::arithmetic_overflow);
            }
        }
    }
    return 0;
}
