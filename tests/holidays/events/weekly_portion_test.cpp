/*
 * Checks which Torah portion is read on a day, under both the diaspora and the Israel schedule,
 * from two directions. Tables of known dates and years pin single answers, and a walk over the
 * whole supported range checks the rules that tie one Shabbat to the next. The lookup by day gives
 * a result on a Shabbat alone, while the lookup by week first moves forward to the Shabbat. An
 * empty optional stands for no reading, and the helpers turn it into empty text so that the tables
 * can hold plain strings. The walk steps through the numeric order of Parasha, which a separate
 * test pins by its IDs.
 */
#include <ormalith/weekly_portion.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <ormalith/anniversary.hpp>
#include <ormalith/date.hpp>
#include <ormalith/detail/hebrew.hpp>
#include <ormalith/events.hpp>
#include <ormalith/hebrew_month.hpp>

#include "holidays/events/gregorian_day.hpp"

namespace ormalith {
namespace {

std::string portion_text(DayNumber day, Schedule schedule) {
    const auto portion = weekly_portion(day, schedule);
    // A day without a portion becomes empty text, so a single string comparison covers both
    // outcomes and the optional is not dereferenced when empty.
    return portion ? portion->id_text() : "";
}

struct ShabbatCase {
    const char* why;
    GregorianDay shabbat;
    // The expected ID text. A hyphen joins the two portions of a pair in reading order, while an
    // underscore belongs to a single name, as in achrei_mot-kedoshim.
    const char* diaspora;
    const char* israel;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShabbatCase; without it a failure would show the raw bytes of the struct.
void PrintTo(const ShabbatCase& c, std::ostream* os) {
    *os << c.why;
}

class WeeklyPortionTest : public ::testing::TestWithParam<ShabbatCase> {};

TEST_P(WeeklyPortionTest, ReadsThePublishedPortion) {
    const ShabbatCase& c = GetParam();
    EXPECT_EQ(portion_text(c.shabbat.day_number(), Schedule::diaspora), c.diaspora);
    // The schedules are checked apart because they can drift by a week. On 2027-07-10 the diaspora
    // reads korach and Israel chukat; on 2027-07-17 the diaspora joins chukat-balak while Israel
    // reads balak alone, and the two are level again.
    EXPECT_EQ(portion_text(c.shabbat.day_number(), Schedule::israel), c.israel);
}

// Shabbatot of published calendars: each joined pair, joined and apart, and the years in
// which Israel reads a week ahead of the diaspora.
INSTANTIATE_TEST_SUITE_P(
    Joins, WeeklyPortionTest,
    ::testing::Values(
        ShabbatCase{"common year, joined", {2026, 3, 14}, "vayakhel-pekudei", "vayakhel-pekudei"},
        ShabbatCase{"full common year from Thursday, apart", {2025, 3, 22}, "vayakhel", "vayakhel"},
        ShabbatCase{"leap year, apart", {2024, 3, 16}, "pekudei", "pekudei"},
        ShabbatCase{"common year", {2026, 4, 18}, "tazria-metzora", "tazria-metzora"},
        ShabbatCase{"leap year", {2024, 4, 20}, "metzora", "metzora"},
        ShabbatCase{"common year", {2025, 5, 10}, "achrei_mot-kedoshim", "achrei_mot-kedoshim"},
        ShabbatCase{"leap year", {2024, 5, 4}, "achrei_mot", "achrei_mot"},
        ShabbatCase{"common year", {2026, 5, 9}, "behar-bechukotai", "behar-bechukotai"},
        ShabbatCase{"leap year", {2027, 5, 22}, "behar", "behar"},
        ShabbatCase{"second day of Shavuot on Shabbat", {2027, 7, 17}, "chukat-balak", "balak"},
        ShabbatCase{"Israel a week ahead", {2027, 7, 10}, "korach", "chukat"},
        ShabbatCase{"common year", {2027, 7, 31}, "matot-masei", "matot-masei"},
        ShabbatCase{"eighth day of Pesach on Shabbat", {2022, 7, 30}, "matot-masei", "masei"},
        ShabbatCase{"Israel reads on the eighth day", {2022, 4, 23}, "", "achrei_mot"},
        ShabbatCase{"the diaspora catches up", {2022, 8, 6}, "devarim", "devarim"},
        ShabbatCase{
            "common year, Pesach on Shabbat", {1991, 5, 11}, "behar-bechukotai", "bechukotai"},
        ShabbatCase{"both read Bamidbar before Shavuot", {1991, 5, 18}, "bamidbar", "bamidbar"},
        ShabbatCase{"Rosh Hashana next on a Thursday",
                    {2024, 9, 28},
                    "nitzavim-vayeilech",
                    "nitzavim-vayeilech"},
        ShabbatCase{"Rosh Hashana next on a Tuesday", {2025, 9, 20}, "nitzavim", "nitzavim"},
        ShabbatCase{"Vayeilech on Shabbat Shuva", {2025, 9, 27}, "vayeilech", "vayeilech"},
        ShabbatCase{"Ha'Azinu after Yom Kippur", {2025, 10, 4}, "haazinu", "haazinu"},
        ShabbatCase{"Bereshit after Simchat Torah", {2025, 10, 18}, "bereshit", "bereshit"}));

// Four of these are Shabbatot that fall on festival days under both schedules. The Monday has no
// portion for another reason: the lookup does not move on to the coming Shabbat, as
// portion_of_week does.
INSTANTIATE_TEST_SUITE_P(NoPortion, WeeklyPortionTest,
                         ::testing::Values(ShabbatCase{"Rosh Hashana", {2026, 9, 12}, "", ""},
                                           ShabbatCase{"Yom Kippur", {2024, 10, 12}, "", ""},
                                           ShabbatCase{"Chol HaMoed Pesach", {2026, 4, 4}, "", ""},
                                           ShabbatCase{
                                               "Chol HaMoed Sukkot", {2025, 10, 11}, "", ""},
                                           ShabbatCase{"a Monday", {2026, 9, 14}, "", ""}));

// The week of a day reads on the Shabbat on or after it; a Shabbat that is a festival day keeps
// its place as the week's Shabbat, with no portion of its own.
struct WeekCase {
    const char* why;
    GregorianDay day;
    // The Shabbat the reading must be placed on, which is expected to be the same under both
    // schedules even when just one of them has a portion there.
    GregorianDay shabbat;
    const char* diaspora;  // the portion's ID, or "" for a festival's Shabbat
    const char* israel;
};

void PrintTo(const WeekCase& c, std::ostream* os) {
    *os << c.why;
}

class PortionOfWeekTest : public ::testing::TestWithParam<WeekCase> {};

TEST_P(PortionOfWeekTest, ReadsOnTheShabbatOnOrAfterTheDay) {
    const WeekCase& c = GetParam();
    for (const auto& [schedule, expected] :
         {std::pair{Schedule::diaspora, c.diaspora}, std::pair{Schedule::israel, c.israel}}) {
        const std::optional<WeekReading> week = portion_of_week(c.day.day_number(), schedule);
        // Stops before the dereferences below. A failure under the diaspora schedule also ends the
        // test before Israel's turn.
        ASSERT_TRUE(week);
        EXPECT_EQ(week->shabbat, c.shabbat.day_number());
        // Two optionals are nested here: an empty week means the day is out of range, while a week
        // with an empty portion means its Shabbat is a festival.
        EXPECT_EQ(week->portion ? week->portion->id_text() : "", expected);
    }
}

// The dates around 2025-10-18 fix the rounding: that Shabbat stands for itself, zero days on,
// while Sunday 2025-10-19 moves six days forward to 2025-10-25.
INSTANTIATE_TEST_SUITE_P(
    Weeks, PortionOfWeekTest,
    ::testing::Values(
        WeekCase{"a Tuesday before a plain Shabbat",
                 {2026, 3, 10},
                 {2026, 3, 14},
                 "vayakhel-pekudei",
                 "vayakhel-pekudei"},
        WeekCase{"a Friday", {2026, 3, 13}, {2026, 3, 14}, "vayakhel-pekudei", "vayakhel-pekudei"},
        WeekCase{"a Shabbat itself", {2025, 10, 18}, {2025, 10, 18}, "bereshit", "bereshit"},
        WeekCase{"a Sunday, the next week's", {2025, 10, 19}, {2025, 10, 25}, "noach", "noach"},
        WeekCase{"the eighth day of Pesach, a festival only in the diaspora",
                 {2022, 4, 20},
                 {2022, 4, 23},
                 "",
                 "achrei_mot"},
        WeekCase{"Chol HaMoed Sukkot in both", {2025, 10, 9}, {2025, 10, 11}, "", ""}));

TEST(PortionOfWeek, TheEndsOfTheYearsAnsweredAndBeyond) {
    // Day 1, a Monday, is the first day answered; its Shabbat is answered too.
    const std::optional<WeekReading> first = portion_of_week(1, Schedule::diaspora);
    ASSERT_TRUE(first);
    // Day 1 is a Monday, so its Shabbat is five days later, on day 6.
    EXPECT_EQ(first->shabbat, 6);
    EXPECT_TRUE(first->portion);
    // The last day answered is the eve of a new year, never a Shabbat: its Shabbat lies in the
    // first year beyond.
    const DayNumber last = first_day_of_hebrew_year(13761) - 1;
    // Steps back to the latest Shabbat on or before last, with weekday_of counting Sunday as 0 and
    // Saturday as 6. A Wednesday gives (3 + 1) % 7 = 4 days back, and a Saturday would give 7 % 7
    // = 0.
    const DayNumber last_shabbat = last - (weekday_of(last) + 1) % 7;
    const std::optional<WeekReading> final_week = portion_of_week(last_shabbat, Schedule::israel);
    ASSERT_TRUE(final_week);
    EXPECT_EQ(final_week->shabbat, last_shabbat);
    // Day 0, a Sunday, is refused although its Shabbat, day 6, is in range, so the day itself must
    // be in range too. The days from last_shabbat + 1 to last are refused for the opposite reason:
    // they are in range, but their Shabbat is not. The numeric limits leave no room for arithmetic
    // that steps past them.
    for (const DayNumber day :
         {std::numeric_limits<DayNumber>::min(), DayNumber{-1}, DayNumber{0}, last_shabbat + 1,
          last, last + 1, std::numeric_limits<DayNumber>::max()}) {
        EXPECT_EQ(portion_of_week(day, Schedule::diaspora), std::nullopt) << day;
        EXPECT_EQ(portion_of_week(day, Schedule::israel), std::nullopt) << day;
    }
}

// The joined portions read in each of the 14 kinds of year (leap or common, the new year's
// weekday, the year's length), in Hebrew years that published calendars give.
struct YearKindCase {
    std::int32_t hebrew_year;
    // Printed with the year to label a failure; the lookup itself takes just the year number.
    const char* kind;
    const char* diaspora;
    const char* israel;
};

void PrintTo(const YearKindCase& c, std::ostream* os) {
    *os << c.hebrew_year << ", " << c.kind;
}

class JoinedPortionsTest : public ::testing::TestWithParam<YearKindCase> {};

// Lists the joined portions of one Hebrew year in reading order, separated by spaces. It can visit
// every day instead of finding the Shabbatot first, because weekly_portion gives nothing on a
// weekday.
std::string joined_in_year(std::int32_t year, Schedule schedule) {
    std::string joined;
    // The year ends where the next one starts, so its length, 353 to 385 days in the table below,
    // need not be known here.
    for (DayNumber day = first_day_of_hebrew_year(year); day < first_day_of_hebrew_year(year + 1);
         ++day) {
        const auto portion = weekly_portion(day, schedule);
        if (portion && portion->joined) {
            // The parentheses matter: + binds tighter than ?:, so without them the first ID would
            // be dropped and the empty text appended in its place.
            joined += (joined.empty() ? "" : " ") + portion->id_text();
        }
    }
    return joined;
}

TEST_P(JoinedPortionsTest, JoinsThePairsOfItsKindOfYear) {
    const YearKindCase& c = GetParam();
    EXPECT_EQ(joined_in_year(c.hebrew_year, Schedule::diaspora), c.diaspora);
    EXPECT_EQ(joined_in_year(c.hebrew_year, Schedule::israel), c.israel);
}

// Seven common and seven leap kinds. The extra month of a leap year brings enough Shabbatot to
// read the first four pairs apart, so its rows can hold just the last three. Where the columns
// differ, the diaspora has one more joined pair, or more, than Israel: it joins to make up a week
// lost to a festival. In 5708 that is matot-masei.
INSTANTIATE_TEST_SUITE_P(
    EveryKindOfYear, JoinedPortionsTest,
    ::testing::Values(
        YearKindCase{5726, "common 353 days from Monday",
                     "vayakhel-pekudei tazria-metzora achrei_mot-kedoshim behar-bechukotai "
                     "matot-masei nitzavim-vayeilech",
                     "vayakhel-pekudei tazria-metzora achrei_mot-kedoshim behar-bechukotai "
                     "matot-masei nitzavim-vayeilech"},
        YearKindCase{5702, "common 355 days from Monday",
                     "vayakhel-pekudei tazria-metzora achrei_mot-kedoshim behar-bechukotai "
                     "chukat-balak matot-masei nitzavim-vayeilech",
                     "vayakhel-pekudei tazria-metzora achrei_mot-kedoshim behar-bechukotai "
                     "matot-masei nitzavim-vayeilech"},
        YearKindCase{5715, "common 354 days from Tuesday",
                     "vayakhel-pekudei tazria-metzora achrei_mot-kedoshim behar-bechukotai "
                     "chukat-balak matot-masei nitzavim-vayeilech",
                     "vayakhel-pekudei tazria-metzora achrei_mot-kedoshim behar-bechukotai "
                     "matot-masei nitzavim-vayeilech"},
        YearKindCase{
            5701, "common 354 days from Thursday",
            "vayakhel-pekudei tazria-metzora achrei_mot-kedoshim behar-bechukotai matot-masei",
            "vayakhel-pekudei tazria-metzora achrei_mot-kedoshim matot-masei"},
        YearKindCase{5734, "common 355 days from Thursday",
                     "tazria-metzora achrei_mot-kedoshim behar-bechukotai matot-masei",
                     "tazria-metzora achrei_mot-kedoshim behar-bechukotai matot-masei"},
        YearKindCase{
            5710, "common 353 days from Shabbat",
            "vayakhel-pekudei tazria-metzora achrei_mot-kedoshim behar-bechukotai matot-masei",
            "vayakhel-pekudei tazria-metzora achrei_mot-kedoshim behar-bechukotai matot-masei"},
        YearKindCase{5713, "common 355 days from Shabbat",
                     "vayakhel-pekudei tazria-metzora achrei_mot-kedoshim behar-bechukotai "
                     "matot-masei nitzavim-vayeilech",
                     "vayakhel-pekudei tazria-metzora achrei_mot-kedoshim behar-bechukotai "
                     "matot-masei nitzavim-vayeilech"},
        YearKindCase{5719, "leap 383 days from Monday",
                     "chukat-balak matot-masei nitzavim-vayeilech",
                     "matot-masei nitzavim-vayeilech"},
        YearKindCase{5708, "leap 385 days from Monday", "matot-masei", ""},
        YearKindCase{5711, "leap 384 days from Tuesday", "matot-masei", ""},
        YearKindCase{5714, "leap 383 days from Thursday", "", ""},
        YearKindCase{5700, "leap 385 days from Thursday", "nitzavim-vayeilech",
                     "nitzavim-vayeilech"},
        YearKindCase{5703, "leap 383 days from Shabbat", "matot-masei nitzavim-vayeilech",
                     "matot-masei nitzavim-vayeilech"},
        YearKindCase{5736, "leap 385 days from Shabbat",
                     "chukat-balak matot-masei nitzavim-vayeilech",
                     "matot-masei nitzavim-vayeilech"}));

TEST(WeeklyPortionTexts, JoinedNamesAndTheIdsInTheirOrder) {
    const WeeklyPortion joined{Parasha::vayakhel, true};
    // Only the first portion is stored with the joined flag; second() works out the other, here
    // the next value of Parasha.
    EXPECT_EQ(joined.second(), Parasha::pekudei);
    EXPECT_EQ(joined.id_text(), "vayakhel-pekudei");
    EXPECT_EQ(joined.name(), "Vayakhel-Pekudei");
    // The Hebrew name is joined by a maqaf, the Hebrew hyphen, not by the ASCII hyphen of the ID
    // and the English name.
    EXPECT_EQ(joined.hebrew_name(), "ויקהל־פקודי");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((WeeklyPortion{Parasha::lech_lecha, false}.hebrew_name()), "לך לך");
    std::string ids;
    for (std::int32_t i = 0; i < parasha_count; ++i) {
        ids += std::string(parasha_id_text(static_cast<Parasha>(i))) + " ";
    }
    // Pins the numeric order as well as the spelling, since the IDs come from casting 0, 1, 2 and
    // so on to Parasha. A reordered enum fails here, and the walk below counts on the same order.
    // The expected text ends in a space because the loop adds one after each ID.
    EXPECT_EQ(ids,
              "bereshit noach lech_lecha vayera chayei_sara toldot vayetzei vayishlach vayeshev "
              "miketz vayigash vayechi shemot vaera bo beshalach yitro mishpatim terumah "
              "tetzaveh ki_tisa vayakhel pekudei vayikra tzav shmini tazria metzora achrei_mot "
              "kedoshim emor behar bechukotai bamidbar nasso behaalotcha shlach korach chukat "
              "balak pinchas matot masei devarim vaetchanan eikev reeh shoftim ki_teitzei "
              "ki_tavo nitzavim vayeilech haazinu vezot_haberakhah ");
}

// A boy born on Adar II 12, 5774 (2014-03-14) is thirteen on Adar II 12, 5787, a Sunday; the
// Shabbat after it reads Tzav.
TEST(WeeklyPortionOfDates, TheShabbatAfterAThirteenthBirthday) {
    using namespace std::chrono;
    const HebrewDate birth{GregorianDate{2014, March, day{14}}};
    ASSERT_EQ(birth, (HebrewDate{5774, HebrewMonth::adar_2, day{12}}));
    const std::optional<HebrewDate> thirteenth = birthday(birth, birth.year() + 13);
    ASSERT_TRUE(thirteenth);
    EXPECT_EQ(static_cast<sys_days>(*thirteenth), sys_days{2027y / March / 21});
    // Subtracting chrono weekdays gives 0 to 6 days, not a negative count. From Sunday, March 21
    // it gives 6, so the Shabbat is March 27; a birthday on a Shabbat would stay where it is.
    const sys_days shabbat = *thirteenth + (Saturday - thirteenth->weekday());
    EXPECT_EQ(weekly_portion(shabbat, Schedule::diaspora), (WeeklyPortion{Parasha::tzav, false}));
    // Five billion days do not fit a 32-bit day count, so a time point this far out must give no
    // portion instead of a wrapped day.
    EXPECT_EQ(weekly_portion(sys_days{days{5'000'000'000}}, Schedule::israel), std::nullopt);
}

// Decides from the event list whether a day displaces the portion, giving the walk a second source
// to compare with. The category is asked for by schedule, and events of other categories do not
// count, so a Shabbat with just those must still have a portion.
bool is_festival(DayNumber day, Schedule schedule) {
    for (const EventId id : events_of_day(day, schedule)) {
        const EventCategory category = event_category(id, schedule);
        if (category == EventCategory::yom_tov || category == EventCategory::chol_hamoed) {
            return true;
        }
    }
    return false;
}

// Over every year: each Shabbat has a portion or is a festival day, never both; the portions
// run from Bereshit to Ha'Azinu and round again, none left out, none twice, only the seven
// pairs joined, Bereshit in Tishri or Cheshvan, never Vezot HaBerakhah.
TEST(WeeklyPortionWalk, EveryCycleReadsTheFiftyThreePortionsInOrder) {
    // Ha'Azinu has the value 52, so this is 53. It leaves out Vezot HaBerakhah, the last value,
    // which is not read on a Shabbat in this cycle.
    const std::int32_t shabbat_portions = static_cast<std::int32_t>(Parasha::haazinu) + 1;
    // Each pair is listed by its first portion alone, as that is what a joined WeeklyPortion
    // stores.
    const std::vector<Parasha> pairs = {Parasha::vayakhel, Parasha::tazria, Parasha::achrei_mot,
                                        Parasha::behar,    Parasha::chukat, Parasha::matot,
                                        Parasha::nitzavim};
    for (const Schedule schedule : {Schedule::diaspora, Schedule::israel}) {
        const DayNumber last = first_day_of_hebrew_year(13761) - 1;
        // weekday_of(1) is 1, a Monday, so the walk starts on day 6, and steps of 7 keep it on
        // Shabbatot.
        DayNumber shabbat = 1 + (6 - weekday_of(1));
        std::int32_t expected = -1;  // the portion the next reading must begin with
        std::int32_t cycles = 0;
        for (; shabbat <= last; shabbat += 7) {
            const auto portion = weekly_portion(shabbat, schedule);
            // The two flags must differ: equal ones would mean a Shabbat with both a portion and a
            // festival, or with neither.
            ASSERT_NE(portion.has_value(), is_festival(shabbat, schedule)) << shabbat;
            if (!portion) {
                // A festival leaves expected untouched, so the next reading has to resume exactly
                // where the last one stopped.
                continue;
            }
            const auto first = static_cast<std::int32_t>(portion->first);
            ASSERT_LT(first, shabbat_portions) << shabbat;
            // The walk starts in the middle of a cycle, so the first reading is accepted as it
            // comes and sets the place for the rest.
            if (expected >= 0) {
                ASSERT_EQ(first, expected) << shabbat;
            }
            if (portion->joined) {
                ASSERT_NE(std::find(pairs.begin(), pairs.end(), portion->first), pairs.end());
            }
            if (portion->first == Parasha::bereshit) {
                // Months are counted from Nisan as 1, which makes Tishri 7 and Cheshvan 8.
                const std::int32_t month = hebrew_from_day_number(shabbat).month;
                ASSERT_TRUE(month == 7 || month == 8) << shabbat;
                ++cycles;
            }
            // Joined vayakhel-pekudei ends at 22, so vayikra, 23, must follow; after haazinu, (52
            // + 1) % 53 gives 0, bereshit. For a single portion second() has to equal first, or
            // the next comparison would fail.
            expected = (static_cast<std::int32_t>(portion->second()) + 1) % shabbat_portions;
        }
        // Day 1 falls in the winter of 3761, after that year's Bereshit, so the count covers 3762
        // to 13760: 9999 cycles.
        EXPECT_EQ(cycles, 13760 - 3761);
    }
}

TEST(WeeklyPortion, NothingOutsideTheYearsAnswered) {
    const DayNumber after_last = first_day_of_hebrew_year(13761);
    // Picks a real Shabbat just past the range, so that the missing portion comes from the range
    // limit and not from the weekday.
    const DayNumber shabbat_after = after_last + (6 - weekday_of(after_last));
    EXPECT_FALSE(weekly_portion(shabbat_after, Schedule::diaspora));
    EXPECT_FALSE(weekly_portion(-1, Schedule::israel));  // a Saturday before day 1
}

}  // namespace
}  // namespace ormalith
