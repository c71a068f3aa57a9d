// parse_date_text reads the plain form mm-dd-yyyy directly; it must read every text exactly as
// the general reading does, plain or nearly plain.

#include <gtest/gtest.h>

#include <string>

#include <ormalith/detail/parse_date_text.hpp>

namespace ormalith {
namespace {

TEST(ParseDateTextShortcut, ReadsEveryPlainAndNearlyPlainTextAsTheGeneralReading) {
    // Each year is four characters long, but the last three are not four digits, so a check of
    // length alone would take them for plain years.
    const char* const years[] = {"0000", "0001", "1990", "5755", "9999", "12 4", "-199", "19.0"};
    // Some tails touch the year directly: "5" after "1990" makes "19905", which must not be cut to
    // four digits.
    const char* const tails[] = {"", " ", " in Boston", "x", "5", "-3", "/3", "\t1", "e2"};
    int failures = 0;
    for (int month = 0; month <= 99; ++month) {
        for (int day = 0; day <= 99; ++day) {
            for (const char* year : years) {
                for (const char* tail : tails) {
                    for (char separator : {'-', '/'}) {
                        std::string text;
                        text += static_cast<char>('0' + month / 10);
                        text += static_cast<char>('0' + month % 10);
                        text += separator;
                        text += static_cast<char>('0' + day / 10);
                        text += static_cast<char>('0' + day % 10);
                        text += separator;
                        text += year;
                        text += tail;
                        // Reading with both flags also covers texts whose separator is not the one
                        // asked for.
                        for (bool slash : {false, true}) {
                            const CalendarDate expected = parse_date_text_in_full(text, slash);
                            // The count goes up only on a mismatch, and at most nine are reported,
                            // since the loops make 2,880,000 comparisons.
                            if (!(parse_date_text(text, slash) == expected) && ++failures < 10) {
                                ADD_FAILURE() << '"' << text << "\" slash " << slash;
                            }
                        }
                    }
                }
            }
        }
    }
    // This final check states the full number of mismatches, including those not printed.
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(parse_date_text("03-15-1990 in Boston", false), (CalendarDate{3, 15, 1990}));
    EXPECT_EQ(parse_date_text("12/31/9999", true), (CalendarDate{12, 31, 9999}));
}

}  // namespace
}  // namespace ormalith
