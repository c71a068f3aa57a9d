// The typed dates meet <chrono>: std::chrono::sys_days and year_month_day both ways, the
// weekday, checked construction, the ends of the range and today's local date.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include <ormalith/calendar.hpp>

namespace ormalith {
namespace {

using namespace std::chrono;

constexpr sys_days sys_day_of(DayNumber n) {
    return sys_days{days{std::int64_t{n} - unix_epoch_day_number}};
}

TEST(ChronoInterop, GregorianDatesAgreeWithYearMonthDayOnEveryDayOfTheYears1To9999) {
    // <chrono>'s own civil calendar is the reference for the Gregorian dates, and the day
    // count the other calendars share.
    const sys_days first = sys_days{year{1} / January / 1};
    const sys_days last = sys_days{year{9999} / December / 31};
    ASSERT_EQ(GregorianDate{first}.day_number(), first_day_number);
    for (sys_days day = first; day <= last; day += days{1}) {
        const year_month_day expected{day};
        const GregorianDate date{day};
        ASSERT_EQ(date.year(), static_cast<int>(expected.year())) << day.time_since_epoch();
        ASSERT_EQ(date.month(), expected.month()) << day.time_since_epoch();
        ASSERT_EQ(date.day(), expected.day()) << day.time_since_epoch();
        ASSERT_EQ(static_cast<year_month_day>(date), expected);
        ASSERT_EQ(GregorianDate{expected}, date);
        ASSERT_EQ(static_cast<sys_days>(date), day);
        ASSERT_EQ(date.weekday(), weekday{day});
    }
}

template <CalendarKind Kind>
void expect_round_trip(sys_days day) {
    const Date<Kind> date{day};
    ASSERT_TRUE(date.ok()) << day.time_since_epoch();
    ASSERT_EQ(static_cast<sys_days>(date), day);
    ASSERT_EQ(date.calendar_date(),
              date_from_day_number(Kind, static_cast<DayNumber>(day.time_since_epoch().count() +
                                                                unix_epoch_day_number)));
    ASSERT_EQ((Date<Kind>{date.year(), date.month(), date.day()}), date);
}

TEST(ChronoInterop, EveryCalendarRoundTripsThroughSysDaysAcrossTheWholeRange) {
    // Every day of the years 1 to 9999, then days at a prime stride up to the last day.
    const sys_days first = sys_day_of(first_day_number);
    const sys_days last = sys_day_of(last_day_number);
    for (sys_days day = first; day <= sys_day_of(3'652'059); day += days{1}) {
        expect_round_trip<CalendarKind::julian>(day);
        expect_round_trip<CalendarKind::hebrew>(day);
    }
    for (sys_days day = first; day <= last; day += days{9973}) {
        expect_round_trip<CalendarKind::gregorian>(day);
        expect_round_trip<CalendarKind::julian>(day);
        expect_round_trip<CalendarKind::hebrew>(day);
    }
    for (sys_days day = last - days{400}; day <= last; day += days{1}) {
        expect_round_trip<CalendarKind::gregorian>(day);
        expect_round_trip<CalendarKind::julian>(day);
        expect_round_trip<CalendarKind::hebrew>(day);
    }
}

TEST(ChronoInterop, TheEndsOfTheRange) {
    struct End {
        GregorianDate gregorian;
        JulianDate julian;
        HebrewDate hebrew;
    };
    const End first{
        {1, January, day{1}}, {1, January, day{3}}, {3761, HebrewMonth::tevet, day{18}}};
    const End last{{5875850, March, day{27}},
                   {5875729, August, day{2}},
                   {5879540, HebrewMonth::elul, day{29}}};
    EXPECT_EQ(first.gregorian.day_number(), first_day_number);
    EXPECT_EQ(last.gregorian.day_number(), last_day_number);
    EXPECT_EQ(HebrewDate{last.gregorian}, last.hebrew);
    EXPECT_EQ(JulianDate{last.hebrew}, last.julian);
    EXPECT_EQ(GregorianDate{first.hebrew}, first.gregorian);
    EXPECT_EQ(JulianDate{first.gregorian}, first.julian);
    for (const End& end : {first, last}) {
        EXPECT_TRUE(end.gregorian.ok() && end.julian.ok() && end.hebrew.ok());
    }
    // A day past either end is no date of any calendar; arithmetic does not step over them.
    EXPECT_EQ(GregorianDate{sys_day_of(0)}, GregorianDate{});
    EXPECT_EQ(HebrewDate{sys_day_of(last_day_number) + days{1}}, HebrewDate{});
    EXPECT_EQ(JulianDate{sys_days::min()}, JulianDate{});
    EXPECT_EQ(GregorianDate{sys_days::max()}, GregorianDate{});
    EXPECT_FALSE((first.gregorian - days{1}).ok());
    EXPECT_FALSE((last.hebrew + days{1}).ok());
    EXPECT_FALSE((JulianDate{5875729, August, day{3}}.ok()));
    EXPECT_FALSE((HebrewDate{5879541, HebrewMonth::tishrei, day{1}}.ok()));
    EXPECT_FALSE((HebrewDate{3761, HebrewMonth::tevet, day{17}}.ok()));
    // The years past the range are not ok() although some of their days have 32-bit numbers.
    EXPECT_FALSE((GregorianDate{5879490, January, day{1}}.ok()));
}

TEST(ChronoInterop, YearMonthDayOfTheOtherCalendarsAndOutsideChronosYears) {
    EXPECT_EQ(HebrewDate{year{2027} / January / 2},
              (HebrewDate{5787, HebrewMonth::tevet, day{23}}));
    EXPECT_EQ(static_cast<year_month_day>(HebrewDate{5755, HebrewMonth::adar_2, day{12}}),
              year{1995} / March / 14);
    EXPECT_EQ(static_cast<year_month_day>(JulianDate{1582, October, day{5}}),
              year{1582} / October / 15);
    // A year_month_day that names no day gives the other calendars no date; a GregorianDate
    // holds its parts, as year_month_day does.
    EXPECT_EQ(JulianDate{year{1997} / February / 30}, JulianDate{});
    EXPECT_EQ(GregorianDate{year{1997} / February / 30}, (GregorianDate{1997, February, day{30}}));
    EXPECT_FALSE(GregorianDate{year{1997} / February / 30}.ok());
    // Beyond the years of std::chrono::year, and for a date that is not ok(): no day.
    EXPECT_FALSE(static_cast<year_month_day>(GregorianDate{40000, January, day{1}}).ok());
    EXPECT_FALSE(static_cast<year_month_day>(GregorianDate{1997, February, day{29}}).ok());
}

TEST(ChronoInterop, CheckedConstructionGivesNoDateWhereThePartsNameNone) {
    EXPECT_EQ(GregorianDate::checked(1997, February, day{28}),
              (GregorianDate{1997, February, day{28}}));
    EXPECT_EQ(GregorianDate::checked(1997, February, day{29}), std::nullopt);
    EXPECT_EQ(GregorianDate::checked(2000, February, day{29}),
              (GregorianDate{2000, February, day{29}}));
    EXPECT_EQ(GregorianDate::checked(1997, month{13}, day{1}), std::nullopt);
    EXPECT_EQ(GregorianDate::checked(0, December, day{31}), std::nullopt);
    EXPECT_EQ(JulianDate::checked(1900, February, day{29}), (JulianDate{1900, February, day{29}}));
    EXPECT_EQ(HebrewDate::checked(5756, HebrewMonth::adar_2, day{1}), std::nullopt);
    EXPECT_EQ(HebrewDate::checked(5755, HebrewMonth::adar_2, day{1}),
              (HebrewDate{5755, HebrewMonth::adar_2, day{1}}));
    EXPECT_EQ(HebrewDate::checked(5758, HebrewMonth::cheshvan, day{30}), std::nullopt);
    EXPECT_EQ(HebrewDate::checked(5756, static_cast<HebrewMonth>(0), day{1}), std::nullopt);
    EXPECT_EQ(HebrewDate::checked(5756, static_cast<HebrewMonth>(14), day{1}), std::nullopt);
    EXPECT_EQ(HebrewDate::checked(2147483647, HebrewMonth::tishrei, day{1}), std::nullopt);
    EXPECT_EQ(HebrewDate::checked(-2147483647 - 1, HebrewMonth::tishrei, day{1}), std::nullopt);
}

TEST(ChronoInterop, YearsMayBeChronosYears) {
    EXPECT_EQ((GregorianDate{2027y, January, 2d}), (GregorianDate{2027, January, day{2}}));
    EXPECT_EQ((JulianDate{year{-5}, March, 1d}), (JulianDate{-5, March, day{1}}));
    EXPECT_EQ((HebrewDate{year{5787}, HebrewMonth::tevet, 23d}), 5787 / HebrewMonth::tevet / 23);
}

// Every function of the library that takes a sys_days takes the ends of its type: no count
// overflows on the way to the library's day count.
TEST(ChronoInterop, SysDaysAtTheEndsOfTheirTypeAreNoDay) {
    for (const sys_days day : {sys_days::min(), sys_days::max()}) {
        EXPECT_FALSE(GregorianDate{day}.ok());
        EXPECT_TRUE(events_of_day(day, Schedule::diaspora).empty());
        EXPECT_FALSE(weekly_portion(day, Schedule::israel).has_value());
        EXPECT_FALSE(portion_of_week(day, Schedule::diaspora).has_value());
        EXPECT_FALSE(omer_day(day).has_value());
        EXPECT_TRUE(events_in_range(day, day, Schedule::diaspora).empty());
    }
}

TEST(ChronoInterop, HebrewDatesAreWrittenYearSlashMonthSlashDay) {
    EXPECT_EQ(5787 / HebrewMonth::tevet / 23, (HebrewDate{5787, HebrewMonth::tevet, day{23}}));
    EXPECT_EQ(5784 / HebrewMonth::adar_2 / day{14},
              (HebrewDate{5784, HebrewMonth::adar_2, day{14}}));
    EXPECT_EQ(GregorianDate{5787 / HebrewMonth::tevet / 23},
              (GregorianDate{year{2027} / January / 2}));
    // Held as given, as year_month_day holds a day that is no day of its month.
    EXPECT_FALSE((5786 / HebrewMonth::adar_2 / 1).ok());
    EXPECT_EQ((5786 / HebrewMonth::adar_2 / 1).month(), HebrewMonth::adar_2);
    // A day number that std::chrono::day cannot hold is no day at all, never a day of the month.
    EXPECT_FALSE((5787 / HebrewMonth::tevet / (256 + 23)).ok());
    EXPECT_FALSE((5787 / HebrewMonth::tevet / -233).ok());
}

// TZ for the length of a test, and the zone of the process as it was after it.
class LocalZone {
  public:
    explicit LocalZone(const char* zone) {
        if (const char* old = getenv("TZ")) {
            old_ = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~LocalZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

  private:
    std::optional<std::string> old_;
};

TEST(ChronoInterop, TodayIsTheDateOfTheLocalTimeZone) {
    // Read twice around the clock, in case midnight passes in between.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const sys_days utc_before = floor<days>(system_clock::now());
        GregorianDate in_utc;
        GregorianDate east;
        GregorianDate west;
        {
            const LocalZone zone("UTC0");
            in_utc = GregorianDate::today();
        }
        {
            const LocalZone zone("EAST-14");  // 14 hours ahead of UTC
            east = GregorianDate::today();
        }
        {
            const LocalZone zone("WEST+12");  // 12 hours behind
            west = GregorianDate::today();
        }
        if (floor<days>(system_clock::now()) != utc_before) {
            continue;
        }
        EXPECT_EQ(in_utc, GregorianDate{utc_before});
        const days ahead = east - in_utc;
        const days behind = in_utc - west;
        EXPECT_TRUE(ahead == days{0} || ahead == days{1}) << ahead.count();
        EXPECT_TRUE(behind == days{0} || behind == days{1}) << behind.count();
        // 26 hours apart: never the same date.
        EXPECT_TRUE(east - west == days{1} || east - west == days{2});
        EXPECT_EQ(HebrewDate::today(), HebrewDate{GregorianDate::today()});
        return;
    }
    FAIL() << "the day changed twice while the test ran";
}

// Worked out by the compiler.
static_assert(HebrewDate{sys_days{year{2027} / January / 2}} ==
              HebrewDate{5787, HebrewMonth::tevet, day{23}});
static_assert(static_cast<sys_days>(GregorianDate{1970, January, day{1}}) == sys_days{});
static_assert(GregorianDate{1582, October, day{15}}.weekday() == Friday);
static_assert(!HebrewDate::checked(5756, HebrewMonth::adar_2, day{1}).has_value());
static_assert(GregorianDate{5755 / HebrewMonth::adar_2 / 12} ==
              GregorianDate{1995, March, day{14}});

}  // namespace
}  // namespace ormalith
