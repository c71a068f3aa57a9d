#include <ormalith/hebrew_script.hpp>

#include <array>
#include <cstddef>

#include <ormalith/detail/hebrew.hpp>

#include "datetext/hebrew_numeral_appending.hpp"

namespace ormalith {
namespace {

// The names by the month's number less 1, then Adar I, month 12's name in a leap year.
constexpr std::array<std::string_view, 14> month_names = {"ניסן", "אייר", "סיון",   "תמוז",  "אב",
                                                          "אלול", "תשרי", "חשון",   "כסלו",  "טבת",
                                                          "שבט",  "אדר",  "אדר ב׳", "אדר א׳"};
constexpr std::size_t adar_1_name = 13;

// A name as read: the geresh of Adar I and II may be left out, or be an apostrophe.
bool same_name(std::string_view read, std::string_view name) {
    constexpr std::string_view geresh = "׳";
    if (name.size() > geresh.size() && name.substr(name.size() - geresh.size()) == geresh) {
        const std::string_view bare = name.substr(0, name.size() - geresh.size());
        return read == name || read == bare ||
               (read.size() == bare.size() + 1 && read.substr(0, bare.size()) == bare &&
                read.back() == '\'');
    }
    return read == name;
}

// The month number of a name that stands in a year of this kind; 0 for none.
std::int32_t month_of_name(std::string_view name, bool leap_year) {
    for (std::size_t i = 0; i < month_names.size(); ++i) {
        if (same_name(name, month_names[i])) {
            const bool adar_kind_mismatch =
                (i == 11 && leap_year) || ((i == 12 || i == adar_1_name) && !leap_year);
            if (adar_kind_mismatch) {
                return 0;
            }
            return i == adar_1_name ? 12 : static_cast<std::int32_t>(i + 1);
        }
    }
    return 0;
}

}  // namespace

std::string_view hebrew_script_month_name(std::int32_t month, std::int32_t year) {
    if (month < 1 || month > 13) {
        return "";
    }
    if (month == 12 && is_hebrew_leap_year(year)) {
        return month_names[adar_1_name];
    }
    return month_names[static_cast<std::size_t>(month - 1)];
}

std::string hebrew_script_text(const HebrewDate& date, HebrewYearForm form) {
    const CalendarDate& parts = date.calendar_date();
    std::string text;
    text.reserve(40);  // room for the longest date, so that it is built in one allocation
    append_hebrew_numeral(text, parts.day);
    text += ' ';
    text += hebrew_script_month_name(parts.month, parts.year);
    text += ' ';
    append_hebrew_year(text, parts.year, form);
    return text;
}

std::optional<HebrewDate> hebrew_date_from_script(std::string_view text) {
    // The day, the month's name (two words for Adar I and II) and the year, between blanks.
    std::array<std::string_view, 4> words;
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        std::size_t end = text.find(' ', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (count == words.size()) {
            return std::nullopt;
        }
        words[count++] = text.substr(at, end - at);
        at = end;
    }
    if (count < 3) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> day = hebrew_numeral_value(words[0]);
    const std::optional<std::int32_t> year = hebrew_year_from_text(words[count - 1]);
    if (!day || !year || *day > 30) {
        return std::nullopt;
    }
    const std::string_view name =
        count == 3 ? words[1]
                   : std::string_view(words[1].data(),
                                      static_cast<std::size_t>(words[2].data() - words[1].data()) +
                                          words[2].size());
    // Two words of a name stand with one blank between them.
    if (count == 4 && name.size() != words[1].size() + 1 + words[2].size()) {
        return std::nullopt;
    }
    const std::int32_t month = month_of_name(name, is_hebrew_leap_year(*year));
    if (month == 0) {
        return std::nullopt;
    }
    const HebrewDate date{CalendarDate{month, *day, *year}};
    if (!date.ok()) {
        return std::nullopt;
    }
    return date;
}

}  // namespace ormalith
