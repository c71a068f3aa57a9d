// The readers of Hebrew numerals, Hebrew-script dates and ISO dates on any text. Whatever they
// read is a number with a numeral or a date that is ok(), and the text written for it reads
// back as the same number or date (with the year's thousands, or without them for the years
// 5001 to 5999; a year or number of one thousands letter and nothing else reads as that letter).
#include <cstdint>
#include <optional>
#include <string>

#include <ormalith/calendar_kind.hpp>
#include <ormalith/date.hpp>
#include <ormalith/hebrew_numerals.hpp>
#include <ormalith/hebrew_script.hpp>
#include <ormalith/iso_date_text.hpp>

#include "fuzz_input.hpp"

namespace {

using namespace ormalith;

template <CalendarKind Kind>
void check_iso_date(std::string_view text) {
    if (const std::optional<Date<Kind>> date = date_from_iso_text<Kind>(text)) {
        ORMALITH_FUZZ_CHECK(date->ok());
        ORMALITH_FUZZ_CHECK(date_from_iso_text<Kind>(iso_date_text(*date)) == date);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzing::as_text(data, size);

    if (const std::optional<std::int32_t> n = hebrew_numeral_value(text)) {
        ORMALITH_FUZZ_CHECK(*n >= 1 && *n <= 999999);
        const std::string numeral = hebrew_numeral(*n);
        ORMALITH_FUZZ_CHECK(!numeral.empty());
        if (*n % 1000 != 0 || *n < 1000) {
            ORMALITH_FUZZ_CHECK(hebrew_numeral_value(numeral) == n);
        }
    }

    if (const std::optional<std::int32_t> year = hebrew_year_from_text(text)) {
        ORMALITH_FUZZ_CHECK(*year >= 1 && *year <= 999999);
        if (*year > 5000 && *year < 6000) {
            ORMALITH_FUZZ_CHECK(hebrew_year_from_text(hebrew_year_text(*year)) == year);
        }
    }

    if (const std::optional<HebrewDate> date = hebrew_date_from_script(text)) {
        ORMALITH_FUZZ_CHECK(date->ok());
        const std::int32_t year = date->calendar_date().year;
        if (year % 1000 != 0) {
            ORMALITH_FUZZ_CHECK(hebrew_date_from_script(hebrew_script_text(
                                    *date, HebrewYearForm::with_thousands)) == date);
        }
        if (year > 5000 && year < 6000) {
            ORMALITH_FUZZ_CHECK(hebrew_date_from_script(hebrew_script_text(*date)) == date);
        }
    }

    check_iso_date<CalendarKind::gregorian>(text);
    check_iso_date<CalendarKind::julian>(text);
    check_iso_date<CalendarKind::hebrew>(text);
    return 0;
}
