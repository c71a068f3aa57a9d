#include <array>
#include <cstddef>
#include <cstdint>

#include <ormalith/detail/hebrew.hpp>
#include <ormalith/weekly_portion.hpp>

#include "holidays/events/year_shape.hpp"

namespace ormalith {
namespace {

using events_detail::saturday;
using events_detail::YearShape;

// The reading of each Shabbat of a kind of year, by its place among the year's Shabbatot: a
// portion's number, with joined_flag when the next one is read with it, or no_portion.
constexpr std::uint8_t no_portion = 0xFF;
constexpr std::uint8_t joined_flag = 0x80;
constexpr std::size_t most_shabbatot = 56;

struct Readings {
    std::array<std::uint8_t, most_shabbatot> codes{};
};

// A list of Shabbatot (their places in the year) or of portions.
template <std::size_t N>
struct SmallList {
    std::array<std::int32_t, N> items{};
    std::size_t size = 0;

    constexpr void push_back(std::int32_t item) {
        if (size < N) {
            items[size++] = item;
        }
    }
    constexpr bool contains(std::int32_t item) const {
        for (std::size_t i = 0; i < size; ++i) {
            if (items[i] == item) {
                return true;
            }
        }
        return false;
    }
};
using Shabbatot = SmallList<most_shabbatot>;
using Joins = SmallList<8>;

constexpr std::int32_t portion(Parasha p) {
    return static_cast<std::int32_t>(p);
}

struct YearFrame {
    YearShape shape;
    std::int32_t first_shabbat = 0;  // the offset of the year's first Shabbat
    std::int32_t shabbat_count = 0;

    constexpr explicit YearFrame(const YearShape& s)
        : shape(s), first_shabbat((saturday - s.new_year_weekday + 7) % 7) {
        shabbat_count = (s.length() - first_shabbat + 6) / 7;
    }
    constexpr std::int32_t offset_of(std::int32_t place) const { return first_shabbat + 7 * place; }

    // A festival day or a day of Chol HaMoed: no portion is read on it.
    constexpr bool is_festival(std::int32_t offset, Schedule schedule) const {
        const bool diaspora = schedule == Schedule::diaspora;
        const std::int32_t pesach = shape.offset(1, 15);
        const std::int32_t shavuot = shape.offset(3, 6);
        return offset <= 1 || offset == 9 || (offset >= 14 && offset <= (diaspora ? 22 : 21)) ||
               (offset >= pesach && offset <= pesach + (diaspora ? 7 : 6)) ||
               (offset >= shavuot && offset <= shavuot + (diaspora ? 1 : 0));
    }

    // The free Shabbatot of the schedule whose offsets lie in [from, to).
    constexpr Shabbatot free_between(std::int32_t from, std::int32_t to, Schedule schedule) const {
        Shabbatot places;
        for (std::int32_t place = 0; place < shabbat_count; ++place) {
            const std::int32_t offset = offset_of(place);
            if (offset >= from && offset < to && !is_festival(offset, schedule)) {
                places.push_back(place);
            }
        }
        return places;
    }
};

// Reads the portions first to last on the Shabbatot, joining the pairs of the list, in its
// order, as many as the Shabbatot are too few for.
constexpr void fill(Readings& readings, const Shabbatot& places, std::int32_t first,
                    std::int32_t last, const Joins& joinable) {
    const std::int32_t missing = last - first + 1 - static_cast<std::int32_t>(places.size);
    Joins joined;
    for (std::size_t i = 0; i < joinable.size && static_cast<std::int32_t>(i) < missing; ++i) {
        joined.push_back(joinable.items[i]);
    }
    std::int32_t next = first;
    for (std::size_t i = 0; i < places.size && next <= last; ++i) {
        const auto place = static_cast<std::size_t>(places.items[i]);
        if (joined.contains(next)) {
            readings.codes[place] = static_cast<std::uint8_t>(next | joined_flag);
            next += 2;
        } else {
            readings.codes[place] = static_cast<std::uint8_t>(next);
            next += 1;
        }
    }
}

constexpr Joins joins(std::initializer_list<Parasha> pairs) {
    Joins list;
    for (const Parasha p : pairs) {
        list.push_back(portion(p));
    }
    return list;
}

// The year's free Shabbatot are cut where the readings are fixed: Ha'Azinu (and Vayeilech
// before it when there are two free Shabbatot) before Sukkot; Bereshit after Simchat Torah;
// in a common year Tzav on the last Shabbat before Pesach and Bamidbar on the last before
// Shavuot; Devarim on the last on or before Av 9; Nitzavim on the last of the year. Each
// stretch joins its pairs, in the order of its list, as its Shabbatot require. Israel's
// stretches have the Shabbat of the diaspora's eighth day of Pesach or second day of Shavuot
// as one more: Israel reads the next portion on it, and reads apart a pair the diaspora joins
// to catch up.
constexpr Readings readings_of(const YearFrame& frame, Schedule schedule) {
    const YearShape& s = frame.shape;
    Readings readings;
    readings.codes.fill(no_portion);

    const Shabbatot before_sukkot = frame.free_between(0, 14, schedule);
    fill(readings, before_sukkot,
         before_sukkot.size == 2 ? portion(Parasha::vayeilech) : portion(Parasha::haazinu),
         portion(Parasha::haazinu), {});

    const std::int32_t devarim = s.shabbat_on_or_before(s.offset(5, 9));
    if (s.leap) {
        fill(readings, frame.free_between(23, devarim, schedule), portion(Parasha::bereshit),
             portion(Parasha::masei),
             joins({Parasha::matot, Parasha::chukat, Parasha::behar, Parasha::achrei_mot,
                    Parasha::tazria, Parasha::vayakhel}));
    } else {
        const std::int32_t tzav = s.shabbat_on_or_before(s.offset(1, 14));
        const std::int32_t bamidbar = s.shabbat_on_or_before(s.offset(3, 5));
        fill(readings, frame.free_between(23, tzav + 1, schedule), portion(Parasha::bereshit),
             portion(Parasha::tzav), joins({Parasha::vayakhel}));
        fill(readings, frame.free_between(tzav + 1, bamidbar, schedule), portion(Parasha::shmini),
             portion(Parasha::bechukotai),
             joins({Parasha::tazria, Parasha::achrei_mot, Parasha::behar}));
        fill(readings, frame.free_between(bamidbar, devarim, schedule), portion(Parasha::bamidbar),
             portion(Parasha::masei), joins({Parasha::matot, Parasha::chukat}));
    }
    // Vayeilech is read with Nitzavim when the next year has one free Shabbat before Sukkot,
    // that is when it begins on a Thursday or a Shabbat.
    const std::int32_t next_new_year = (s.new_year_weekday + s.length()) % 7;
    const bool vayeilech_now = next_new_year == 4 || next_new_year == saturday;
    fill(readings, frame.free_between(devarim, s.length(), schedule), portion(Parasha::devarim),
         portion(vayeilech_now ? Parasha::vayeilech : Parasha::nitzavim),
         joins({Parasha::nitzavim}));
    return readings;
}

struct ScheduleReadings {
    std::array<Readings, 2> by_schedule{};
};

constexpr std::array<ScheduleReadings, events_detail::year_shape_count> make_readings() {
    std::array<ScheduleReadings, events_detail::year_shape_count> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        const YearFrame frame(events_detail::year_shape_of_index(i));
        all[i].by_schedule = {readings_of(frame, Schedule::diaspora),
                              readings_of(frame, Schedule::israel)};
    }
    return all;
}

// Worked out once, on first use (at compile time it would pass some compilers' limits).
const std::array<ScheduleReadings, events_detail::year_shape_count>& readings() {
    static const std::array<ScheduleReadings, events_detail::year_shape_count> all =
        make_readings();
    return all;
}

}  // namespace

std::optional<WeeklyPortion> weekly_portion(DayNumber day, Schedule schedule) {
    if (day < events_detail::first_event_day() || day > events_detail::last_event_day() ||
        modulo(day, 7) != saturday) {
        return std::nullopt;
    }
    const events_detail::PlacedYear year =
        events_detail::placed_year(hebrew_from_day_number(day).year);
    const YearFrame frame(year.shape);
    const auto place = static_cast<std::size_t>((day - year.first_day - frame.first_shabbat) / 7);
    const std::uint8_t code = readings()[year.shape.index()]
                                  .by_schedule[schedule == Schedule::israel ? 1 : 0]
                                  .codes[place];
    if (code == no_portion) {
        return std::nullopt;
    }
    return WeeklyPortion{static_cast<Parasha>(code & ~joined_flag), (code & joined_flag) != 0};
}

std::optional<WeekReading> portion_of_week(DayNumber day, Schedule schedule) {
    // Judged before the days to Shabbat are added, so that no day number overflows.
    if (day < events_detail::first_event_day() || day > events_detail::last_event_day()) {
        return std::nullopt;
    }
    const DayNumber shabbat = day + (saturday - modulo(day, 7));
    if (shabbat > events_detail::last_event_day()) {
        return std::nullopt;
    }
    return WeekReading{shabbat, weekly_portion(shabbat, schedule)};
}

}  // namespace ormalith
