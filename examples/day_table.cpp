// day_table FROM TO: one line for each day from FROM to TO (Gregorian dates YYYY-MM-DD of the
// years 1 to 9999), its fields separated by a tab:
//   1. the Gregorian date, YYYY-MM-DD
//   2. the weekday, 0 (Sunday) to 6 (Saturday)
//   3. the Julian date, YYYY-MM-DD
//   4. the Hebrew date, YYYY-MM-DD, months numbered from Nisan 1 to Adar 12 and Adar II 13 (in
//      a leap year 12 is Adar I)
//   5. the Hebrew date in letters, "Adar-II 12, 5755"
//   6. the Hebrew date in Hebrew script, "כ״ג טבת תשפ״ז"
// Build it against the installed library:
//   g++ -std=c++20 examples/day_table.cpp $(pkg-config --cflags --libs ormalith)

#include <chrono>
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

}  // namespace

int main(int argc, char** argv) {
    const std::optional<GregorianDate> from = argc == 3 ? table_date(argv[1]) : std::nullopt;
    const std::optional<GregorianDate> to = argc == 3 ? table_date(argv[2]) : std::nullopt;
    if (!from || !to) {
        std::fputs("usage: day_table FROM TO (Gregorian dates YYYY-MM-DD of the years 1 to 9999)\n",
                   stderr);
        return 2;
    }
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
