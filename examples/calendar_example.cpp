#include <iostream>
#include <string>

#include <ormalith/calendar.hpp>

using namespace ormalith;

int main() {
    // A Gregorian date to its Hebrew date and back, through the day number.
    const GregorianDate date{3, 14, 1995};
    const HebrewDate hebrew = convert<CalendarKind::hebrew>(date);
    std::cout << numeric_date_text(date) << " is " << long_date_text(hebrew)
              << weekday_suffix(hebrew.day_number()) << "\n";
    std::cout << long_date_text(hebrew) << " is "
              << numeric_date_text(convert<CalendarKind::gregorian>(hebrew)) << "\n";

    // The yahrzeit of Cheshvan 30, 5756 in 5758, a year whose Cheshvan has 29 days.
    const GregorianDate yahrzeit{yahrzeit_day_number(HebrewDate{8, 30, 5756}, 5758)};
    std::cout << "The yahrzeit of 08-30-5756 in 5758 is " << long_date_text(yahrzeit) << "\n";

    // A text that names no day of the calendar reads as a date that is not ok().
    for (const char* text : {"02-28-1997", "02-30-1997"}) {
        const GregorianDate entered = date_from_text<CalendarKind::gregorian>(text);
        std::cout << text << (entered.ok() ? " is a Gregorian date" : " is no Gregorian date")
                  << "\n";
    }

    // A day number beyond 32 bits is the one failure, an exception.
    try {
        std::cout << GregorianDate{12, 31, 2147483647}.day_number() << "\n";
    } catch (const RuntimeFailure& failure) {
        std::cout << "12-31-2147483647: failure " << failure.number() << ", " << failure.what()
                  << "\n";
    }

    // The holidays of 1997 as `ormalith /1997` lists them.
    std::cout << "\n";
    for (const std::string& line : gregorian_year_list_lines(1997, LabelForm::column)) {
        std::cout << line << "\n";
    }
}
