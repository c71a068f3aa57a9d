#pragma once

/// \file
/// The Hebrew calendar's events: holidays, fasts, new months, special Shabbatot and modern days, in
/// the Israel and the diaspora schedules.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <ormalith/calendar_date.hpp>
#include <ormalith/detail/sys_day_number.hpp>
#include <ormalith/schedule.hpp>

namespace ormalith {

/// The holidays, fasts, new months, special Shabbatot and modern days of the Hebrew calendar, as
/// data: each event has a stable ID (event_id_text), a category and two names, and falls on the
/// days its rules give in the Israel or the diaspora schedule. The queries below answer for the
/// day numbers of the Hebrew years 3761 (from day 1, Tevet 18, 3761 = Gregorian 01-01-0001) to
/// 13760, and give nothing outside them.
///
/// The enumerators are in the order in which every query lists the events of one day.
///
/// The rules, where a name does not say them:
///   - simchat_torah is Tishri 23 in the diaspora, Tishri 22 (with shmini_atzeret) in Israel;
///     pesach_8 and shavuot_2 are the diaspora's alone. sukkot_7 is Hoshana Raba.
///   - chanukah_1 is Kislev 25, the first day (its candle is lit the evening before);
///     chanukah_8 is Tevet 2 or 3.
///   - erev_purim is always Adar 13 (Adar-II 13 in a leap year), also when the fast of Esther
///     moves; erev_tisha_bav is the day before the fast as kept.
///   - shushan_purim is Adar 15, or Sunday Adar 16 when Adar 15 is a Shabbat; purim_katan is
///     Adar-I 14 of a leap year.
///   - leil_selichot is the Saturday whose night begins the penitential prayers: the last
///     Saturday before Rosh Hashana that is at least four days before it.
///   - fasts: tzom_gedaliah Tishri 3 (Sunday Tishri 4 when Tishri 3 is a Shabbat); asara_btevet
///     Tevet 10, never moved, also on a Friday; taanit_esther Adar 13 of the year's last Adar,
///     Thursday Adar 11 when Adar 13 is a Shabbat; taanit_bechorot Nisan 14, Thursday Nisan 12
///     when Nisan 14 is a Shabbat; tzom_tammuz Tammuz 17 and tisha_bav Av 9, each to Sunday
///     when on a Shabbat.
///   - rosh_chodesh_<month> falls on day 1 of the month, and also on day 30 of the month before
///     when that month has 30 days; Tishri has none (Rosh Hashana).
///   - shabbat_shekalim is the Shabbat on or before the last Adar's day 1, shabbat_zachor the
///     Shabbat before Purim, shabbat_hachodesh the Shabbat on or before Nisan 1 and
///     shabbat_parah the Shabbat before it, shabbat_hagadol the Shabbat before Pesach,
///     shabbat_shuva the Shabbat between Rosh Hashana and Yom Kippur, shabbat_chazon the Shabbat
///     on or before Av 9, shabbat_nachamu the Shabbat after it.
///   - the modern days, each from the Gregorian year given, as the calendars in common use print
///     them, in both schedules: yom_hashoah Nisan 27 from 1951, Thursday when on a Friday,
///     Monday when on a Sunday; yom_hazikaron and yom_haatzmaut Iyar 4 and 5 from 1949, back to
///     Wednesday and Thursday when Iyar 5 is a Friday or a Shabbat, and from 2004 on forward a
///     day (Monday and Tuesday) when Iyar 5 is a Monday; yom_yerushalayim Iyar 28 from 1968;
///     yom_haaliyah Cheshvan 7 from 2016; sigd Cheshvan 29 from 2008; none of the last three
///     ever moves.
///
/// How this differs from the holiday lists of the ormalith program (holiday_table.hpp), which
/// stay as they are: the lists print 18 rows of one Gregorian or Julian year, Pesach and Shavuot
/// as the diaspora's spans, and Simchat Torah twice; they move Yom Ha'Shoah from a Friday or a
/// Shabbat to the Thursday and never to a Monday, Yom Hazikaron from a Thursday or a Friday to
/// the Wednesday, Yom Ha'Atzma'ut from a Friday or a Shabbat to the Thursday, and never make
/// the move of a Monday; they list Yom Ha'Shoah from 1950, Yom Hazikaron and Yom Ha'Atzma'ut
/// from 1948, Yom Yerushalayim from 1967, Tu B'Shevat from 200 and Lag Ba'Omer from 138, where
/// these events have the years above (and Tu B'Shevat and Lag Ba'Omer every year).
enum class EventId : std::uint8_t {
    rosh_hashana_1,
    rosh_hashana_2,
    yom_kippur,
    sukkot_1,
    sukkot_2,
    sukkot_3,
    sukkot_4,
    sukkot_5,
    sukkot_6,
    sukkot_7,
    shmini_atzeret,
    simchat_torah,
    pesach_1,
    pesach_2,
    pesach_3,
    pesach_4,
    pesach_5,
    pesach_6,
    pesach_7,
    pesach_8,
    shavuot_1,
    shavuot_2,
    erev_rosh_hashana,
    erev_yom_kippur,
    erev_sukkot,
    erev_pesach,
    erev_shavuot,
    erev_purim,
    erev_tisha_bav,
    chanukah_1,
    chanukah_2,
    chanukah_3,
    chanukah_4,
    chanukah_5,
    chanukah_6,
    chanukah_7,
    chanukah_8,
    tu_bishvat,
    purim,
    shushan_purim,
    purim_katan,
    pesach_sheni,
    lag_baomer,
    tu_bav,
    rosh_hashana_labehemot,
    leil_selichot,
    tzom_gedaliah,
    asara_btevet,
    taanit_esther,
    taanit_bechorot,
    tzom_tammuz,
    tisha_bav,
    rosh_chodesh_cheshvan,
    rosh_chodesh_kislev,
    rosh_chodesh_tevet,
    rosh_chodesh_shvat,
    rosh_chodesh_adar,
    rosh_chodesh_adar_1,
    rosh_chodesh_adar_2,
    rosh_chodesh_nisan,
    rosh_chodesh_iyyar,
    rosh_chodesh_sivan,
    rosh_chodesh_tamuz,
    rosh_chodesh_av,
    rosh_chodesh_elul,
    shabbat_shekalim,
    shabbat_zachor,
    shabbat_parah,
    shabbat_hachodesh,
    shabbat_hagadol,
    shabbat_shuva,
    shabbat_chazon,
    shabbat_nachamu,
    yom_hashoah,
    yom_hazikaron,
    yom_haatzmaut,
    yom_yerushalayim,
    yom_haaliyah,
    sigd,
};

/// The number of events, one more than the last EventId.
inline constexpr std::size_t event_count = static_cast<std::size_t>(EventId::sigd) + 1;

/// The kind of an event.
enum class EventCategory : std::uint8_t {
    yom_tov,          ///< a festival day on which work is forbidden
    chol_hamoed,      ///< the middle days of Sukkot and Pesach
    erev,             ///< the day before a festival, Purim or Tisha B'Av
    minor,            ///< Chanukah, Purim, Tu B'Shevat and the other minor days
    fast,             ///< the fasts but Yom Kippur (a yom tov)
    rosh_chodesh,     ///< a day of the new month
    special_shabbat,  ///< a Shabbat with a reading of its own
    modern,           ///< the days of the State of Israel and of the Shoah
};

/// The ID, lower-case ASCII with '_' between words: "rosh_hashana_1", "rosh_chodesh_adar_2".
std::string_view event_id_text(EventId id);
/// The event of an ID text; none for any other text.
std::optional<EventId> event_from_id_text(std::string_view text);
/// The name in English transliteration, "Rosh Hashana I", and in Hebrew script (UTF-8),
/// "ראש השנה א׳".
///@{
std::string_view event_name(EventId id);
std::string_view event_hebrew_name(EventId id);
///@}
/// The category; sukkot_2 and pesach_2 are yom tov in the diaspora, chol hamoed in Israel.
EventCategory event_category(EventId id, Schedule schedule);

/// An event on a day.
struct Event {
    DayNumber day = 0;                     ///< the day number of its day
    EventId id = EventId::rosh_hashana_1;  ///< which event

    /// The day as a `std::chrono::sys_days`, from which every date type is built:
    /// `HebrewDate{event.date()}`.
    constexpr std::chrono::sys_days date() const noexcept {
        return sys_day_detail::sys_day_of(day);
    }

    /// Equal when day and event are.
    friend constexpr bool operator==(const Event&, const Event&) = default;
};

/// The events of one day, in the order of EventId, held without allocating.
class DayEvents {
  public:
    /// The most events a day can have (a day has at most four).
    static constexpr std::size_t capacity = 6;

    /// The events, in the order of EventId.
    const EventId* begin() const noexcept { return ids_.data(); }
    /// The end of the events.
    const EventId* end() const noexcept { return ids_.data() + size_; }
    /// How many events the day has.
    std::size_t size() const noexcept { return size_; }
    /// True for a day without events.
    bool empty() const noexcept { return size_ == 0; }
    /// The i-th event, i below size().
    EventId operator[](std::size_t i) const noexcept { return ids_[i]; }
    /// True when the event falls on the day.
    bool contains(EventId id) const noexcept;

    /// Adds an event at the end; an event beyond the capacity is left out.
    void push_back(EventId id) noexcept;

  private:
    std::array<EventId, capacity> ids_{};
    std::size_t size_ = 0;
};

/// The events of a day (a day number; or a `std::chrono::sys_days`, below); empty outside the
/// years above.
DayEvents events_of_day(DayNumber day, Schedule schedule);

/// The events of a Hebrew year (Tishri 1 to Elul 29), of a Gregorian year, and of the days
/// first to last (both included), ordered by day and within a day as events_of_day orders them.
///@{
std::vector<Event> events_of_hebrew_year(std::int32_t year, Schedule schedule);
std::vector<Event> events_of_gregorian_year(std::int32_t year, Schedule schedule);
std::vector<Event> events_in_range(DayNumber first, DayNumber last, Schedule schedule);
///@}

/// The first day after the given one on which the event falls; none when it falls on no later
/// day of the years above.
std::optional<DayNumber> next_occurrence(EventId id, DayNumber after, Schedule schedule);

/// The same queries for days given as `std::chrono::sys_days`, which every date of the library
/// converts to: `events_of_day(GregorianDate{2027y, std::chrono::April, 22d}, Schedule::israel)`.
inline DayEvents events_of_day(std::chrono::sys_days day, Schedule schedule) {
    return events_of_day(sys_day_detail::day_number_of(day), schedule);
}
/// The events of the days first to last, both included.
inline std::vector<Event> events_in_range(std::chrono::sys_days first, std::chrono::sys_days last,
                                          Schedule schedule) {
    return events_in_range(sys_day_detail::day_number_of(first),
                           sys_day_detail::day_number_of(last), schedule);
}
/// The first day after the given one on which the event falls.
inline std::optional<std::chrono::sys_days> next_occurrence(EventId id, std::chrono::sys_days after,
                                                            Schedule schedule) {
    const std::optional<DayNumber> day =
        next_occurrence(id, sys_day_detail::day_number_of(after), schedule);
    if (!day) {
        return std::nullopt;
    }
    return sys_day_detail::sys_day_of(*day);
}

}  // namespace ormalith
