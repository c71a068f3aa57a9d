/*
 * Supplies the texts of the weekly portions from one constant table, whose row numbers are the
 * values of Parasha. The free functions look up one text of a single portion and return a view of
 * a string literal, which stays valid for the whole program. The WeeklyPortion methods build on
 * them and return a string of their own, holding both portions' texts when two are read together.
 */
#include <array>
#include <string>

#include <ormalith/weekly_portion.hpp>

#include "holidays/events/named_entry.hpp"

namespace ormalith {
namespace {

using PortionNames = events_detail::NamedEntry;

// In the order of Parasha.
constexpr std::array<PortionNames, parasha_count> names{{
    {"bereshit", "Bereshit", "בראשית"},
    {"noach", "Noach", "נח"},
    {"lech_lecha", "Lech-Lecha", "לך לך"},
    {"vayera", "Vayera", "וירא"},
    {"chayei_sara", "Chayei Sara", "חיי שרה"},
    {"toldot", "Toldot", "תולדות"},
    {"vayetzei", "Vayetzei", "ויצא"},
    {"vayishlach", "Vayishlach", "וישלח"},
    {"vayeshev", "Vayeshev", "וישב"},
    {"miketz", "Miketz", "מקץ"},
    {"vayigash", "Vayigash", "ויגש"},
    {"vayechi", "Vayechi", "ויחי"},
    {"shemot", "Shemot", "שמות"},
    {"vaera", "Vaera", "וארא"},
    {"bo", "Bo", "בא"},
    {"beshalach", "Beshalach", "בשלח"},
    {"yitro", "Yitro", "יתרו"},
    {"mishpatim", "Mishpatim", "משפטים"},
    {"terumah", "Terumah", "תרומה"},
    {"tetzaveh", "Tetzaveh", "תצוה"},
    {"ki_tisa", "Ki Tisa", "כי תשא"},
    {"vayakhel", "Vayakhel", "ויקהל"},
    {"pekudei", "Pekudei", "פקודי"},
    {"vayikra", "Vayikra", "ויקרא"},
    {"tzav", "Tzav", "צו"},
    {"shmini", "Shmini", "שמיני"},
    {"tazria", "Tazria", "תזריע"},
    {"metzora", "Metzora", "מצורע"},
    {"achrei_mot", "Achrei Mot", "אחרי מות"},
    {"kedoshim", "Kedoshim", "קדושים"},
    {"emor", "Emor", "אמור"},
    {"behar", "Behar", "בהר"},
    {"bechukotai", "Bechukotai", "בחוקותי"},
    {"bamidbar", "Bamidbar", "במדבר"},
    {"nasso", "Nasso", "נשא"},
    {"behaalotcha", "Beha'alotcha", "בהעלותך"},
    {"shlach", "Sh'lach", "שלח"},
    {"korach", "Korach", "קרח"},
    {"chukat", "Chukat", "חוקת"},
    {"balak", "Balak", "בלק"},
    {"pinchas", "Pinchas", "פינחס"},
    {"matot", "Matot", "מטות"},
    {"masei", "Masei", "מסעי"},
    {"devarim", "Devarim", "דברים"},
    {"vaetchanan", "Vaetchanan", "ואתחנן"},
    {"eikev", "Eikev", "עקב"},
    {"reeh", "Re'eh", "ראה"},
    {"shoftim", "Shoftim", "שופטים"},
    {"ki_teitzei", "Ki Teitzei", "כי תצא"},
    {"ki_tavo", "Ki Tavo", "כי תבוא"},
    {"nitzavim", "Nitzavim", "נצבים"},
    {"vayeilech", "Vayeilech", "וילך"},
    {"haazinu", "Ha'Azinu", "האזינו"},
    {"vezot_haberakhah", "Vezot Haberakhah", "וזאת הברכה"},
}};

// The enum value is the index, with no bounds check, so p must be one of the table's portions. A
// portion added to Parasha needs its row at the same place here, or the later ones answer with a
// neighbour's texts.
constexpr const PortionNames& names_of(Parasha p) {
    return names[static_cast<std::size_t>(p)];
}

std::string joined_text(std::string_view first, std::string_view separator,
                        std::string_view second) {
    std::string text(first);
    text += separator;
    text += second;
    return text;
}

}  // namespace

std::string_view parasha_id_text(Parasha parasha) {
    return names_of(parasha).id;
}
std::string_view parasha_name(Parasha parasha) {
    return names_of(parasha).name;
}
std::string_view parasha_hebrew_name(Parasha parasha) {
    return names_of(parasha).hebrew;
}

// With matot and masei joined this gives "matot-masei". The explicit std::string in the other arm
// is needed: without it both arms would meet as a string_view, which does not convert implicitly
// to the returned string.
std::string WeeklyPortion::id_text() const {
    return joined ? joined_text(parasha_id_text(first), "-", parasha_id_text(second()))
                  : std::string(parasha_id_text(first));
}

std::string WeeklyPortion::name() const {
    return joined ? joined_text(parasha_name(first), "-", parasha_name(second()))
                  : std::string(parasha_name(first));
}

// The separator is the Hebrew maqaf, not the ASCII hyphen used above. It is more than one byte in
// UTF-8, so the separator of joined_text could not be a single char.
std::string WeeklyPortion::hebrew_name() const {
    return joined ? joined_text(parasha_hebrew_name(first), "־", parasha_hebrew_name(second()))
                  : std::string(parasha_hebrew_name(first));
}

}  // namespace ormalith
