#pragma once

/// \file
/// The weekly portion of the Torah read on each Shabbat.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <ormalith/calendar_date.hpp>
#include <ormalith/detail/sys_day_number.hpp>
#include <ormalith/schedule.hpp>

namespace ormalith {

/// The 54 portions of the Torah, in the order in which they are read from Bereshit after
/// Simchat Torah to Ha'Azinu in the autumn of the following year. Vezot HaBerakhah is read on
/// Simchat Torah and is never a Shabbat's portion.
enum class Parasha : std::uint8_t {
    bereshit,
    noach,
    lech_lecha,
    vayera,
    chayei_sara,
    toldot,
    vayetzei,
    vayishlach,
    vayeshev,
    miketz,
    vayigash,
    vayechi,
    shemot,
    vaera,
    bo,
    beshalach,
    yitro,
    mishpatim,
    terumah,
    tetzaveh,
    ki_tisa,
    vayakhel,
    pekudei,
    vayikra,
    tzav,
    shmini,
    tazria,
    metzora,
    achrei_mot,
    kedoshim,
    emor,
    behar,
    bechukotai,
    bamidbar,
    nasso,
    behaalotcha,
    shlach,
    korach,
    chukat,
    balak,
    pinchas,
    matot,
    masei,
    devarim,
    vaetchanan,
    eikev,
    reeh,
    shoftim,
    ki_teitzei,
    ki_tavo,
    nitzavim,
    vayeilech,
    haazinu,
    vezot_haberakhah,
};

/// The number of portions, 54.
inline constexpr std::int32_t parasha_count =
    static_cast<std::int32_t>(Parasha::vezot_haberakhah) + 1;

/// "bereshit", "lech_lecha", "vezot_haberakhah".
std::string_view parasha_id_text(Parasha parasha);
/// "Lech-Lecha" and "לך לך" (UTF-8).
///@{
std::string_view parasha_name(Parasha parasha);
std::string_view parasha_hebrew_name(Parasha parasha);
///@}

/// The reading of one Shabbat: one portion, or two read together (the first and the one after
/// it: Vayakhel-Pekudei, Tazria-Metzora, Achrei Mot-Kedoshim, Behar-Bechukotai, Chukat-Balak,
/// Matot-Masei, Nitzavim-Vayeilech), as the year's number of free Shabbatot requires.
struct WeeklyPortion {
    Parasha first = Parasha::bereshit;  ///< the portion, or the first of the two
    bool joined = false;                ///< read with the portion after it

    /// The portion after first when joined, else first itself.
    constexpr Parasha second() const {
        return joined ? static_cast<Parasha>(static_cast<std::uint8_t>(first) + 1) : first;
    }
    /// The ID: "vayakhel" or, joined, the two IDs with '-' between: "vayakhel-pekudei".
    std::string id_text() const;
    /// "Vayakhel-Pekudei" and "ויקהל־פקודי" (the Hebrew joined by a maqaf).
    ///@{
    std::string name() const;
    std::string hebrew_name() const;
    ///@}

    /// Equal when the portion and its joining are.
    friend constexpr bool operator==(const WeeklyPortion&, const WeeklyPortion&) = default;
};

/// The portion read on the day, a Shabbat; none on any other weekday, on a Shabbat that is a
/// festival day or a day of Chol HaMoed of the schedule (Rosh Hashana, Yom Kippur, Sukkot,
/// Shemini Atzeret, Pesach, Shavuot), and outside the Hebrew years 3761 to 13760.
std::optional<WeeklyPortion> weekly_portion(DayNumber day, Schedule schedule);

/// The same for a day given as a `std::chrono::sys_days`, which every date converts to.
inline std::optional<WeeklyPortion> weekly_portion(std::chrono::sys_days day, Schedule schedule) {
    return weekly_portion(sys_day_detail::day_number_of(day), schedule);
}

/// The reading of a week: its Shabbat and what is read on it.
struct WeekReading {
    DayNumber shabbat = 0;  ///< the day number of the week's Shabbat
    /// The Shabbat's portion; none when the Shabbat is a festival day or a day of Chol HaMoed,
    /// which reads the festival's own portion instead.
    std::optional<WeeklyPortion> portion;

    /// The Shabbat as a `std::chrono::sys_days`, from which every date type is built.
    constexpr std::chrono::sys_days date() const noexcept {
        return sys_day_detail::sys_day_of(shabbat);
    }

    /// Equal when the Shabbat and its reading are.
    friend constexpr bool operator==(const WeekReading&, const WeekReading&) = default;
};

/// The reading of the week of a day: the Shabbat on or after it (the day itself when it is a
/// Shabbat) and that Shabbat's weekly_portion. A bar mitzvah reads the portion of the week of
/// his thirteenth Hebrew birthday: `portion_of_week(*birthday(birth, birth.year() + 13),
/// Schedule::diaspora)`. None for a day, or a Shabbat, outside the Hebrew years 3761 to 13760.
std::optional<WeekReading> portion_of_week(DayNumber day, Schedule schedule);

/// The same for a day given as a `std::chrono::sys_days`, which every date converts to.
inline std::optional<WeekReading> portion_of_week(std::chrono::sys_days day, Schedule schedule) {
    return portion_of_week(sys_day_detail::day_number_of(day), schedule);
}

}  // namespace ormalith
