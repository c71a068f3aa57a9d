// Days, months and years added to the typed dates, differences of dates, and the anniversaries
// that give no date where there is none.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include <ormalith/calendar.hpp>

namespace ormalith {
namespace {

using namespace std::chrono;
using enum HebrewMonth;

TEST(DateArithmetic, DaysAddAndDatesSubtract) {
    const GregorianDate new_year{2027, January, day{1}};
    EXPECT_EQ(new_year + days{30}, (GregorianDate{2027, January, day{31}}));
    EXPECT_EQ(days{59} + new_year, (GregorianDate{2027, March, day{1}}));
    EXPECT_EQ(new_year - days{1}, (GregorianDate{2026, December, day{31}}));
    EXPECT_EQ((GregorianDate{2028, January, day{1}}) - new_year, days{365});
    EXPECT_EQ(new_year - (GregorianDate{2028, January, day{1}}), days{-365});

    HebrewDate hebrew{5787, tevet, day{23}};
    hebrew += days{29};  // Tevet has 29 days
    EXPECT_EQ(hebrew, (HebrewDate{5787, shvat, day{23}}));
    hebrew -= days{29 + 23};
    EXPECT_EQ(hebrew, (HebrewDate{5787, kislev, day{30}}));
    // Rosh Hashanah to Rosh Hashanah: the year's length.
    EXPECT_EQ((HebrewDate{5788, tishrei, day{1}} - HebrewDate{5787, tishrei, day{1}}), days{385});

    // A date that is not ok() stays no date.
    EXPECT_EQ((GregorianDate{1997, February, day{30}}) + days{1}, GregorianDate{});
    EXPECT_EQ(JulianDate{} + days{1}, JulianDate{});
    EXPECT_EQ((GregorianDate{2027, January, day{1}}) + days{std::int64_t{1} << 40},
              GregorianDate{});
    EXPECT_EQ((GregorianDate{2027, January, day{1}}) - days{std::int64_t{1} << 40},
              GregorianDate{});
}

template <CalendarKind Kind>
struct Step {
    Date<Kind> from;
    std::int32_t count;
    Date<Kind> to;
};

TEST(DateArithmetic, GregorianAndJulianMonthsAndYearsKeepTheDayOrTakeTheMonthsLast) {
    const std::vector<Step<CalendarKind::gregorian>> months = {
        {{2023, January, day{31}}, 1, {2023, February, day{28}}},
        {{2024, January, day{31}}, 1, {2024, February, day{29}}},
        {{2027, March, day{31}}, 1, {2027, April, day{30}}},
        {{2026, December, day{15}}, 1, {2027, January, day{15}}},
        {{2027, January, day{15}}, -1, {2026, December, day{15}}},
        {{2027, January, day{31}}, -2, {2026, November, day{30}}},
        {{2027, October, day{31}}, 1200, {2127, October, day{31}}},
        {{1, January, day{1}}, -1, {}},
    };
    for (const auto& [from, count, to] : months) {
        EXPECT_EQ(add_months(from, count), to) << from.year() << " + " << count << " months";
    }
    const std::vector<Step<CalendarKind::gregorian>> years = {
        {{2024, February, day{29}}, 1, {2025, February, day{28}}},
        {{2024, February, day{29}}, 4, {2028, February, day{29}}},
        {{2000, February, day{29}}, 100, {2100, February, day{28}}},
        {{2027, January, day{2}}, -2026, {1, January, day{2}}},
        {{2027, January, day{2}}, -2027, {}},
        {{2027, January, day{2}}, 2147483647, {}},
        {{1997, February, day{30}}, 1, {}},
    };
    for (const auto& [from, count, to] : years) {
        EXPECT_EQ(add_years(from, count), to) << from.year() << " + " << count << " years";
    }
    EXPECT_EQ(add_years(JulianDate{1900, February, day{29}}, 100),
              (JulianDate{2000, February, day{29}}));
    EXPECT_EQ(add_months(JulianDate{1900, January, day{31}}, 1),
              (JulianDate{1900, February, day{29}}));
}

// The six lengths of Hebrew year: 5761 has 353 days, 5758 354, 5756 355 (common years), 5757
// 383, 5755 384, 5760 385 (leap years). Cheshvan has 30 days in the years of 355 and 385 days,
// Kislev 29 in those of 353 and 383.
TEST(DateArithmetic, HebrewYearsOverEveryLengthOfYear) {
    const std::vector<Step<CalendarKind::hebrew>> years = {
        // Cheshvan 30 and Kislev 30 where the target year has them, else the 29th.
        {{5756, cheshvan, day{30}}, 2, {5758, cheshvan, day{29}}},
        {{5756, cheshvan, day{30}}, 4, {5760, cheshvan, day{30}}},
        {{5758, kislev, day{30}}, 3, {5761, kislev, day{29}}},
        {{5755, kislev, day{30}}, 2, {5757, kislev, day{29}}},
        {{5755, kislev, day{30}}, 5, {5760, kislev, day{30}}},
        // Adar of a common year and Adar II are the last month: Adar II in a leap year, Adar
        // in a common one. Adar I is Adar of a common year; its 30th Adar's last day, the 29th.
        {{5756, adar, day{15}}, 1, {5757, adar_2, day{15}}},
        {{5758, adar, day{29}}, 2, {5760, adar_2, day{29}}},
        {{5758, adar, day{29}}, 3, {5761, adar, day{29}}},
        {{5757, adar_1, day{30}}, 1, {5758, adar, day{29}}},
        {{5757, adar_1, day{30}}, 3, {5760, adar_1, day{30}}},
        {{5757, adar_1, day{10}}, -2, {5755, adar_1, day{10}}},
        {{5755, adar_2, day{14}}, 1, {5756, adar, day{14}}},
        {{5755, adar_2, day{14}}, 2, {5757, adar_2, day{14}}},
        {{5760, adar_2, day{1}}, -4, {5756, adar, day{1}}},
        // Other months keep month and day.
        {{5755, nisan, day{15}}, 6, {5761, nisan, day{15}}},
        {{5787, tishrei, day{1}}, -26, {5761, tishrei, day{1}}},
        {{5785, kislev, day{30}}, 2, {5787, kislev, day{30}}},
        // No date outside the range, or from a date that is not ok().
        {{3761, tevet, day{18}}, -1, {}},
        {{5879540, elul, day{29}}, 1, {}},
        {{5756, adar_2, day{1}}, 1, {}},
    };
    for (const auto& [from, count, to] : years) {
        EXPECT_EQ(add_years(from, count), to) << long_date_text(from) << " + " << count << " years";
    }
}

TEST(DateArithmetic, HebrewMonthsCountAdarIAndAdarIIInLeapYears) {
    const std::vector<Step<CalendarKind::hebrew>> months = {
        {{5756, shvat, day{10}}, 1, {5756, adar, day{10}}},
        {{5756, shvat, day{10}}, 2, {5756, nisan, day{10}}},
        {{5757, shvat, day{10}}, 1, {5757, adar_1, day{10}}},
        {{5757, shvat, day{10}}, 2, {5757, adar_2, day{10}}},
        {{5757, shvat, day{10}}, 3, {5757, nisan, day{10}}},
        {{5757, nisan, day{10}}, -1, {5757, adar_2, day{10}}},
        {{5756, nisan, day{10}}, -1, {5756, adar, day{10}}},
        // The year turns at Tishrei, not at Nisan.
        {{5756, elul, day{29}}, 1, {5757, tishrei, day{29}}},
        {{5757, tishrei, day{29}}, -1, {5756, elul, day{29}}},
        // A 30th the month lacks: the month's last day.
        {{5758, tishrei, day{30}}, 1, {5758, cheshvan, day{29}}},
        {{5756, tishrei, day{30}}, 1, {5756, cheshvan, day{30}}},
        {{5760, cheshvan, day{30}}, 1, {5760, kislev, day{30}}},
        {{5761, cheshvan, day{29}}, 1, {5761, kislev, day{29}}},
        {{5757, adar_1, day{30}}, 1, {5757, adar_2, day{29}}},
        {{5758, kislev, day{30}}, 12, {5759, kislev, day{30}}},
        // Thirteen months in a leap year, twelve in a common one.
        {{5757, tevet, day{1}}, 13, {5758, tevet, day{1}}},
        {{5756, tevet, day{1}}, -12, {5755, shvat, day{1}}},
        // 235 months in 19 years.
        {{5755, tishrei, day{1}}, 235, {5774, tishrei, day{1}}},
        {{5774, tishrei, day{1}}, -235, {5755, tishrei, day{1}}},
        {{3761, tevet, day{18}}, -1, {}},
        {{5879540, elul, day{29}}, 1, {}},
    };
    for (const auto& [from, count, to] : months) {
        EXPECT_EQ(add_months(from, count), to)
            << long_date_text(from) << " + " << count << " months";
    }
}

TEST(DateArithmetic, AnniversariesGiveNoDateWhereThereIsNone) {
    struct Anniversary {
        HebrewDate event;
        std::int32_t year;
        std::optional<GregorianDate> birthday;
        std::optional<GregorianDate> yahrzeit;
    };
    // Adar of a common year moves to Adar-II as a birthday, stays in Adar-I as a yahrzeit;
    // Cheshvan 30 before a first anniversary with a 29-day Cheshvan keeps to its last day;
    // Kislev 30, 5785 before a first anniversary (5786) whose Kislev has 30 days stays on
    // Kislev 30 in 5787. No anniversary in the event's year or before it.
    const std::vector<Anniversary> anniversaries = {
        {{5756, adar, day{10}},
         5757,
         GregorianDate{1997, March, day{19}},
         GregorianDate{1997, February, day{17}}},
        {{5756, cheshvan, day{30}},
         5758,
         GregorianDate{1997, November, day{30}},
         GregorianDate{1997, November, day{29}}},
        {{5755, adar_2, day{5}},
         5757,
         GregorianDate{1997, March, day{14}},
         GregorianDate{1997, March, day{14}}},
        {{5785, kislev, day{30}},
         5787,
         GregorianDate{2026, December, day{10}},
         GregorianDate{2026, December, day{10}}},
        {{5785, kislev, day{30}}, 5785, std::nullopt, std::nullopt},
        {{5785, kislev, day{30}}, 5700, std::nullopt, std::nullopt},
        {{5785, kislev, day{31}}, 5787, std::nullopt, std::nullopt},
        {{5785, kislev, day{30}}, 5879541, std::nullopt, std::nullopt},
        {{5785, kislev, day{30}}, 2147483647, std::nullopt, std::nullopt},
    };
    const auto gregorian_of = [](const std::optional<HebrewDate>& date) {
        return date ? std::optional<GregorianDate>{GregorianDate{*date}} : std::nullopt;
    };
    for (const Anniversary& a : anniversaries) {
        SCOPED_TRACE(long_date_text(a.event) + " in " + std::to_string(a.year));
        EXPECT_EQ(gregorian_of(birthday(a.event, a.year)), a.birthday);
        EXPECT_EQ(gregorian_of(yahrzeit(a.event, a.year)), a.yahrzeit);
    }
}

static_assert(add_months(HebrewDate{5757, shvat, day{10}}, 2) == HebrewDate{5757, adar_2, day{10}});
static_assert(add_years(GregorianDate{2024, February, day{29}}, 1) ==
              GregorianDate{2025, February, day{28}});
static_assert(!yahrzeit(HebrewDate{5785, kislev, day{30}}, 5785).has_value());

}  // namespace
}  // namespace ormalith
