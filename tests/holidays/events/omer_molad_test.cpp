#include <ormalith/molad.hpp>
#include <ormalith/omer.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

#include <ormalith/date.hpp>
#include <ormalith/detail/hebrew.hpp>
#include <ormalith/hebrew_month.hpp>

#include "holidays/events/gregorian_day.hpp"

namespace ormalith {
namespace {

TEST(OmerDay, CountsFromTheSecondDayOfPesachToTheEveOfShavuot) {
    struct Case {
        GregorianDay day;
        std::optional<std::int32_t> count;
    };
    for (const Case& c : {Case{{2026, 4, 2}, std::nullopt},                // Pesach I, Nisan 15
                          Case{{2026, 4, 3}, 1}, Case{{2026, 4, 17}, 15},  // Nisan 30
                          Case{{2026, 4, 18}, 16},                         // Iyar 1
                          Case{{2026, 5, 5}, 33},                          // Lag BaOmer
                          Case{{2026, 5, 21}, 49},                         // Sivan 5
                          Case{{2026, 5, 22}, std::nullopt},               // Shavuot I
                          Case{{2026, 9, 12}, std::nullopt}}) {
        EXPECT_EQ(omer_day(c.day.day_number()), c.count)
            << c.day.year << "-" << c.day.month << "-" << c.day.day;
    }
}

// The count said on the night of 2027-05-09 is the day's that begins then.
TEST(OmerDay, OfANightAsAChronoDay) {
    using namespace std::chrono;
    EXPECT_EQ(omer_day(sys_days{2027y / May / 9} + days{1}), 18);
    EXPECT_EQ(omer_day(sys_days{days{5'000'000'000}}), std::nullopt);
}

TEST(OmerWalk, DaysOneToFortyNineInOrderInEveryYear) {
    for (std::int32_t year = 3762; year <= 13760; ++year) {
        const DayNumber pesach = day_number_from_hebrew(1, 15, year);
        ASSERT_EQ(omer_day(pesach), std::nullopt) << year;
        for (std::int32_t count = 1; count <= 49; ++count) {
            ASSERT_EQ(omer_day(pesach + count), count) << year;
        }
        ASSERT_EQ(omer_day(pesach + 50), std::nullopt) << year;
        ASSERT_EQ(hebrew_from_day_number(pesach + 50), (CalendarDate{3, 6, year}));
    }
}

struct MoladCase {
    std::int32_t year;
    HebrewMonth month;
    GregorianDay day;
    Molad molad;  // its day filled in from the Gregorian date
};

// As announced: the molad of Shevat 5787 is on Thursday night, 55 minutes and 5 parts after
// 11 PM; the first molad of the count, of Tishri of year 1, Sunday 11:11 PM and 6 parts.
TEST(MoladOfMonth, AsAnnounced) {
    using namespace std::chrono;
    for (MoladCase c :
         {MoladCase{5787, HebrewMonth::shvat, {2027, 1, 7}, {0, Thursday, 23, 55, 5}},
          MoladCase{5787, HebrewMonth::adar_1, {2027, 2, 6}, {0, Saturday, 12, 39, 6}},
          MoladCase{5787, HebrewMonth::adar_2, {2027, 3, 8}, {0, Monday, 1, 23, 7}},
          MoladCase{5787, HebrewMonth::nisan, {2027, 4, 6}, {0, Tuesday, 14, 7, 8}},
          MoladCase{5788, HebrewMonth::cheshvan, {2027, 10, 30}, {0, Saturday, 7, 15, 15}}}) {
        c.molad.day = c.day.day_number();
        EXPECT_EQ(molad(c.year, c.month), c.molad) << c.year << " " << static_cast<int>(c.month);
    }
    const std::optional<Molad> first = molad(1, HebrewMonth::tishrei);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->day, day_number_from_hebrew(7, 1, 1) - 1);
    EXPECT_EQ(*first, (Molad{first->day, Sunday, 23, 11, 6}));
    EXPECT_EQ(molad(5786, HebrewMonth::adar_2), std::nullopt);
    EXPECT_EQ(molad(5786, HebrewMonth{0}), std::nullopt);
    EXPECT_EQ(molad(6000000, HebrewMonth::tishrei),
              std::nullopt);  // its day number is beyond 32 bits
    // The years at the ends of int32_t, where seven times the year does not fit 32 bits: none,
    // not an overflow failure.
    for (const std::int32_t year : {INT32_MAX, INT32_MAX - 7, INT32_MIN, INT32_MIN + 11}) {
        for (const HebrewMonth month : {HebrewMonth::tishrei, HebrewMonth::adar_2}) {
            EXPECT_EQ(molad(year, month), std::nullopt) << year << " " << static_cast<int>(month);
        }
    }
}

std::int64_t parts_of(const Molad& m) {
    return ((std::int64_t{m.day} * 24 + m.hour) * 60 + m.minute) * 18 + m.parts;
}

// Over every month of every year: 29 days 12 hours 793 parts from one molad to the next, the
// weekday that of the day, and each new year on its molad's day or up to two days after it.
TEST(MoladWalk, SuccessiveMoladsAreAMeanMonthApart) {
    constexpr std::int64_t mean_month = (29 * 24 + 12) * 1080 + 793;
    std::optional<Molad> previous;
    for (std::int32_t year = 3761; year <= 13760; ++year) {
        std::vector<std::int32_t> months;  // in the order of the year: Tishri first
        for (std::int32_t month = 7; month <= hebrew_months_in_year(year); ++month) {
            months.push_back(month);
        }
        for (std::int32_t month = 1; month <= 6; ++month) {
            months.push_back(month);
        }
        for (const std::int32_t month : months) {
            const std::optional<Molad> m = molad(year, static_cast<HebrewMonth>(month));
            ASSERT_TRUE(m) << month << " " << year;
            ASSERT_EQ(m->weekday.c_encoding(), static_cast<unsigned>(weekday_of(m->day)));
            if (m->day >= 1) {  // the molads of 3761 before day 1 have no date
                ASSERT_EQ(HebrewDate{m->date()}.day_number(), m->day);
            }
            if (previous) {
                ASSERT_EQ(parts_of(*m) - parts_of(*previous), mean_month) << month << " " << year;
            }
            if (month == 7) {
                const DayNumber new_year = first_day_of_hebrew_year(year);
                // The molad of the civil evening before counts as the new year's own day.
                const DayNumber molad_day = m->day + (m->hour >= 18 ? 1 : 0);
                ASSERT_GE(new_year - molad_day, 0) << year;
                ASSERT_LE(new_year - molad_day, 2) << year;
            }
            previous = m;
        }
    }
}

}  // namespace
}  // namespace ormalith
