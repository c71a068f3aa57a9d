/*
 * Checks the event queries of the library against dates written out by hand: a whole year, single
 * rules year by year, single days, ranges and searches for the next occurrence. Expected rows are
 * turned into Event values and, where long lists are compared, both sides become text, so that a
 * failure shows dates and ids. Parameterised suites feed one rule or one day at a time to a shared
 * test body. The last walk needs no table: it holds the year query and the day query against each
 * other over the Hebrew years 3762 to 13760.
 */
#include <ormalith/events.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <ormalith/date.hpp>
#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/solar.hpp>
#include <ormalith/hebrew_month.hpp>

#include "holidays/events/gregorian_day.hpp"

namespace ormalith {
namespace {

// An aggregate, so that a table row can be written as nested braces: the date, then the id.
struct DatedEvent {
    GregorianDay date;
    EventId id;
};

// Keeps the rows in the order given and sorts nothing, so a table must already stand in the
// library's order: by day, and by the id's place in the enumeration within a day. On 2026-12-10,
// for example, chanukah_6 must come before rosh_chodesh_tevet.
std::vector<Event> events_of(const std::vector<DatedEvent>& rows) {
    std::vector<Event> events;
    for (const DatedEvent& row : rows) {
        events.push_back(Event{row.date.day_number(), row.id});
    }
    return events;
}

// One line for each event, such as "2026-9-12 rosh_hashana_1", with no zeros padded in. Comparing
// these texts shows which date or id differs, where Event values would show bare day numbers. The
// order of the events is part of the text, so a wrong order fails too.
std::string describe(const std::vector<Event>& events) {
    std::string text;
    for (const Event& event : events) {
        const CalendarDate date = gregorian_from_day_number(event.day);
        text += std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
                std::to_string(date.day) + " " + std::string(event_id_text(event.id)) + "\n";
    }
    return text;
}

// The diaspora's year 5787, Tishri 1 to Elul 29, as a published calendar prints it.
const std::vector<DatedEvent> diaspora_5787 = {
    {{2026, 9, 12}, EventId::rosh_hashana_1},
    {{2026, 9, 13}, EventId::rosh_hashana_2},
    {{2026, 9, 14}, EventId::tzom_gedaliah},
    {{2026, 9, 19}, EventId::shabbat_shuva},
    {{2026, 9, 20}, EventId::erev_yom_kippur},
    {{2026, 9, 21}, EventId::yom_kippur},
    {{2026, 9, 25}, EventId::erev_sukkot},
    {{2026, 9, 26}, EventId::sukkot_1},
    {{2026, 9, 27}, EventId::sukkot_2},
    {{2026, 9, 28}, EventId::sukkot_3},
    {{2026, 9, 29}, EventId::sukkot_4},
    {{2026, 9, 30}, EventId::sukkot_5},
    {{2026, 10, 1}, EventId::sukkot_6},
    {{2026, 10, 2}, EventId::sukkot_7},
    {{2026, 10, 3}, EventId::shmini_atzeret},
    {{2026, 10, 4}, EventId::simchat_torah},
    {{2026, 10, 11}, EventId::rosh_chodesh_cheshvan},
    {{2026, 10, 12}, EventId::rosh_chodesh_cheshvan},
    {{2026, 10, 18}, EventId::yom_haaliyah},
    {{2026, 11, 9}, EventId::sigd},
    {{2026, 11, 10}, EventId::rosh_chodesh_kislev},
    {{2026, 11, 11}, EventId::rosh_chodesh_kislev},
    {{2026, 12, 5}, EventId::chanukah_1},
    {{2026, 12, 6}, EventId::chanukah_2},
    {{2026, 12, 7}, EventId::chanukah_3},
    {{2026, 12, 8}, EventId::chanukah_4},
    {{2026, 12, 9}, EventId::chanukah_5},
    {{2026, 12, 10}, EventId::chanukah_6},
    {{2026, 12, 10}, EventId::rosh_chodesh_tevet},
    {{2026, 12, 11}, EventId::chanukah_7},
    {{2026, 12, 11}, EventId::rosh_chodesh_tevet},
    {{2026, 12, 12}, EventId::chanukah_8},
    {{2026, 12, 20}, EventId::asara_btevet},
    {{2027, 1, 9}, EventId::rosh_chodesh_shvat},
    {{2027, 1, 23}, EventId::tu_bishvat},
    {{2027, 2, 7}, EventId::rosh_chodesh_adar_1},
    {{2027, 2, 8}, EventId::rosh_chodesh_adar_1},
    {{2027, 2, 21}, EventId::purim_katan},
    {{2027, 3, 6}, EventId::shabbat_shekalim},
    {{2027, 3, 9}, EventId::rosh_chodesh_adar_2},
    {{2027, 3, 10}, EventId::rosh_chodesh_adar_2},
    {{2027, 3, 20}, EventId::shabbat_zachor},
    {{2027, 3, 22}, EventId::erev_purim},
    {{2027, 3, 22}, EventId::taanit_esther},
    {{2027, 3, 23}, EventId::purim},
    {{2027, 3, 24}, EventId::shushan_purim},
    {{2027, 3, 27}, EventId::shabbat_parah},
    {{2027, 4, 3}, EventId::shabbat_hachodesh},
    {{2027, 4, 8}, EventId::rosh_chodesh_nisan},
    {{2027, 4, 17}, EventId::shabbat_hagadol},
    {{2027, 4, 21}, EventId::erev_pesach},
    {{2027, 4, 21}, EventId::taanit_bechorot},
    {{2027, 4, 22}, EventId::pesach_1},
    {{2027, 4, 23}, EventId::pesach_2},
    {{2027, 4, 24}, EventId::pesach_3},
    {{2027, 4, 25}, EventId::pesach_4},
    {{2027, 4, 26}, EventId::pesach_5},
    {{2027, 4, 27}, EventId::pesach_6},
    {{2027, 4, 28}, EventId::pesach_7},
    {{2027, 4, 29}, EventId::pesach_8},
    {{2027, 5, 4}, EventId::yom_hashoah},
    {{2027, 5, 7}, EventId::rosh_chodesh_iyyar},
    {{2027, 5, 8}, EventId::rosh_chodesh_iyyar},
    {{2027, 5, 11}, EventId::yom_hazikaron},
    {{2027, 5, 12}, EventId::yom_haatzmaut},
    {{2027, 5, 21}, EventId::pesach_sheni},
    {{2027, 5, 25}, EventId::lag_baomer},
    {{2027, 6, 4}, EventId::yom_yerushalayim},
    {{2027, 6, 6}, EventId::rosh_chodesh_sivan},
    {{2027, 6, 10}, EventId::erev_shavuot},
    {{2027, 6, 11}, EventId::shavuot_1},
    {{2027, 6, 12}, EventId::shavuot_2},
    {{2027, 7, 5}, EventId::rosh_chodesh_tamuz},
    {{2027, 7, 6}, EventId::rosh_chodesh_tamuz},
    {{2027, 7, 22}, EventId::tzom_tammuz},
    {{2027, 8, 4}, EventId::rosh_chodesh_av},
    {{2027, 8, 7}, EventId::shabbat_chazon},
    {{2027, 8, 11}, EventId::erev_tisha_bav},
    {{2027, 8, 12}, EventId::tisha_bav},
    {{2027, 8, 14}, EventId::shabbat_nachamu},
    {{2027, 8, 18}, EventId::tu_bav},
    {{2027, 9, 2}, EventId::rosh_chodesh_elul},
    {{2027, 9, 3}, EventId::rosh_hashana_labehemot},
    {{2027, 9, 3}, EventId::rosh_chodesh_elul},
    {{2027, 9, 25}, EventId::leil_selichot},
    {{2027, 10, 1}, EventId::erev_rosh_hashana},
};

// Any event too many, missing, on another day or out of order makes the two texts differ, so a new
// event kind that falls in this year needs a row in the table.
TEST(EventsOfYear, DiasporaYear5787AsPublished) {
    EXPECT_EQ(describe(events_of_hebrew_year(5787, Schedule::diaspora)),
              describe(events_of(diaspora_5787)));
}

// Israel keeps one day of each festival: no eighth day of Pesach, no second day of Shavuot,
// and Simchat Torah on Shemini Atzeret.
TEST(EventsOfYear, IsraelYear5787KeepsOneDayOfEachFestival) {
    // Israel's list is derived from the diaspora's table, so a change to a shared row reaches both
    // tests.
    std::vector<DatedEvent> israel;
    for (const DatedEvent& row : diaspora_5787) {
        if (row.id == EventId::pesach_8 || row.id == EventId::shavuot_2) {
            continue;
        }
        // Every remaining row but Simchat Torah's is copied. Its diaspora row, on October 4, is
        // dropped here because the event is added a day earlier below.
        if (row.id != EventId::simchat_torah) {
            israel.push_back(row);
        }
        // The row for October 3 has just been copied, so Simchat Torah lands right behind it with
        // the same date. That is the order of the two ids, which the text comparison requires.
        if (row.id == EventId::shmini_atzeret) {
            israel.push_back({row.date, EventId::simchat_torah});
        }
    }
    EXPECT_EQ(describe(events_of_hebrew_year(5787, Schedule::israel)), describe(events_of(israel)));
}

// Every day of an event in one Hebrew year, as published calendars give them.
struct RuleCase {
    // The label of the case, printed when it fails; the test itself does not read it.
    const char* rule;
    EventId id;
    // The Hebrew year in which the event falls, not the one it prepares for: leil_selichot of 5786
    // is 2026-09-05, a week before the first day of 5787.
    std::int32_t hebrew_year;
    // In ascending order, since the test compares the lists as they stand. An empty list means
    // that the event must not occur in that year at all.
    std::vector<GregorianDay> days;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.rule;
}

class EventRuleTest : public ::testing::TestWithParam<RuleCase> {};

// Each case runs under both schedules with one expected list, so only events that fall on the same
// days in Israel and the diaspora fit here. An event such as pesach_8, which Israel lacks, would
// fail.
TEST_P(EventRuleTest, FallsOnThePublishedDaysInBothSchedules) {
    const RuleCase& c = GetParam();
    std::vector<DayNumber> expected;
    for (const GregorianDay& day : c.days) {
        expected.push_back(day.day_number());
    }
    for (const Schedule schedule : {Schedule::diaspora, Schedule::israel}) {
        std::vector<DayNumber> days;
        for (const Event& event : events_of_hebrew_year(c.hebrew_year, schedule)) {
            // Gathers every day that carries the id, not just the first, so that a new month of
            // two days is compared in full and an unwanted extra day is noticed.
            if (event.id == c.id) {
                days.push_back(event.day);
            }
        }
        EXPECT_EQ(days, expected) << (schedule == Schedule::israel ? "Israel" : "diaspora");
    }
}

// Pairs a moved fast with one that stays on its date. In 5784 Adar-II 13 is Shabbat, March 23: the
// fast goes back to Thursday the 21st, while Erev Purim keeps the 23rd. In 5782 Av 9 is Shabbat,
// August 6: the fast goes on to Sunday the 7th, and its eve is then Av 9 itself.
INSTANTIATE_TEST_SUITE_P(
    Fasts, EventRuleTest,
    ::testing::Values(
        RuleCase{"Tishri 3 on a Shabbat: Sunday", EventId::tzom_gedaliah, 5785, {{2024, 10, 6}}},
        RuleCase{"Tishri 3 on a Thursday", EventId::tzom_gedaliah, 5786, {{2025, 9, 25}}},
        RuleCase{"Tevet 10 on a Friday stays", EventId::asara_btevet, 5781, {{2020, 12, 25}}},
        RuleCase{
            "Adar-II 13 on a Shabbat: Thursday", EventId::taanit_esther, 5784, {{2024, 3, 21}}},
        RuleCase{"Erev Purim stays on Adar-II 13", EventId::erev_purim, 5784, {{2024, 3, 23}}},
        RuleCase{"Adar 13 on a Monday", EventId::taanit_esther, 5786, {{2026, 3, 2}}},
        RuleCase{
            "Nisan 14 on a Shabbat: Thursday", EventId::taanit_bechorot, 5785, {{2025, 4, 10}}},
        RuleCase{"Nisan 14 on a Wednesday", EventId::taanit_bechorot, 5786, {{2026, 4, 1}}},
        RuleCase{"Tammuz 17 on a Shabbat: Sunday", EventId::tzom_tammuz, 5782, {{2022, 7, 17}}},
        RuleCase{"Tammuz 17 on a Sunday", EventId::tzom_tammuz, 5785, {{2025, 7, 13}}},
        RuleCase{"Av 9 on a Shabbat: Sunday", EventId::tisha_bav, 5782, {{2022, 8, 7}}},
        RuleCase{"the eve of the moved fast: Av 9", EventId::erev_tisha_bav, 5782, {{2022, 8, 6}}},
        RuleCase{"Av 9 on a Thursday", EventId::tisha_bav, 5786, {{2026, 7, 23}}},
        RuleCase{"the eve of Av 9", EventId::erev_tisha_bav, 5786, {{2026, 7, 22}}}));

// A new month has two days when the month before has 30: Nisan 30 and Iyar 1 of 5786 are April 17
// and 18. For leil_selichot, Rosh Hashana of 5786 is Tuesday, 2025-09-23; the Saturday before it,
// the 20th, is only three days ahead, so the 13th is expected. In 5787 Kislev has 30 days, so the
// eighth day of Chanukah is Tevet 2; after 29 days it would be Tevet 3.
INSTANTIATE_TEST_SUITE_P(
    NewMonthsAndPurim, EventRuleTest,
    ::testing::Values(
        RuleCase{
            "after a 29-day Adar: one day", EventId::rosh_chodesh_nisan, 5786, {{2026, 3, 19}}},
        RuleCase{"after a 30-day Nisan: two days",
                 EventId::rosh_chodesh_iyyar,
                 5786,
                 {{2026, 4, 17}, {2026, 4, 18}}},
        RuleCase{"Adar-I of a leap year",
                 EventId::rosh_chodesh_adar_1,
                 5787,
                 {{2027, 2, 7}, {2027, 2, 8}}},
        RuleCase{"Adar-II of a leap year",
                 EventId::rosh_chodesh_adar_2,
                 5787,
                 {{2027, 3, 9}, {2027, 3, 10}}},
        RuleCase{"no plain Adar in a leap year", EventId::rosh_chodesh_adar, 5787, {}},
        RuleCase{"Adar of a common year",
                 EventId::rosh_chodesh_adar,
                 5786,
                 {{2026, 2, 17}, {2026, 2, 18}}},
        RuleCase{"Adar-I 14 of a leap year", EventId::purim_katan, 5787, {{2027, 2, 21}}},
        RuleCase{"no Purim Katan in a common year", EventId::purim_katan, 5786, {}},
        RuleCase{"Adar 15 on a Shabbat: Sunday", EventId::shushan_purim, 5785, {{2025, 3, 16}}},
        RuleCase{"Adar 15 on a Wednesday", EventId::shushan_purim, 5786, {{2026, 3, 4}}},
        RuleCase{"Rosh Hashana on a Shabbat: a week before",
                 EventId::leil_selichot,
                 5786,
                 {{2026, 9, 5}}},
        RuleCase{"Rosh Hashana on a Tuesday: not three days before",
                 EventId::leil_selichot,
                 5785,
                 {{2025, 9, 13}}},
        RuleCase{"Kislev 25 to Tevet 2 after a 30-day Kislev",
                 EventId::chanukah_8,
                 5787,
                 {{2026, 12, 12}}}));

// Where a day was introduced in a known year, a case for that year stands beside one for the year
// before, whose list is empty. The shift that starts in 2004 is tested on both sides: Iyar 5 is a
// Monday in 1997 and in 2004, and it stays on May 12 in the first but moves from April 26 to 27 in
// the second.
INSTANTIATE_TEST_SUITE_P(
    ModernDays, EventRuleTest,
    ::testing::Values(
        RuleCase{"Yom HaShoah from 1951", EventId::yom_hashoah, 5711, {{1951, 5, 3}}},
        RuleCase{"no Yom HaShoah in 1950", EventId::yom_hashoah, 5710, {}},
        RuleCase{"Nisan 27 on a Friday: Thursday", EventId::yom_hashoah, 5785, {{2025, 4, 24}}},
        RuleCase{"Nisan 27 on a Sunday: Monday", EventId::yom_hashoah, 5784, {{2024, 5, 6}}},
        RuleCase{"Nisan 27 on a Tuesday", EventId::yom_hashoah, 5786, {{2026, 4, 14}}},
        RuleCase{"Yom HaZikaron from 1949", EventId::yom_hazikaron, 5709, {{1949, 5, 3}}},
        RuleCase{"Yom HaAtzma'ut from 1949", EventId::yom_haatzmaut, 5709, {{1949, 5, 4}}},
        RuleCase{"no Yom HaAtzma'ut in 1948", EventId::yom_haatzmaut, 5708, {}},
        RuleCase{"Iyar 5 on a Friday: Wednesday", EventId::yom_hazikaron, 5785, {{2025, 4, 30}}},
        RuleCase{"Iyar 5 on a Friday: Thursday", EventId::yom_haatzmaut, 5785, {{2025, 5, 1}}},
        RuleCase{"Iyar 5 on a Shabbat: Wednesday", EventId::yom_hazikaron, 5782, {{2022, 5, 4}}},
        RuleCase{"Iyar 5 on a Shabbat: Thursday", EventId::yom_haatzmaut, 5782, {{2022, 5, 5}}},
        RuleCase{
            "Iyar 5 on a Monday before 2004 stays", EventId::yom_haatzmaut, 5757, {{1997, 5, 12}}},
        RuleCase{
            "Iyar 4 on a Sunday before 2004 stays", EventId::yom_hazikaron, 5757, {{1997, 5, 11}}},
        RuleCase{
            "Iyar 5 on a Monday from 2004: Tuesday", EventId::yom_haatzmaut, 5764, {{2004, 4, 27}}},
        RuleCase{
            "Iyar 4 on a Sunday from 2004: Monday", EventId::yom_hazikaron, 5764, {{2004, 4, 26}}},
        RuleCase{"Yom Yerushalayim from 1968", EventId::yom_yerushalayim, 5728, {{1968, 5, 26}}},
        RuleCase{"no Yom Yerushalayim in 1967", EventId::yom_yerushalayim, 5727, {}},
        RuleCase{"Yom HaAliyah from 2016", EventId::yom_haaliyah, 5777, {{2016, 11, 8}}},
        RuleCase{"no Yom HaAliyah in 2015", EventId::yom_haaliyah, 5776, {}},
        RuleCase{"Sigd from 2008", EventId::sigd, 5769, {{2008, 11, 27}}},
        RuleCase{"no Sigd in 2007", EventId::sigd, 5768, {}}));

// One day under one schedule, unlike RuleCase, which follows one event through a year under both.
struct DayCase {
    GregorianDay date;
    Schedule schedule;
    // The complete list for the day, in the order of the ids; empty when the day has no event.
    std::vector<EventId> events;
};

class EventsOfDayTest : public ::testing::TestWithParam<DayCase> {};

// The day's events are copied into a vector, which compares number, ids and order at once.
TEST_P(EventsOfDayTest, ListsTheDaysEventsInTheirOrder) {
    const DayCase& c = GetParam();
    const DayEvents events = events_of_day(c.date.day_number(), c.schedule);
    EXPECT_EQ(std::vector<EventId>(events.begin(), events.end()), c.events);
}

// October 3 and 4 of 2026 show the schedules parting: Israel has both events on the 3rd and none
// on the 4th. On 2024-03-23 the Fast of Esther is absent, having moved to the Thursday before,
// although Erev Purim is there.
INSTANTIATE_TEST_SUITE_P(
    SharedDays, EventsOfDayTest,
    ::testing::Values(
        DayCase{{2026, 10, 3}, Schedule::israel, {EventId::shmini_atzeret, EventId::simchat_torah}},
        DayCase{{2026, 10, 3}, Schedule::diaspora, {EventId::shmini_atzeret}},
        DayCase{{2026, 10, 4}, Schedule::israel, {}},
        DayCase{{2024, 3, 23}, Schedule::diaspora, {EventId::erev_purim, EventId::shabbat_zachor}},
        DayCase{{2026, 4, 1}, Schedule::israel, {EventId::erev_pesach, EventId::taanit_bechorot}},
        DayCase{
            {2026, 12, 11}, Schedule::diaspora, {EventId::chanukah_7, EventId::rosh_chodesh_tevet}},
        DayCase{{2026, 9, 14}, Schedule::diaspora, {EventId::tzom_gedaliah}},
        DayCase{{2026, 9, 15}, Schedule::diaspora, {}}));

// Pins the limits: events are given from day 1 to the end of Hebrew year 13760, and a query
// outside them answers with an empty list or no day instead of failing.
TEST(EventsOfDay, NothingOutsideTheYearsAnswered) {
    EXPECT_TRUE(events_of_day(0, Schedule::diaspora).empty());
    // The first day of year 13761, the first Hebrew year not answered. The day before it is Elul
    // 29 of 13760, the last day with an event.
    const DayNumber after_last = first_day_of_hebrew_year(13761);
    EXPECT_TRUE(events_of_day(after_last, Schedule::diaspora).empty());
    EXPECT_EQ(events_of_day(after_last - 1, Schedule::diaspora).size(), 1U);  // Erev Rosh Hashana
    EXPECT_TRUE(events_of_hebrew_year(13761, Schedule::israel).empty());
    // Hebrew year 13760 runs on into Gregorian year 10000, so the day query still answers for part
    // of that year, while the query for the Gregorian year as a whole gives nothing.
    EXPECT_TRUE(events_of_gregorian_year(10000, Schedule::israel).empty());
    // The next Rosh Hashana would be on after_last itself, which is already outside the years
    // answered.
    EXPECT_FALSE(next_occurrence(EventId::rosh_hashana_1, after_last - 1, Schedule::israel));
    // The search begins after the day given, and there is no day number after the greatest one, so
    // this must end without stepping past it.
    EXPECT_FALSE(
        next_occurrence(EventId::sigd, std::numeric_limits<DayNumber>::max(), Schedule::israel));
    // The Rosh Hashana of 3761 lies before day 1 and does not count, so the earliest one found is
    // that of 3762.
    EXPECT_EQ(next_occurrence(EventId::rosh_hashana_1, std::numeric_limits<DayNumber>::min(),
                              Schedule::israel),
              first_day_of_hebrew_year(3762));
    // The widest range there is must be cut to the days answered. A loop over its days as given
    // would run through billions of them and could not step past the last.
    const std::vector<Event> all =
        events_in_range(std::numeric_limits<DayNumber>::min(),
                        std::numeric_limits<DayNumber>::max(), Schedule::israel);
    ASSERT_FALSE(all.empty());
    EXPECT_GE(all.front().day, 1);
    EXPECT_EQ(all.back().day, after_last - 1);
    // With the same number of events as the range from day 1 to the last day, the extreme ends
    // neither add nor lose one.
    EXPECT_EQ(all.size(), events_in_range(1, after_last - 1, Schedule::israel).size());
}

// Both ends of the range belong to it: September 11 is the last day of 5786 and September 14 is
// Tishri 3 of 5787, and each has its event in the result. The events of the two Hebrew years must
// join without a gap or a repeat.
TEST(EventsInRange, CrossesTheNewYearAndKeepsTheOrder) {
    const std::vector<Event> events =
        events_in_range(GregorianDay{2026, 9, 11}.day_number(),
                        GregorianDay{2026, 9, 14}.day_number(), Schedule::diaspora);
    EXPECT_EQ(describe(events), describe(events_of({{{2026, 9, 11}, EventId::erev_rosh_hashana},
                                                    {{2026, 9, 12}, EventId::rosh_hashana_1},
                                                    {{2026, 9, 13}, EventId::rosh_hashana_2},
                                                    {{2026, 9, 14}, EventId::tzom_gedaliah}})));
}

// A Gregorian year takes its events from two Hebrew years, here 5786 until September 11 and 5787
// from the 12th. Checking the first and the last event shows that neither Hebrew year spills over
// into 2025 or 2027.
TEST(EventsOfGregorianYear, RunsFromJanuaryToDecember) {
    const std::vector<Event> events = events_of_gregorian_year(2026, Schedule::diaspora);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(),
              (Event{GregorianDay{2026, 1, 19}.day_number(), EventId::rosh_chodesh_shvat}));
    EXPECT_EQ(events.back(),
              (Event{GregorianDay{2026, 12, 20}.day_number(), EventId::asara_btevet}));
    // The first year begins on day 1, inside Hebrew year 3761.
    const std::vector<Event> first = events_of_gregorian_year(1, Schedule::diaspora);
    ASSERT_FALSE(first.empty());
    // Hebrew year 3761 began before day 1, so its earlier events must be left out.
    EXPECT_GE(first.front().day, 1);
}

// The day given is itself excluded, which the second and third checks show by starting on a day of
// the event.
TEST(NextOccurrence, FindsTheNextYearThatHasTheEvent) {
    // Turns a date into its day number, for the start of a search and for the expected answer
    // alike.
    const auto after = [](GregorianDay day) { return day.day_number(); };
    // 5786 is a common year without Purim Katan, so the search has to pass over it and reach
    // Adar-I of 5787.
    EXPECT_EQ(next_occurrence(EventId::purim_katan, after({2025, 9, 1}), Schedule::diaspora),
              after({2027, 2, 21}));
    EXPECT_EQ(next_occurrence(EventId::rosh_hashana_1, after({2026, 9, 12}), Schedule::israel),
              after({2027, 10, 2}));
    // April 17 is the first day of a new month of two days, so the next occurrence is the second
    // day, not the new month of the following year.
    EXPECT_EQ(
        next_occurrence(EventId::rosh_chodesh_iyyar, after({2026, 4, 17}), Schedule::diaspora),
        after({2026, 4, 18}));
    EXPECT_EQ(next_occurrence(EventId::yom_haaliyah, 1, Schedule::israel), after({2016, 11, 8}));
    // Israel has no eighth day of Pesach in any year, so the search must come to an end and report
    // none.
    EXPECT_EQ(next_occurrence(EventId::pesach_8, after({2026, 1, 1}), Schedule::israel),
              std::nullopt);
}

// Dates of the library and std::chrono days answer as their day numbers do.
TEST(EventsOfDates, TakeAndGiveChronoDays) {
    using namespace std::chrono;
    // Tishri 22 is 2026-10-03, the day that has two events in Israel and one in the diaspora, so
    // the result also shows that the schedule is passed on.
    const DayEvents israel =
        events_of_day(HebrewDate{5787, HebrewMonth::tishrei, day{22}}, Schedule::israel);
    EXPECT_EQ(std::vector<EventId>(israel.begin(), israel.end()),
              (std::vector<EventId>{EventId::shmini_atzeret, EventId::simchat_torah}));
    EXPECT_EQ(next_occurrence(EventId::purim_katan, GregorianDate{2025, September, day{1}},
                              Schedule::diaspora),
              sys_days{2027y / February / 21});
    EXPECT_EQ(events_of_hebrew_year(5787, Schedule::israel).front().date(),
              sys_days{2026y / September / 12});
    const sys_days first{2026y / September / 11};
    const sys_days last{2026y / September / 14};
    // The same range as in CrossesTheNewYearAndKeepsTheOrder, so the chrono form must include both
    // of its ends as well.
    EXPECT_EQ(events_in_range(first, last, Schedule::diaspora),
              events_in_range(GregorianDay{2026, 9, 11}.day_number(),
                              GregorianDay{2026, 9, 14}.day_number(), Schedule::diaspora));
    // Days far beyond 32 bits are days no query answers for.
    EXPECT_TRUE(events_of_day(sys_days{days{5'000'000'000}}, Schedule::israel).empty());
    EXPECT_TRUE(events_of_day(sys_days{days{-5'000'000'000}}, Schedule::israel).empty());
    EXPECT_EQ(next_occurrence(EventId::sigd, sys_days{days{5'000'000'000}}, Schedule::israel),
              std::nullopt);
}

// Pins the order of the enumeration, not only the spellings. Events of one day are sorted by id,
// so moving an id changes the lists that the queries return.
TEST(EventTexts, TheIdsInTheirOrder) {
    std::string ids;
    // The cast relies on the ids being numbered from 0 to event_count - 1 without gaps.
    for (std::size_t i = 0; i < event_count; ++i) {
        const auto id = static_cast<EventId>(i);
        // A blank follows each id, the last one too, which is why the expected text ends in a
        // blank.
        ids += std::string(event_id_text(id)) + " ";
        EXPECT_EQ(event_from_id_text(event_id_text(id)), id);
        EXPECT_FALSE(event_name(id).empty());
        EXPECT_FALSE(event_hebrew_name(id).empty());
    }
    EXPECT_EQ(ids,
              "rosh_hashana_1 rosh_hashana_2 yom_kippur sukkot_1 sukkot_2 sukkot_3 sukkot_4 "
              "sukkot_5 sukkot_6 sukkot_7 shmini_atzeret simchat_torah pesach_1 pesach_2 "
              "pesach_3 pesach_4 pesach_5 pesach_6 pesach_7 pesach_8 shavuot_1 shavuot_2 "
              "erev_rosh_hashana erev_yom_kippur erev_sukkot erev_pesach erev_shavuot "
              "erev_purim erev_tisha_bav chanukah_1 chanukah_2 chanukah_3 chanukah_4 "
              "chanukah_5 chanukah_6 chanukah_7 chanukah_8 tu_bishvat purim shushan_purim "
              "purim_katan pesach_sheni lag_baomer tu_bav rosh_hashana_labehemot leil_selichot "
              "tzom_gedaliah asara_btevet taanit_esther taanit_bechorot tzom_tammuz tisha_bav "
              "rosh_chodesh_cheshvan rosh_chodesh_kislev rosh_chodesh_tevet rosh_chodesh_shvat "
              "rosh_chodesh_adar rosh_chodesh_adar_1 rosh_chodesh_adar_2 rosh_chodesh_nisan "
              "rosh_chodesh_iyyar rosh_chodesh_sivan rosh_chodesh_tamuz rosh_chodesh_av "
              "rosh_chodesh_elul shabbat_shekalim shabbat_zachor shabbat_parah "
              "shabbat_hachodesh shabbat_hagadol shabbat_shuva shabbat_chazon shabbat_nachamu "
              "yom_hashoah yom_hazikaron yom_haatzmaut yom_yerushalayim yom_haaliyah sigd ");
    // The beginning of an id is not enough: rosh_hashana_1 must be given in full.
    EXPECT_EQ(event_from_id_text("rosh_hashana"), std::nullopt);
    EXPECT_EQ(event_name(EventId::rosh_chodesh_adar_2), "Rosh Chodesh Adar II");
    // The expected names use the Hebrew marks geresh and gershayim, not the ASCII apostrophe and
    // quotation mark, so typing them anew with ASCII marks would fail.
    EXPECT_EQ(event_hebrew_name(EventId::rosh_chodesh_adar_2), "ראש חודש אדר ב׳");
    EXPECT_EQ(event_hebrew_name(EventId::tu_bishvat), "ט״ו בשבט");
}

// Only the rows of sukkot_2 and pesach_2 differ between the schedules: a festival day in the
// diaspora is an intermediate day in Israel. Simchat Torah is a festival in both, since Israel
// keeps it on Shemini Atzeret.
TEST(EventCategories, SecondFestivalDaysDependOnTheSchedule) {
    struct Case {
        EventId id;
        EventCategory diaspora;
        EventCategory israel;
    };
    using C = EventCategory;
    for (const Case& c : {Case{EventId::sukkot_1, C::yom_tov, C::yom_tov},
                          Case{EventId::sukkot_2, C::yom_tov, C::chol_hamoed},
                          Case{EventId::sukkot_7, C::chol_hamoed, C::chol_hamoed},
                          Case{EventId::simchat_torah, C::yom_tov, C::yom_tov},
                          Case{EventId::pesach_2, C::yom_tov, C::chol_hamoed},
                          Case{EventId::pesach_6, C::chol_hamoed, C::chol_hamoed},
                          Case{EventId::pesach_7, C::yom_tov, C::yom_tov},
                          Case{EventId::yom_kippur, C::yom_tov, C::yom_tov},
                          Case{EventId::erev_tisha_bav, C::erev, C::erev},
                          Case{EventId::leil_selichot, C::minor, C::minor},
                          Case{EventId::tisha_bav, C::fast, C::fast},
                          Case{EventId::rosh_chodesh_elul, C::rosh_chodesh, C::rosh_chodesh},
                          Case{EventId::shabbat_nachamu, C::special_shabbat, C::special_shabbat},
                          Case{EventId::sigd, C::modern, C::modern}}) {
        EXPECT_EQ(event_category(c.id, Schedule::diaspora), c.diaspora) << event_id_text(c.id);
        EXPECT_EQ(event_category(c.id, Schedule::israel), c.israel) << event_id_text(c.id);
    }
}

// Over every year: the day query and the year query give the same events, in the same order.
TEST(EventsWalk, DayAndYearQueriesAgreeInEveryYear) {
    // The ASSERT forms end the walk at the first year that fails; EXPECT could report thousands of
    // failures from a single cause.
    for (const Schedule schedule : {Schedule::diaspora, Schedule::israel}) {
        for (std::int32_t year = 3762; year <= 13760; ++year) {
            const std::vector<Event> events = events_of_hebrew_year(year, schedule);
            ASSERT_TRUE(
                std::is_sorted(events.begin(), events.end(), [](const Event& a, const Event& b) {
                    // The order the tables above rely on: by day, then by the id's place in the
                    // enumeration.
                    return a.day != b.day ? a.day < b.day : a.id < b.id;
                }));
            std::size_t from_days = 0;
            // Runs up to but not including the next new year. For 13760 that bound is the first
            // day of 13761, which must still be computable although no query answers for that
            // year.
            for (DayNumber day = first_day_of_hebrew_year(year);
                 day < first_day_of_hebrew_year(year + 1); ++day) {
                from_days += events_of_day(day, schedule).size();
            }
            // The count reveals an event that a day has and the year's list lacks; the loop below
            // finds the reverse, an event of the year that its own day does not report.
            ASSERT_EQ(from_days, events.size()) << year;
            for (const Event& event : events) {
                ASSERT_TRUE(events_of_day(event.day, schedule).contains(event.id)) << year;
            }
        }
    }
}

}  // namespace
}  // namespace ormalith
