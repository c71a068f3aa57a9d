#include <chrono>
#include <iostream>
#include <optional>

#include <ormalith/calendar.hpp>

int main() {
    using namespace std::chrono;
    using namespace ormalith;

    // The Hebrew date and the weekday of a Gregorian date.
    const HebrewDate hebrew{year{2027} / January / 2};
    std::cout << "2027-01-02 is " << weekday_name(hebrew.weekday()) << ", "
              << long_date_text(hebrew) << ", " << hebrew_script_text(hebrew) << "\n";

    // 30 days later, and a Hebrew year later.
    std::cout << "30 days later: " << long_date_text(hebrew + days{30}) << "\n";
    std::cout << "A year later: " << long_date_text(add_years(hebrew, 1)) << "\n";

    // The yahrzeit of a death on Kislev 30, 5785: in 5787 a date, in 5785 none.
    const HebrewDate death{5785, HebrewMonth::kislev, day{30}};
    if (const std::optional<HebrewDate> date = yahrzeit(death, 5787)) {
        std::cout << "Yahrzeit in 5787: " << long_date_text(*date) << ", "
                  << long_date_text(GregorianDate{*date}) << "\n";
    }
    std::cout << "Yahrzeit in 5785: " << (yahrzeit(death, 5785) ? "a date" : "none") << "\n";

    // To std::chrono::sys_days and back.
    const sys_days day = hebrew;
    std::cout << "Days since 1970-01-01: " << day.time_since_epoch().count() << ", back "
              << long_date_text(HebrewDate{day}) << "\n";
}
