#include <ormalith/calendar.hpp>

using namespace ormalith;

// Worked out while the program is compiled: the Julian 10-05-1582 on which the Gregorian
// calendar began as 10-15-1582, a Friday, day 577736.
constexpr GregorianDate first_gregorian_day{10, 15, 1582};
static_assert(convert<CalendarKind::julian>(first_gregorian_day) == JulianDate{10, 5, 1582});
static_assert(first_gregorian_day.day_number() == 577736 && first_gregorian_day.weekday() == 5);
static_assert(GregorianDate{577736}.month_length() == 31);

// Gregorian 03-14-1995 is Adar-II 12, 5755, and back.
static_assert(convert<CalendarKind::hebrew>(GregorianDate{3, 14, 1995}) ==
              HebrewDate{13, 12, 5755});
static_assert(convert<CalendarKind::gregorian>(HebrewDate{13, 12, 5755}) ==
              GregorianDate{3, 14, 1995});

// February 1900 had 29 days in the Julian calendar only; 5756 had no Adar-II.
static_assert(JulianDate{2, 29, 1900}.ok() && !GregorianDate{2, 29, 1900}.ok());
static_assert(HebrewDate{13, 1, 5755}.ok() && !HebrewDate{13, 1, 5756}.ok());

int main() {}
