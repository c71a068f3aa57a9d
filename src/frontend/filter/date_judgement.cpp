/*
 * Handles the dates and day numbers that the in-line paths leave over. Each function runs its work
 * through one wrapper, which turns an arithmetic overflow into a plain "no result" value.
 */
#include "frontend/filter/date_judgement.hpp"

#include <ormalith/detail/parse_date_text.hpp>
#include <ormalith/detail/validate_date_text.hpp>
#include <ormalith/runtime_failure.hpp>

namespace ormalith {

namespace {

// What work gives, or `none` where a number or a day count does not fit 32 bits.
template <typename Result, typename Work>
Result unless_overflow(Result none, Work work) {
    try {
        return work();
    } catch (const RuntimeFailure& failure) {
        // Only overflow becomes a result; any other failure is rethrown unchanged.
        if (failure.number() != failure_number::arithmetic_overflow) {
            throw;
        }
        return none;
    }
}

}  // namespace

DayNumber valid_day_number_in_full(std::string_view text, char separator, CalendarKind calendar) {
    return unless_overflow(DayNumber{0}, [&] {
        // Parsing stands inside the wrapped work too, so a number too large to read gives 0 just
        // as an overflowing day count does.
        return valid_day_number(parse_date_text(text, separator == '/'), calendar);
    });
}

DayNumber valid_day_number_of_date(const CalendarDate& date, CalendarKind calendar) {
    return unless_overflow(DayNumber{0}, [&] { return valid_day_number(date, calendar); });
}

bool convert_near_the_top(DayNumber n, CalendarKind result, CalendarDate& converted) {
    return unless_overflow(false, [&] {
        // On overflow the assignment never happens, and converted keeps its earlier value.
        converted = date_from_day_number(result, n);
        return true;
    });
}

}  // namespace ormalith
