/*
 * Works out on which days of a Hebrew year the events fall, as offsets from Tishri 1, and serves
 * them from tables built once. A year's shape fixes the offsets, so there is one table entry per
 * shape, with a sorted pattern for each schedule and a separate set of offsets for the modern
 * days. year_pattern hands out a stored pattern as it is. modern_days needs a placed year, because
 * whether and when those days are kept also depends on the civil date.
 */
#include "holidays/events/year_patterns.hpp"

#include <algorithm>

#include <ormalith/detail/solar.hpp>

namespace ormalith::events_detail {
namespace {

// The fullest pattern, the diaspora's in a leap year with Cheshvan and Kislev both long, has 80
// entries. add does not check the bound, so recount when adding events.
constexpr std::size_t pattern_capacity = 96;

struct YearPattern {
    std::array<PatternEntry, pattern_capacity> entries{};
    std::size_t size = 0;

    constexpr void add(EventId id, std::int32_t offset) {
        entries[size++] = PatternEntry{static_cast<std::uint16_t>(offset), id};
    }
    // Relies on the days of a festival being consecutive EventId values: sukkot_1 at 14 for 7 days
    // fills offsets 14 to 20 with the seven ids from sukkot_1 on.
    constexpr void add_run(EventId first, std::int32_t offset, std::int32_t days) {
        for (std::int32_t k = 0; k < days; ++k) {
            add(static_cast<EventId>(static_cast<std::int32_t>(first) + k), offset + k);
        }
    }
};

// Month 12 is Adar in a common year but Adar-I in a leap year, hence the flag. Elul is the
// default; Tishri would land there too, but make_pattern does not ask for it.
constexpr EventId rosh_chodesh_of(std::int32_t month, bool leap) {
    switch (month) {
        case 8:
            return EventId::rosh_chodesh_cheshvan;
        case 9:
            return EventId::rosh_chodesh_kislev;
        case 10:
            return EventId::rosh_chodesh_tevet;
        case 11:
            return EventId::rosh_chodesh_shvat;
        case 12:
            return leap ? EventId::rosh_chodesh_adar_1 : EventId::rosh_chodesh_adar;
        case 13:
            return EventId::rosh_chodesh_adar_2;
        case 1:
            return EventId::rosh_chodesh_nisan;
        case 2:
            return EventId::rosh_chodesh_iyyar;
        case 3:
            return EventId::rosh_chodesh_sivan;
        case 4:
            return EventId::rosh_chodesh_tamuz;
        case 5:
            return EventId::rosh_chodesh_av;
        default:
            return EventId::rosh_chodesh_elul;
    }
}

constexpr YearPattern make_pattern(const YearShape& s, Schedule schedule) {
    const bool israel = schedule == Schedule::israel;
    // Takes a day that falls on Shabbat to another day and leaves the rest alone. Fasts go forward
    // by 1 to Sunday or back by 2 to Thursday.
    const auto shabbat_moves = [&s](std::int32_t offset, std::int32_t shift) {
        return s.weekday(offset) == saturday ? offset + shift : offset;
    };
    YearPattern p;

    // Festivals.
    p.add_run(EventId::rosh_hashana_1, 0, 2);
    p.add(EventId::yom_kippur, 9);
    p.add_run(EventId::sukkot_1, 14, 7);
    p.add(EventId::shmini_atzeret, 21);
    p.add(EventId::simchat_torah, israel ? 21 : 22);
    // In a regular common year the six months from Tishri have 177 days, so Nisan 15 is at 177 +
    // 15 - 1 = 191. A leap year's extra month of 30 days makes it 221.
    const std::int32_t pesach = s.offset(1, 15);
    p.add_run(EventId::pesach_1, pesach, israel ? 7 : 8);
    const std::int32_t shavuot = s.offset(3, 6);
    p.add_run(EventId::shavuot_1, shavuot, israel ? 1 : 2);

    // The fasts that move, and the eves.
    const std::int32_t tisha_bav = shabbat_moves(s.offset(5, 9), 1);
    // The date before any move: Purim, its eve and Shabbat Zachor count from it even when the fast
    // of Esther is moved. last_adar puts them in Adar-II in a leap year.
    const std::int32_t adar_13 = s.offset(s.last_adar(), 13);
    p.add(EventId::erev_rosh_hashana, s.offset(6, 29));
    p.add(EventId::erev_yom_kippur, 8);
    p.add(EventId::erev_sukkot, 13);
    p.add(EventId::erev_pesach, pesach - 1);
    p.add(EventId::erev_shavuot, shavuot - 1);
    p.add(EventId::erev_purim, adar_13);
    // Counted from the moved fast, so when Av 9 is a Shabbat the eve is that Shabbat itself.
    p.add(EventId::erev_tisha_bav, tisha_bav - 1);

    // Minor days.
    p.add_run(EventId::chanukah_1, s.offset(9, 25), 8);
    p.add(EventId::tu_bishvat, s.offset(11, 15));
    p.add(EventId::purim, adar_13 + 1);
    p.add(EventId::shushan_purim, shabbat_moves(adar_13 + 2, 1));
    if (s.leap) {
        p.add(EventId::purim_katan, s.offset(12, 14));
    }
    p.add(EventId::pesach_sheni, s.offset(2, 14));
    p.add(EventId::lag_baomer, s.offset(2, 18));
    p.add(EventId::tu_bav, s.offset(5, 15));
    p.add(EventId::rosh_hashana_labehemot, s.offset(6, 1));
    // The next new year is at offset length(), so this is the last Shabbat at least four days
    // before it: five days before a Thursday new year, nine before a Monday one.
    p.add(EventId::leil_selichot, s.shabbat_on_or_before(s.length() - 4));

    p.add(EventId::tzom_gedaliah, shabbat_moves(2, 1));
    p.add(EventId::asara_btevet, s.offset(10, 10));
    // This fast and the next go back to Thursday, since one day later would be Purim or the first
    // day of Pesach.
    p.add(EventId::taanit_esther, shabbat_moves(adar_13, -2));
    p.add(EventId::taanit_bechorot, shabbat_moves(pesach - 1, -2));
    p.add(EventId::tzom_tammuz, shabbat_moves(s.offset(4, 17), 1));
    p.add(EventId::tisha_bav, tisha_bav);

    // New months after Tishri: day 30 of a 30-day month before, and day 1.
    for (std::int32_t month = 7; month != 6;) {
        const std::int32_t before = month;
        month = s.next_month(month);
        const std::int32_t start = s.month_start(month);
        const EventId id = rosh_chodesh_of(month, s.leap);
        // Tishri has 30 days, so Cheshvan's new month is entered twice under one id, at offsets 29
        // and 30. After a month of 29 days there is only day 1.
        if (s.month_length(before) == 30) {
            p.add(id, start - 1);
        }
        p.add(id, start);
    }

    const std::int32_t hachodesh = s.shabbat_on_or_before(s.offset(1, 1));
    const std::int32_t chazon = s.shabbat_on_or_before(s.offset(5, 9));
    p.add(EventId::shabbat_shekalim, s.shabbat_on_or_before(s.offset(s.last_adar(), 1)));
    p.add(EventId::shabbat_zachor, s.shabbat_on_or_before(adar_13));
    p.add(EventId::shabbat_parah, hachodesh - 7);
    p.add(EventId::shabbat_hachodesh, hachodesh);
    p.add(EventId::shabbat_hagadol, s.shabbat_on_or_before(pesach - 1));
    // Offset 8 is the eve of Yom Kippur, so the result lies from 2 to 8 and is never the first day
    // of Rosh Hashana.
    p.add(EventId::shabbat_shuva, s.shabbat_on_or_before(8));
    p.add(EventId::shabbat_chazon, chazon);
    p.add(EventId::shabbat_nachamu, chazon + 7);

    // By day, and within a day by EventId.
    std::sort(p.entries.begin(), p.entries.begin() + static_cast<std::ptrdiff_t>(p.size),
              [](const PatternEntry& a, const PatternEntry& b) {
                  // The entries were added by kind, not by day. Comparing the id as well fixes the
                  // order within a day, which std::sort would not keep for equal elements.
                  return a.offset != b.offset ? a.offset < b.offset : a.id < b.id;
              });
    return p;
}

// The modern days' offsets in a kind of year, Yom HaZikaron and Yom HaAtzma'ut both without and
// with the move of an Iyar 5 on a Monday that is made from 2004 on.
struct ModernOffsets {
    std::int32_t shoah = 0;
    std::int32_t independence = 0;
    std::int32_t independence_from_2004 = 0;
    std::int32_t yerushalayim = 0;
    std::int32_t aliyah = 0;
    std::int32_t sigd = 0;
};

constexpr ModernOffsets make_modern_offsets(const YearShape& s) {
    ModernOffsets m;
    m.shoah = s.offset(1, 27);
    // Nisan 27 on a Friday goes back to Thursday, on a Sunday forward to Monday.
    if (s.weekday(m.shoah) == 5) {
        --m.shoah;
    } else if (s.weekday(m.shoah) == 0) {
        ++m.shoah;
    }
    const std::int32_t iyar_5 = s.offset(2, 5);
    m.independence = iyar_5;
    // Iyar 5 on a Friday or a Shabbat goes back to the Thursday before.
    if (s.weekday(iyar_5) == 5) {
        m.independence = iyar_5 - 1;
    } else if (s.weekday(iyar_5) == saturday) {
        m.independence = iyar_5 - 2;
    }
    // In a full common year that begins on a Shabbat, Iyar 5 is at offset 212 and (6 + 212) % 7 =
    // 1, a Monday, so this is 213 while independence stays 212.
    m.independence_from_2004 = s.weekday(iyar_5) == 1 ? iyar_5 + 1 : m.independence;
    m.yerushalayim = s.offset(2, 28);
    m.aliyah = s.offset(8, 7);
    m.sigd = s.offset(8, 29);
    return m;
}

struct ShapeTables {
    std::array<YearPattern, 2> by_schedule{};
    ModernOffsets modern{};
};

// Worked out once, on first use. Not at compile time: that is more than some compilers'
// limits on constant evaluation allow.
const std::array<ShapeTables, year_shape_count>& shape_tables() {
    // A function-local static is initialised once even when several threads call at the same time.
    // Slot i must hold the shape whose index() is i, and each pair the diaspora first, as the
    // lookups below expect.
    static const std::array<ShapeTables, year_shape_count> tables = [] {
        std::array<ShapeTables, year_shape_count> all{};
        for (std::size_t i = 0; i < year_shape_count; ++i) {
            const YearShape shape = year_shape_of_index(i);
            all[i] = {
                {make_pattern(shape, Schedule::diaspora), make_pattern(shape, Schedule::israel)},
                make_modern_offsets(shape)};
        }
        return all;
    }();
    return tables;
}

// The first days of the Gregorian years from which the modern days are kept.
constexpr DayNumber from_1949 = day_number_from_gregorian(1, 1, 1949);
constexpr DayNumber from_1951 = day_number_from_gregorian(1, 1, 1951);
constexpr DayNumber from_1968 = day_number_from_gregorian(1, 1, 1968);
constexpr DayNumber from_2004 = day_number_from_gregorian(1, 1, 2004);
constexpr DayNumber from_2008 = day_number_from_gregorian(1, 1, 2008);
constexpr DayNumber from_2016 = day_number_from_gregorian(1, 1, 2016);

}  // namespace

// The span points into the static tables, so it stays valid and the caller owns nothing.
std::span<const PatternEntry> year_pattern(const YearShape& shape, Schedule schedule) {
    const YearPattern& pattern =
        shape_tables()[shape.index()].by_schedule[schedule == Schedule::israel ? 1 : 0];
    return {pattern.entries.data(), pattern.size};
}

// The result is not in day order: the two days in Cheshvan are added last, though they come before
// the spring ones in a Hebrew year. The six calls of add can just fill the array of six, so a
// further day needs a larger one.
ModernDays modern_days(const PlacedYear& year) {
    const ModernOffsets& m = shape_tables()[year.shape.index()].modern;
    ModernDays days;
    const auto add = [&](EventId id, std::int32_t offset, DayNumber first_day) {
        // The day itself is compared, because a Hebrew year spans two civil years: Cheshvan 7 of
        // 5776 fell in 2015 and is left out, that of 5777 in 2016 and is kept.
        const DayNumber day = year.first_day + offset;
        if (day >= first_day) {
            days.events[days.size++] = Event{day, id};
        }
    };
    add(EventId::yom_hashoah, m.shoah, from_1951);
    const std::int32_t independence = year.first_day + m.independence_from_2004 >= from_2004
                                          ? m.independence_from_2004
                                          : m.independence;
    // The day before independence, whichever offset was chosen, so the two move together.
    add(EventId::yom_hazikaron, independence - 1, from_1949);
    add(EventId::yom_haatzmaut, independence, from_1949);
    add(EventId::yom_yerushalayim, m.yerushalayim, from_1968);
    add(EventId::yom_haaliyah, m.aliyah, from_2016);
    add(EventId::sigd, m.sigd, from_2008);
    return days;
}

}  // namespace ormalith::events_detail
