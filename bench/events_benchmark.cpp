// The Hebrew calendar's events, weekly portions, Omer and molad, beside libhdate's holiday,
// portion and Omer functions on the same days. Each call starts from a day number, as a
// caller with a date would: libhdate's from its Julian day number (hdate_set_jd, then the
// query), Ormalith's from its day number. Days of the years 1900 to 2100, where libhdate is
// exact. libhdate knows fewer events (no Rosh Chodesh, no special Shabbatot, no erev days),
// so its holiday query does less.
//
// The counter allocs_per_call counts the calls of operator new per query: a day's events and
// a Shabbat's portion allocate nothing.

#include <benchmark/benchmark.h>
#include <hdate.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include <ormalith/detail/solar.hpp>
#include <ormalith/events.hpp>
#include <ormalith/hebrew_month.hpp>
#include <ormalith/molad.hpp>
#include <ormalith/omer.hpp>
#include <ormalith/weekly_portion.hpp>

namespace {
std::atomic<std::size_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace ormalith {
namespace {

// libhdate counts Julian day numbers; day 1 (01-01-0001) is its day 1721426.
constexpr int julian_day_offset = 1721425;
constexpr std::size_t sample_count = 4096;  // a power of two

std::vector<DayNumber> sample_days(bool saturdays_only) {
    std::mt19937 random(20270102);
    std::uniform_int_distribution<DayNumber> days(day_number_from_gregorian(1, 1, 1900),
                                                  day_number_from_gregorian(12, 31, 2100));
    std::vector<DayNumber> samples(sample_count);
    for (DayNumber& day : samples) {
        day = days(random);
        if (saturdays_only) {
            day += 6 - weekday_of(day);
        }
    }
    return samples;
}

template <typename Query>
void run_days(benchmark::State& state, bool saturdays_only, Query query) {
    const std::vector<DayNumber> days = sample_days(saturdays_only);
    std::size_t i = 0;
    const std::size_t allocations_before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(query(days[i++ & (sample_count - 1)]));
    }
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(allocations.load() - allocations_before) /
                           static_cast<double>(state.iterations()));
}

int hdate_query(DayNumber day, int (*query)(const hdate_struct*, int), int diaspora) {
    hdate_struct h;
    hdate_set_jd(&h, day + julian_day_offset);
    return query(&h, diaspora);
}

void EventsOfDay(benchmark::State& state) {
    run_days(state, false, [](DayNumber day) { return events_of_day(day, Schedule::diaspora); });
}
void EventsOfDay_libhdate(benchmark::State& state) {
    run_days(state, false, [](DayNumber day) { return hdate_query(day, hdate_get_holyday, 1); });
}
void WeeklyPortion(benchmark::State& state) {
    run_days(state, true, [](DayNumber day) { return weekly_portion(day, Schedule::diaspora); });
}
void WeeklyPortion_Israel(benchmark::State& state) {
    run_days(state, true, [](DayNumber day) { return weekly_portion(day, Schedule::israel); });
}
void WeeklyPortion_libhdate(benchmark::State& state) {
    run_days(state, true, [](DayNumber day) { return hdate_query(day, hdate_get_parasha, 1); });
}
void OmerDay(benchmark::State& state) {
    run_days(state, false, [](DayNumber day) { return omer_day(day); });
}
void OmerDay_libhdate(benchmark::State& state) {
    run_days(state, false, [](DayNumber day) {
        hdate_struct h;
        hdate_set_jd(&h, day + julian_day_offset);
        return hdate_get_omer_day(&h);
    });
}
void MoladOfMonth(benchmark::State& state) {
    std::int32_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(molad(5660 + k % 200, static_cast<HebrewMonth>(1 + k % 12)));
        ++k;
    }
}

// A year's events, one Hebrew year after another, allocation of the list included.
void EventsOfHebrewYear(benchmark::State& state) {
    std::int32_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(events_of_hebrew_year(5660 + k++ % 200, Schedule::diaspora));
    }
}
void EventsOfGregorianYear(benchmark::State& state) {
    std::int32_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(events_of_gregorian_year(1900 + k++ % 200, Schedule::israel));
    }
}
// libhdate's way to a year's holidays: the holiday of each of its days.
void EventsOfHebrewYear_libhdate(benchmark::State& state) {
    std::int32_t k = 0;
    for (auto _ : state) {
        const std::int32_t year = 5660 + k++ % 200;
        int found = 0;
        // The year's end found once, outside the peer's work on each day.
        const DayNumber end = first_day_of_hebrew_year(year + 1);
        for (DayNumber day = first_day_of_hebrew_year(year); day < end; ++day) {
            found += hdate_query(day, hdate_get_holyday, 1) != 0;
        }
        benchmark::DoNotOptimize(found);
    }
}

BENCHMARK(EventsOfDay);
BENCHMARK(EventsOfDay_libhdate);
BENCHMARK(WeeklyPortion);
BENCHMARK(WeeklyPortion_Israel);
BENCHMARK(WeeklyPortion_libhdate);
BENCHMARK(OmerDay);
BENCHMARK(OmerDay_libhdate);
BENCHMARK(MoladOfMonth);
BENCHMARK(EventsOfHebrewYear)->Unit(benchmark::kMicrosecond);
BENCHMARK(EventsOfGregorianYear)->Unit(benchmark::kMicrosecond);
BENCHMARK(EventsOfHebrewYear_libhdate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ormalith

BENCHMARK_MAIN();
