/*
 * Gives the texts and the category of an event from its EventId. The numeric order of EventId
 * carries both jobs: it is the row index into the table of names, and it forms the ranges that
 * event_category tests. A new event therefore needs its row at the position of its enumerator, and
 * a position inside the range of its category. The returned views point to static data and stay
 * valid for the whole run.
 */
#include <array>

#include <ormalith/events.hpp>

#include "holidays/events/named_entry.hpp"

namespace ormalith {
namespace {

using EventNames = events_detail::NamedEntry;

// In the order of EventId.
constexpr std::array<EventNames, event_count> names{{
    {"rosh_hashana_1", "Rosh Hashana I", "ראש השנה א׳"},
    {"rosh_hashana_2", "Rosh Hashana II", "ראש השנה ב׳"},
    {"yom_kippur", "Yom Kippur", "יום כיפור"},
    {"sukkot_1", "Sukkot I", "סוכות א׳"},
    {"sukkot_2", "Sukkot II", "סוכות ב׳"},
    {"sukkot_3", "Sukkot III", "סוכות ג׳"},
    {"sukkot_4", "Sukkot IV", "סוכות ד׳"},
    {"sukkot_5", "Sukkot V", "סוכות ה׳"},
    {"sukkot_6", "Sukkot VI", "סוכות ו׳"},
    {"sukkot_7", "Sukkot VII (Hoshana Raba)", "סוכות ז׳ (הושענא רבה)"},
    {"shmini_atzeret", "Shmini Atzeret", "שמיני עצרת"},
    {"simchat_torah", "Simchat Torah", "שמחת תורה"},
    {"pesach_1", "Pesach I", "פסח א׳"},
    {"pesach_2", "Pesach II", "פסח ב׳"},
    {"pesach_3", "Pesach III", "פסח ג׳"},
    {"pesach_4", "Pesach IV", "פסח ד׳"},
    {"pesach_5", "Pesach V", "פסח ה׳"},
    {"pesach_6", "Pesach VI", "פסח ו׳"},
    {"pesach_7", "Pesach VII", "פסח ז׳"},
    {"pesach_8", "Pesach VIII", "פסח ח׳"},
    {"shavuot_1", "Shavuot I", "שבועות א׳"},
    {"shavuot_2", "Shavuot II", "שבועות ב׳"},
    {"erev_rosh_hashana", "Erev Rosh Hashana", "ערב ראש השנה"},
    {"erev_yom_kippur", "Erev Yom Kippur", "ערב יום כיפור"},
    {"erev_sukkot", "Erev Sukkot", "ערב סוכות"},
    {"erev_pesach", "Erev Pesach", "ערב פסח"},
    {"erev_shavuot", "Erev Shavuot", "ערב שבועות"},
    {"erev_purim", "Erev Purim", "ערב פורים"},
    {"erev_tisha_bav", "Erev Tisha B'Av", "ערב תשעה באב"},
    {"chanukah_1", "Chanukah I", "חנוכה א׳"},
    {"chanukah_2", "Chanukah II", "חנוכה ב׳"},
    {"chanukah_3", "Chanukah III", "חנוכה ג׳"},
    {"chanukah_4", "Chanukah IV", "חנוכה ד׳"},
    {"chanukah_5", "Chanukah V", "חנוכה ה׳"},
    {"chanukah_6", "Chanukah VI", "חנוכה ו׳"},
    {"chanukah_7", "Chanukah VII", "חנוכה ז׳"},
    {"chanukah_8", "Chanukah VIII", "חנוכה ח׳"},
    {"tu_bishvat", "Tu BiShvat", "ט״ו בשבט"},
    {"purim", "Purim", "פורים"},
    {"shushan_purim", "Shushan Purim", "שושן פורים"},
    {"purim_katan", "Purim Katan", "פורים קטן"},
    {"pesach_sheni", "Pesach Sheni", "פסח שני"},
    {"lag_baomer", "Lag BaOmer", "ל״ג בעומר"},
    {"tu_bav", "Tu B'Av", "ט״ו באב"},
    {"rosh_hashana_labehemot", "Rosh Hashana LaBehemot", "ראש השנה לבהמות"},
    {"leil_selichot", "Leil Selichot", "ליל סליחות"},
    {"tzom_gedaliah", "Tzom Gedaliah", "צום גדליה"},
    {"asara_btevet", "Asara B'Tevet", "עשרה בטבת"},
    {"taanit_esther", "Ta'anit Esther", "תענית אסתר"},
    {"taanit_bechorot", "Ta'anit Bechorot", "תענית בכורות"},
    {"tzom_tammuz", "Tzom Tammuz", "צום תמוז"},
    {"tisha_bav", "Tisha B'Av", "תשעה באב"},
    {"rosh_chodesh_cheshvan", "Rosh Chodesh Cheshvan", "ראש חודש חשון"},
    {"rosh_chodesh_kislev", "Rosh Chodesh Kislev", "ראש חודש כסלו"},
    {"rosh_chodesh_tevet", "Rosh Chodesh Tevet", "ראש חודש טבת"},
    {"rosh_chodesh_shvat", "Rosh Chodesh Shvat", "ראש חודש שבט"},
    {"rosh_chodesh_adar", "Rosh Chodesh Adar", "ראש חודש אדר"},
    {"rosh_chodesh_adar_1", "Rosh Chodesh Adar I", "ראש חודש אדר א׳"},
    {"rosh_chodesh_adar_2", "Rosh Chodesh Adar II", "ראש חודש אדר ב׳"},
    {"rosh_chodesh_nisan", "Rosh Chodesh Nisan", "ראש חודש ניסן"},
    {"rosh_chodesh_iyyar", "Rosh Chodesh Iyyar", "ראש חודש אייר"},
    {"rosh_chodesh_sivan", "Rosh Chodesh Sivan", "ראש חודש סיון"},
    {"rosh_chodesh_tamuz", "Rosh Chodesh Tamuz", "ראש חודש תמוז"},
    {"rosh_chodesh_av", "Rosh Chodesh Av", "ראש חודש אב"},
    {"rosh_chodesh_elul", "Rosh Chodesh Elul", "ראש חודש אלול"},
    {"shabbat_shekalim", "Shabbat Shekalim", "שבת שקלים"},
    {"shabbat_zachor", "Shabbat Zachor", "שבת זכור"},
    {"shabbat_parah", "Shabbat Parah", "שבת פרה"},
    {"shabbat_hachodesh", "Shabbat HaChodesh", "שבת החודש"},
    {"shabbat_hagadol", "Shabbat HaGadol", "שבת הגדול"},
    {"shabbat_shuva", "Shabbat Shuva", "שבת שובה"},
    {"shabbat_chazon", "Shabbat Chazon", "שבת חזון"},
    {"shabbat_nachamu", "Shabbat Nachamu", "שבת נחמו"},
    {"yom_hashoah", "Yom HaShoah", "יום השואה"},
    {"yom_hazikaron", "Yom HaZikaron", "יום הזיכרון"},
    {"yom_haatzmaut", "Yom HaAtzma'ut", "יום העצמאות"},
    {"yom_yerushalayim", "Yom Yerushalayim", "יום ירושלים"},
    {"yom_haaliyah", "Yom HaAliyah", "יום העלייה"},
    {"sigd", "Sigd", "סיגד"},
}};

// The id is not checked, so its value must be below event_count. A surplus row in the table does
// not compile, but a missing one does: the rows behind the gap then answer for the id before their
// own, and the last entry has no texts.
constexpr const EventNames& names_of(EventId id) {
    return names[static_cast<std::size_t>(id)];
}

// Both ends are included. The order is that of the enumerators, not of the calendar: erev_pesach
// ranks after pesach_8.
constexpr bool in(EventId id, EventId first, EventId last) {
    return id >= first && id <= last;
}

}  // namespace

std::string_view event_id_text(EventId id) {
    return names_of(id).id;
}
std::string_view event_name(EventId id) {
    return names_of(id).name;
}
std::string_view event_hebrew_name(EventId id) {
    return names_of(id).hebrew;
}

// The row index of the match is the id, the reverse of event_id_text. The comparison is exact,
// case included: "purim" is found, "Purim" is not, since display names are not searched.
std::optional<EventId> event_from_id_text(std::string_view text) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].id == text) {
            return static_cast<EventId>(i);
        }
    }
    return std::nullopt;
}

// The tests run from narrow to wide, and their order matters: the festival days are taken out
// first, so that the ranges for the intermediate days can span whole weeks. For sukkot_2 under
// Schedule::israel the first range ends at sukkot_1, so the id falls through to chol_hamoed; under
// the other schedule it is yom_tov.
EventCategory event_category(EventId id, Schedule schedule) {
    using enum EventId;
    // The second days of Sukkot and Pesach are festival days only where two are kept.
    const EventId last_first_days = schedule == Schedule::israel ? sukkot_1 : sukkot_2;
    const EventId last_pesach_first_days = schedule == Schedule::israel ? pesach_1 : pesach_2;
    // The ranges run across neighbouring festivals: the first takes in Yom Kippur, the second goes
    // from Shmini Atzeret over Simchat Torah into Pesach, the third from the seventh day of Pesach
    // through Shavuot. pesach_8 and shavuot_2 give yom_tov under either schedule.
    if (in(id, rosh_hashana_1, last_first_days) || in(id, shmini_atzeret, last_pesach_first_days) ||
        in(id, pesach_7, shavuot_2)) {
        return EventCategory::yom_tov;
    }
    if (in(id, sukkot_1, sukkot_7) || in(id, pesach_1, pesach_6)) {
        return EventCategory::chol_hamoed;
    }
    // Takes in the evenings before Purim and Tisha B'Av too, not only those before festivals.
    if (in(id, erev_rosh_hashana, erev_tisha_bav)) {
        return EventCategory::erev;
    }
    if (in(id, chanukah_1, leil_selichot)) {
        return EventCategory::minor;
    }
    // Yom Kippur does not get here, as the first test has already made it yom_tov.
    if (in(id, tzom_gedaliah, tisha_bav)) {
        return EventCategory::fast;
    }
    if (in(id, rosh_chodesh_cheshvan, rosh_chodesh_elul)) {
        return EventCategory::rosh_chodesh;
    }
    if (in(id, shabbat_shekalim, shabbat_nachamu)) {
        return EventCategory::special_shabbat;
    }
    // What remains is yom_hashoah to sigd. An enumerator added outside the ranges above would land
    // here as well, without any error.
    return EventCategory::modern;
}

}  // namespace ormalith
