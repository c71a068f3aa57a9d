#include <time.h>

#include <ormalith/date.hpp>

namespace ormalith::date_detail {

DayNumber local_day_number() noexcept {
    const time_t now = time(nullptr);
    struct tm local {};
    if (now == static_cast<time_t>(-1) || localtime_r(&now, &local) == nullptr) {
        return 0;
    }
    // The year of a struct tm is counted from 1900; a clock so far ahead that it leaves 32 bits
    // is outside the range.
    const long long year = 1900LL + local.tm_year;
    if (year < 1 || year > 6'000'000) {
        return 0;
    }
    return day_number_from_gregorian(local.tm_mon + 1, local.tm_mday, static_cast<int>(year));
}

}  // namespace ormalith::date_detail
