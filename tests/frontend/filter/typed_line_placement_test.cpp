// The 80-column rule behind a line typed at the terminal, from where its echo left the cursor:
// the limit is 80 columns or a narrower window's width, and the cursor wraps at the window's
// width, not at 80.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "console/output/stdout_printer.hpp"
#include "datetext/program/program_state.hpp"
#include "frontend/filter/filter_line.hpp"
#include "frontend/filter/line_reader.hpp"
#include "frontend/filter/terminal_cursor.hpp"
#include "support/string_streams.hpp"

namespace ormalith {
namespace {

struct PlacementCase {
    const char* what;
    const char* tail;
    std::string typed;
    TerminalCursor cursor;
    std::string written;  // after the echo
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.what;
}

class TypedLinePlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(TypedLinePlacement, PlacesThePiecesFromTheCursor) {
    const PlacementCase& c = GetParam();
    ProgramState state;
    const FilterOptions options = start_filter_options(state, c.tail);
    StringSink sink;
    StdoutPrinter out(sink, true);
    FilterLineCycle cycle(state, options, out);
    InputLine line;
    line.text = c.typed;
    EXPECT_TRUE(cycle.convert_line(line, true, &c.cursor));
    EXPECT_EQ(sink.text(), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Cursors, TypedLinePlacement,
    ::testing::Values(
        PlacementCase{"past 80 in a wide window: the blanks start a row",
                      "/G",
                      "03-14-1995",
                      {96, 100},
                      "\r\n  13-12-5755\r\n"},
        PlacementCase{"the date would pass 80: it starts a row",
                      "/G",
                      "03-14-1995",
                      {71, 80},
                      "  \r\n13-12-5755\r\n"},
        // The blanks fill the row; the cursor wraps at 60, and the date starts the next row.
        PlacementCase{
            "a narrow window's last columns", "/G", "03-14-1995", {58, 60}, "  13-12-5755\r\n"},
        PlacementCase{"the closing parenthesis after the wrap",
                      "/GXP",
                      "03-14-1995",
                      {47, 60},
                      "  (13-12-5755)\r\n"},
        PlacementCase{
            "no date past 80: the line end's own line end", "/G", "x", {85, 100}, "\r\n\r\n"}),
    [](const ::testing::TestParamInfo<PlacementCase>& param_info) {
        std::string name;
        for (const char* p = param_info.param.what; *p != '\0'; ++p) {
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        }
        return name;
    });

}  // namespace
}  // namespace ormalith
