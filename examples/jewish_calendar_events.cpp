#include <chrono>
#include <iostream>
#include <optional>

#include <ormalith/calendar.hpp>

int main() {
    using namespace std::chrono;
    using namespace ormalith;

    // The festival days of 5787 in Israel and in the diaspora.
    for (const Schedule schedule : {Schedule::israel, Schedule::diaspora}) {
        std::cout << (schedule == Schedule::israel ? "Israel" : "Diaspora") << ", 5787:\n";
        for (const Event& event : events_of_hebrew_year(5787, schedule)) {
            if (event_category(event.id, schedule) == EventCategory::yom_tov) {
                std::cout << "  " << GregorianDate{event.date()} << " " << event_name(event.id)
                          << "\n";
            }
        }
    }

    // The portion of a bar mitzvah: that of the week of the thirteenth Hebrew birthday, read on
    // the Shabbat on or after it.
    const HebrewDate birth{GregorianDate{2014y / March / 14d}};
    const std::optional<HebrewDate> thirteenth = birthday(birth, birth.year() + 13);
    if (const std::optional<WeekReading> week =
            thirteenth ? portion_of_week(*thirteenth, Schedule::diaspora) : std::nullopt) {
        // A Shabbat that is a festival day has the festival's reading and no weekly portion.
        std::cout << "Born " << long_date_text(birth) << ", thirteen on "
                  << long_date_text(*thirteenth) << ", reads "
                  << (week->portion ? week->portion->name() : "the festival's reading") << " on "
                  << GregorianDate{week->date()} << "\n";
    }

    // The count of the Omer said on the night of 2027-05-09, which begins the next day.
    if (const std::optional<int> count = omer_day(sys_days{2027y / May / 9d} + days{1})) {
        std::cout << "The night of 2027-05-09 counts day " << *count << " of the Omer\n";
    }

    // The molad of Shevat 5787, as announced.
    if (const std::optional<Molad> m = molad(5787, HebrewMonth::shvat)) {
        std::cout << "Molad of Shevat 5787: " << weekday_name(m->weekday) << " "
                  << GregorianDate{m->date()} << ", " << m->minute << " minutes and " << m->parts
                  << " parts after " << m->hour << ":00\n";
    }
}
