// day_table [--israel] FROM TO: one line for each day from FROM to TO (Gregorian dates
// YYYY-MM-DD of the years 1 to 9999), its fields separated by a tab:
//   1. the Gregorian date, YYYY-MM-DD
//   2. the weekday, 0 (Sunday) to 6 (Saturday)
//   3. the Julian date, YYYY-MM-DD
//   4. the Hebrew date, YYYY-MM-DD, months numbered from Nisan 1 to Adar 12 and Adar II 13 (in
//      a leap year 12 is Adar I)
//   5. the Hebrew date in letters, "Adar-II 12, 5755"
//   6. the Hebrew date in Hebrew script, "כ״ג טבת תשפ״ז"
//   7. on a Shabbat that has one, the ID of the weekly portion ("vayakhel-pekudei"), else empty
//   8. the IDs of the day's events, separated by ",", in the order of ormalith::EventId
//      ("erev_pesach,taanit_bechorot"), else empty
//   9. the day of the Omer, 1 to 49, else empty
//  10. on day 1 of each Hebrew month, that month's molad on the civil clock as "W H M P": the
//      weekday (0 for Sunday to 6), the hour (0 to 23), the minutes and the parts; else empty
// Fields 7 and 8 follow the diaspora's schedule, or with --israel Israel's.
// Build it against the installed library:
//   g++ -std=c++20 examples/day_table.cpp $(pkg-config --cflags --libs ormalith)

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include <ormalith/calendar.hpp>

namespace {

using ormalith::GregorianDate;

// A Gregorian date of the years 1 to 9999 from its ISO text.
std::optional<GregorianDate> table_date(std::string_view text) {
    const std::optional<GregorianDate> date =
        ormalith::date_from_iso_text<ormalith::CalendarKind::gregorian>(text);
    if (!date || date->year() < 1 || date->year() > 9999) {
        return std::nullopt;
    }
    return date;
}

// The fields 7 to 10 of a day, each with the tab before it; the day itself is asked of the
// queries, the Hebrew date only for its month's molad.
void append_event_fields(std::string& line, std::chrono::sys_days day,
                         const ormalith::HebrewDate& hebrew, ormalith::Schedule schedule) {
    line += '\t';
    if (const std::optional<ormalith::WeeklyPortion> portion =
            ormalith::weekly_portion(day, schedule)) {
        line += portion->id_text();
    }
    line += '\t';
    std::string_view separator;
    for (const ormalith::EventId id : ormalith::events_of_day(day, schedule)) {
        line += separator;
        line += ormalith::event_id_text(id);
        separator = ",";
    }
    line += '\t';
    if (const std::optional<std::int32_t> omer = ormalith::omer_day(day)) {
        line += std::to_string(*omer);
    }
    line += '\t';
    if (hebrew.day() == std::chrono::day{1}) {
        if (const std::optional<ormalith::Molad> molad =
                ormalith::molad(hebrew.year(), hebrew.month())) {
            line += std::to_string(molad->weekday.c_encoding()) + ' ' +
                    std::to_string(molad->hour) + ' ' + std::to_string(molad->minute) + ' ' +
                    std::to_string(molad->parts);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool israel = argc > 1 && std::string_view(argv[1]) == "--israel";
    const int first = israel ? 2 : 1;
    const bool two_dates = argc == first + 2;
    const std::optional<GregorianDate> from = two_dates ? table_date(argv[first]) : std::nullopt;
    const std::optional<GregorianDate> to = two_dates ? table_date(argv[first + 1]) : std::nullopt;
    if (!from || !to) {
        std::fputs(
            "usage: day_table [--israel] FROM TO (Gregorian dates YYYY-MM-DD of the years 1 to "
            "9999)\n",
            stderr);
        return 2;
    }
    const ormalith::Schedule schedule =
        israel ? ormalith::Schedule::israel : ormalith::Schedule::diaspora;
    std::string lines;
    const std::chrono::sys_days last = *to;
    for (std::chrono::sys_days day = *from; day <= last; day += std::chrono::days{1}) {
        const GregorianDate gregorian{day};
        const ormalith::JulianDate julian{day};
        const ormalith::HebrewDate hebrew{day};
        lines += ormalith::iso_date_text(gregorian);
        lines += '\t';
        lines += static_cast<char>('0' + gregorian.weekday().c_encoding());
        lines += '\t';
        lines += ormalith::iso_date_text(julian);
        lines += '\t';
        lines += ormalith::iso_date_text(hebrew);
        lines += '\t';
        lines += ormalith::long_date_text(hebrew);
        lines += '\t';
        lines += ormalith::hebrew_script_text(hebrew);
        append_event_fields(lines, day, hebrew, schedule);
        lines += '\n';
        if (lines.size() >= 1 << 16) {
            if (std::fwrite(lines.data(), 1, lines.size(), stdout) != lines.size()) {
                return 1;
            }
            lines.clear();
        }
    }
    if (std::fwrite(lines.data(), 1, lines.size(), stdout) != lines.size() ||
        std::fflush(stdout) != 0) {
        return 1;
    }
    return 0;
}
