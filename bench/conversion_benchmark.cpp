// Each conversion into and out of a day number, in Ormalith's form, in its reference form
// (the forward searches of reference_calendar.hpp), and in libhdate's form where it has one,
// over days spread across the years 1 to 9999. libhdate is exact only up to Gregorian 4359,
// so the side-by-side comparison with it runs on days of the years 1600 to 2400.

#include <benchmark/benchmark.h>
#include <hdate.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include <ormalith/date.hpp>
#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/numeric_date_text.hpp>
#include <ormalith/detail/parse_date_text.hpp>
#include <ormalith/detail/solar.hpp>
#include <ormalith/detail/validate_date_text.hpp>
#include <ormalith/hebrew_script.hpp>

#include "calendar/reference_calendar.hpp"

namespace ormalith {
namespace {

// libhdate counts Julian day numbers; day 1 (01-01-0001) is its day 1721426.
constexpr int julian_day_offset = 1721425;

// Being a power of two lets the loops wrap their index with a mask: 4095 + 1 = 4096, and 4096 &
// 4095 = 0. With another value the mask would skip samples instead of visiting them in turn.
constexpr std::size_t sample_count = 4096;  // a power of two

struct Sample {
    DayNumber day;
    CalendarDate gregorian, julian, hebrew;
    int hdate_month;  // libhdate numbers Tishri 1 and Adar-I 13, Adar-II 14
    std::chrono::sys_days sys_day;
    std::chrono::year_month_day year_month_day;
};

// Turns a Hebrew month counted from Nisan as 1 into libhdate's number, which depends on the year
// because a leap year has two Adars.
int hdate_month_of(const CalendarDate& hebrew) {
    const bool leap = is_hebrew_leap_year(hebrew.year);
    if (hebrew.month >= 7) {
        // In a leap year month 12 becomes 13 and month 13 becomes 14. In a common year month 12
        // falls through to the subtraction below and becomes 6, and Tishri, month 7, becomes 1.
        if (leap && hebrew.month >= 12) {
            return hebrew.month + 1;
        }
        return hebrew.month - 6;
    }
    // Nisan to Elul, 1 to 6, become 7 to 12 in common and leap years alike.
    return hebrew.month + 6;
}

std::vector<Sample> samples_of_years(std::int32_t first_year, std::int32_t last_year) {
    std::mt19937 random(20260101);
    std::uniform_int_distribution<DayNumber> days(day_number_from_gregorian(1, 1, first_year),
                                                  day_number_from_gregorian(12, 31, last_year));
    std::vector<Sample> samples(sample_count);
    for (Sample& sample : samples) {
        sample.day = days(random);
        sample.gregorian = gregorian_from_day_number(sample.day);
        sample.julian = julian_from_day_number(sample.day);
        sample.hebrew = hebrew_from_day_number(sample.day);
        sample.hdate_month = hdate_month_of(sample.hebrew);
        sample.sys_day = std::chrono::sys_days{
            std::chrono::days{std::int64_t{sample.day} - unix_epoch_day_number}};
        sample.year_month_day = std::chrono::year_month_day{sample.sys_day};
    }
    return samples;
}

// The samples are built on the first call and shared afterwards. The conversion benchmarks call
// this while making run's arguments, which is before the timed loop starts.
const std::vector<Sample>& all_years() {
    static const std::vector<Sample> samples = samples_of_years(1, 9999);
    return samples;
}

const std::vector<Sample>& libhdate_years() {
    static const std::vector<Sample> samples = samples_of_years(1600, 2400);
    return samples;
}

// Runs one conversion over the samples, one sample per iteration.
template <typename Convert>
void run(benchmark::State& state, const std::vector<Sample>& samples, Convert convert) {
    std::size_t i = 0;
    for (auto _ : state) {
        // Keeps the compiler from dropping a conversion whose result nobody reads.
        benchmark::DoNotOptimize(convert(samples[i]));
        i = (i + 1) & (sample_count - 1);
    }
    // One conversion per iteration, so the reported items per second are conversions per second.
    state.SetItemsProcessed(state.iterations());
}

// Each conversion registered over both sets of years.
#define ORMALITH_CONVERSION(name, expression)                                     \
    void name(benchmark::State& state, const std::vector<Sample>& (*samples)()) { \
        run(state, samples(), [](const Sample& s) { return expression; });        \
    }                                                                             \
    BENCHMARK_CAPTURE(name, years_1_9999, all_years);                             \
    BENCHMARK_CAPTURE(name, years_1600_2400, libhdate_years)

// ---- Into day numbers ----
ORMALITH_CONVERSION(GregorianToDay, day_number_from_gregorian(s.gregorian.month, s.gregorian.day,
                                                              s.gregorian.year));
ORMALITH_CONVERSION(GregorianToDay_Reference,
                    reference::day_number_from_gregorian(s.gregorian.month, s.gregorian.day,
                                                         s.gregorian.year));
ORMALITH_CONVERSION(JulianToDay,
                    day_number_from_julian(s.julian.month, s.julian.day, s.julian.year));
ORMALITH_CONVERSION(JulianToDay_Reference,
                    reference::day_number_from_julian(s.julian.month, s.julian.day, s.julian.year));
ORMALITH_CONVERSION(HebrewToDay,
                    day_number_from_hebrew(s.hebrew.month, s.hebrew.day, s.hebrew.year));
ORMALITH_CONVERSION(HebrewToDay_Reference,
                    reference::day_number_from_hebrew(s.hebrew.month, s.hebrew.day, s.hebrew.year));

// ---- Out of day numbers ----
ORMALITH_CONVERSION(DayToGregorian, gregorian_from_day_number(s.day));
ORMALITH_CONVERSION(DayToGregorian_Reference, reference::gregorian_from_day_number(s.day));
ORMALITH_CONVERSION(DayToJulian, julian_from_day_number(s.day));
ORMALITH_CONVERSION(DayToJulian_Reference, reference::julian_from_day_number(s.day));
ORMALITH_CONVERSION(DayToHebrew, hebrew_from_day_number(s.day));
ORMALITH_CONVERSION(DayToHebrew_Reference, reference::hebrew_from_day_number(s.day));

// ---- Month lengths the validation asks for ----
ORMALITH_CONVERSION(HebrewMonthLength, hebrew_month_length(8 + s.day % 2, s.hebrew.year));
// Day numbers here start at 1, so 8 + s.day % 2 is 8 for an even day and 9 for an odd one:
// Cheshvan and Kislev, the two months whose length varies with the year's length.
ORMALITH_CONVERSION(HebrewMonthLength_Reference,
                    reference::hebrew_month_length(8 + s.day % 2, s.hebrew.year));

// ---- A Gregorian date to the Hebrew date, the filter's conversion ----
ORMALITH_CONVERSION(GregorianToHebrew, hebrew_from_day_number(day_number_from_gregorian(
                                           s.gregorian.month, s.gregorian.day, s.gregorian.year)));

// ---- The typed dates through std::chrono: a sys_days to a Hebrew date and back, and a
// year_month_day, as a caller of the library holds a Gregorian date, to the Hebrew date and
// back ----
ORMALITH_CONVERSION(SysDaysToHebrewDate, HebrewDate{s.sys_day});
ORMALITH_CONVERSION(HebrewDateToSysDays, static_cast<std::chrono::sys_days>(HebrewDate(s.hebrew)));
ORMALITH_CONVERSION(ChronoRoundTrip,
                    static_cast<std::chrono::year_month_day>(HebrewDate{s.year_month_day}));

// ---- The Hebrew date in Hebrew script ----
ORMALITH_CONVERSION(HebrewScriptText, hebrew_script_text(HebrewDate(s.hebrew)));

// ---- libhdate's conversions (Julian day numbers; exact only up to Gregorian 4359) ----
void libhdate(benchmark::State& state, int (*convert)(const Sample&)) {
    // The lambdas below capture nothing, which is what lets them convert to the plain function
    // pointer taken here.
    run(state, libhdate_years(), convert);
}
BENCHMARK_CAPTURE(libhdate, GregorianToDay, [](const Sample& s) {
    return hdate_gdate_to_jd(s.gregorian.day, s.gregorian.month, s.gregorian.year);
});
// The month must be s.hdate_month, not s.hebrew.month, since the two numberings differ. The two
// new-year variables only receive the call's extra results.
BENCHMARK_CAPTURE(libhdate, HebrewToDay, [](const Sample& s) {
    int new_year = 0;
    int next_new_year = 0;
    return hdate_hdate_to_jd(s.hebrew.day, s.hdate_month, s.hebrew.year, &new_year, &next_new_year);
});
BENCHMARK_CAPTURE(libhdate, DayToGregorian, [](const Sample& s) {
    int d = 0, m = 0, y = 0;
    // Day 1 is passed as 1 + 1721425 = 1721426.
    hdate_jd_to_gdate(s.day + julian_day_offset, &d, &m, &y);
    // The sum means nothing as a date; it makes one returned value depend on all three results.
    return d + m + y;
});
BENCHMARK_CAPTURE(libhdate, DayToHebrew, [](const Sample& s) {
    int d = 0, m = 0, y = 0, new_year = 0, next_new_year = 0;
    hdate_jd_to_hdate(s.day + julian_day_offset, &d, &m, &y, &new_year, &next_new_year);
    return d + m + y;
});
// The library's counterpart of GregorianToHebrew: one call fills an hdate_struct, and the three
// Hebrew fields are read from it.
BENCHMARK_CAPTURE(libhdate, GregorianToHebrew_set_gdate, [](const Sample& s) {
    hdate_struct h;
    hdate_set_gdate(&h, s.gregorian.day, s.gregorian.month, s.gregorian.year);
    return h.hd_day + h.hd_mon + h.hd_year;
});

// ---- The filter's work on one date, without the line input and output ----
void FilterDateWork(benchmark::State& state) {
    const std::vector<Sample>& samples = libhdate_years();
    std::vector<std::string> texts;
    for (const Sample& s : samples) {
        // Built before the timed loop. The words after the date make the parser find where the
        // date ends, as in a line of text.
        texts.push_back(numeric_date_text(s.gregorian, false) + " in Boston");
    }
    std::size_t i = 0;
    for (auto _ : state) {
        // Each text was written from a real Gregorian date, so the loop measures the path of valid
        // dates. The parsed date then goes through the day number to Hebrew and is written as text
        // again.
        const DateValidation validation =
            validate_date_text(texts[i], CalendarKind::gregorian, false);
        const CalendarDate& g = validation.parsed;
        benchmark::DoNotOptimize(numeric_date_text(
            hebrew_from_day_number(day_number_from_gregorian(g.month, g.day, g.year)), false));
        i = (i + 1) % texts.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FilterDateWork);

// The parts of that work one by one.
const std::vector<std::string>& date_texts() {
    // The same texts as in FilterDateWork, made once by the first caller, one for each sample, so
    // that the index mask fits them too.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> result;
        for (const Sample& s : libhdate_years()) {
            result.push_back(numeric_date_text(s.gregorian, false) + " in Boston");
        }
        return result;
    }();
    return texts;
}

void DateText_Parse(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse_date_text(date_texts()[i], false));
        i = (i + 1) & (sample_count - 1);
    }
}
BENCHMARK(DateText_Parse);

// Validation starts from the raw text and its result carries the parsed date, so this time
// includes reading the text and should not be added to that of DateText_Parse.
void DateText_Validate(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            validate_date_text(date_texts()[i], CalendarKind::gregorian, false));
        i = (i + 1) & (sample_count - 1);
    }
}
BENCHMARK(DateText_Validate);

// Writes the Hebrew dates already held in the samples, so no calendar conversion is counted.
void DateText_Write(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numeric_date_text(libhdate_years()[i].hebrew, false));
        i = (i + 1) & (sample_count - 1);
    }
}
BENCHMARK(DateText_Write);

}  // namespace
}  // namespace ormalith

// Defines main, so it has to stand outside the namespaces.
BENCHMARK_MAIN();
