// number_value on any text: it never fails, never reads NaN, skips blanks wherever they stand,
// reads a fraction of its digits below 1, and storing its value as a 32-bit whole number
// either fits or is an arithmetic overflow.
#include <cmath>
#include <string>

#include <ormalith/detail/number_value.hpp>
#include <ormalith/runtime_failure.hpp>

#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ormalith;
    const std::string_view text = fuzzing::as_text(data, size);
    const double value = number_value(text);
    ORMALITH_FUZZ_CHECK(!std::isnan(value));

    // Blanks inserted anywhere change nothing.
    std::string spaced;
    for (char c : text) {
        spaced += ' ';
        spaced += c;
    }
    const double spaced_value = number_value(spaced);
    ORMALITH_FUZZ_CHECK(spaced_value == value);

    // The text's digits as a fraction read below 1, however many zeros lead them.
    std::string fraction = "0.";
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            fraction += c;
        }
    }
    const double fraction_value = number_value(fraction);
    ORMALITH_FUZZ_CHECK(fraction_value >= 0.0 && fraction_value <= 1.0);

    try {
        const std::int32_t whole = whole_number_from(value);
        ORMALITH_FUZZ_CHECK(std::fabs(static_cast<double>(whole) - value) <= 0.5);
    } catch (const RuntimeFailure& failure) {
        ORMALITH_FUZZ_CHECK(failure.number() == failure_number::arithmetic_overflow);
        ORMALITH_FUZZ_CHECK(!(std::fabs(value) < 2147483647.0));
    }
    return 0;
}
