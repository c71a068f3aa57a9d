/*
 * Checks the two steps from a command line to an activity: making the command tail, then choosing
 * by it. The first test hands argument arrays to command_tail_from_arguments and compares the
 * text. The second sends typed text through command_tail_from_text into dispatch_activity, so a
 * failure there can come from either step.
 */
#include <gtest/gtest.h>

#include <string>

#include "frontend/command_tail.hpp"
#include "frontend/dispatch.hpp"

namespace ormalith {
namespace {

TEST(CommandTail, JoinsArgumentsFoldsCaseAndKeepsTrailingBlanks) {
    struct Case {
        std::vector<std::string> arguments;
        const char* tail;
    };
    // Arguments are joined by one space, and the tail stops at a carriage return. An empty last
    // argument still brings its joining space, so "/help" and "" give "/HELP ", which the dispatch
    // table below sends to the date filter instead of the help screen.
    const Case cases[] = {
        {{}, ""},
        {{"/1492", "j"}, "/1492 J"},
        {{"/1492 j"}, "/1492 J"},
        {{"   /c"}, "/C"},
        {{"/c "}, "/C "},
        {{"   "}, ""},
        {{"\t/c"}, "\t/C"},  // only spaces count as leading blanks
        {{"/g\rrest"}, "/G"},
        {{"/help", ""}, "/HELP "},
        {{"/äbc"}, "/äBC"},  // only a to z are folded
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv = {"ormalith"};
        // Taken by reference: argv keeps pointers into these strings, and a copy made for each
        // turn would leave them dangling.
        for (const std::string& a : c.arguments) {
            argv.push_back(a.c_str());
        }
        EXPECT_EQ(command_tail_from_arguments(static_cast<int>(argv.size()), argv.data()), c.tail);
    }
}

TEST(Dispatch, TestsTheCommandTailInItsFixedOrder) {
    struct Case {
        const char* typed;  // as typed after the program name
        Activity activity;
    };
    // "/c" has to match whole, while "/m" and "/y" match by their first letter. "/help" alone is
    // the help screen; with anything after it, even a blank, it falls to the date filter like
    // other words in H. A year may have a fraction, so "/0.4" gives a list where "/0" does not,
    // and a J after the number, with or without a blank, makes it Julian.
    const Case cases[] = {
        {"", Activity::todays_hebrew_date},
        {"    ", Activity::todays_hebrew_date},
        {"/c", Activity::calculator},
        {"/C", Activity::calculator},
        {"   /c", Activity::calculator},
        {"/c ", Activity::help_screen},
        {"/cx", Activity::help_screen},
        {"/c x", Activity::help_screen},
        {"/m", Activity::coming_months_list},
        {"/mx", Activity::coming_months_list},
        {"/MONTHS", Activity::coming_months_list},
        {"/y", Activity::current_year_list},
        {"/year", Activity::current_year_list},
        {"/y1990", Activity::current_year_list},
        {"/help", Activity::help_screen},
        {"/HELP", Activity::help_screen},
        {"/help ", Activity::date_filter},
        {"/helpme", Activity::date_filter},
        {"/hx", Activity::date_filter},
        {"/h", Activity::date_filter},
        {"/hs", Activity::date_filter},
        {"/g", Activity::date_filter},
        {"/gs", Activity::date_filter},
        {"/gsp", Activity::date_filter},
        {"/gxp", Activity::date_filter},
        {"/j", Activity::date_filter},
        {"/j1492", Activity::date_filter},
        {"/1492", Activity::gregorian_year_list},
        {"/1492x", Activity::gregorian_year_list},
        {"/ 1492", Activity::gregorian_year_list},
        {"/1492j", Activity::julian_year_list},
        {"/1492 J", Activity::julian_year_list},
        {"/0.4", Activity::gregorian_year_list},
        {"/1997alt", Activity::gregorian_year_list},
        {"/7000go", Activity::gregorian_year_list},
        {"/99999999999", Activity::gregorian_year_list},
        {"/1492-1", Activity::help_screen},
        {"/1492-", Activity::help_screen},
        {"/-5", Activity::help_screen},
        {"/0", Activity::help_screen},
        {"/X1492", Activity::help_screen},
        {"/", Activity::help_screen},
        {"?", Activity::help_screen},
        {"help", Activity::help_screen},
        {"1492", Activity::help_screen},
        {"\t/c", Activity::help_screen},
    };
    for (const Case& c : cases) {
        // The quotes around the typed text make trailing blanks visible in a failure.
        EXPECT_EQ(dispatch_activity(command_tail_from_text(c.typed)), c.activity)
            << '"' << c.typed << '"';
    }
}

}  // namespace
}  // namespace ormalith
