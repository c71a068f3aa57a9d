#include <chrono>

#include <ormalith/calendar.hpp>

using namespace std::chrono;
using namespace ormalith;

// Worked out while the program is compiled: the Julian 1582-10-05 on which the Gregorian
// calendar began as 1582-10-15, a Friday.
constexpr GregorianDate first_gregorian_day{1582, October, day{15}};
static_assert(JulianDate{first_gregorian_day} == JulianDate{1582, October, day{5}});
static_assert(first_gregorian_day.weekday() == Friday && first_gregorian_day.month_length() == 31);
static_assert(GregorianDate{sys_days{year{1582} / October / 15}} == first_gregorian_day);

// Gregorian 1995-03-14 is Adar II 12, 5755, and back.
static_assert(HebrewDate{year{1995} / March / 14} ==
              HebrewDate{5755, HebrewMonth::adar_2, day{12}});
static_assert(GregorianDate{HebrewDate{5755, HebrewMonth::adar_2, day{12}}} ==
              GregorianDate{1995, March, day{14}});

// February 1900 had 29 days in the Julian calendar only; 5756 had no Adar II.
static_assert(JulianDate{1900, February, day{29}}.ok() &&
              !GregorianDate{1900, February, day{29}}.ok());
static_assert(HebrewDate{5755, HebrewMonth::adar_2, day{1}}.ok() &&
              !HebrewDate::checked(5756, HebrewMonth::adar_2, day{1}));

int main() {}
