// Writes a text corpus for the filter benchmarks to standard output.
//
//   make_corpus dense|prose LINES [crlf] [FIRST_YEAR LAST_YEAR]
//   make_corpus dense|prose --bytes BYTES [crlf] [FIRST_YEAR LAST_YEAR]
//
// dense: one Gregorian date mm-dd-yyyy per line inside a few words ("Born 03-15-1990 in
// Boston"). prose: long lines of words with a date in every fifth line. Lines end in LF, or in
// CR LF with "crlf". The dates are spread evenly over the days of the years given (default
// 1600 to 2400, where libhdate, the peer, is exact). The same arguments give the same corpus.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "calendar/solar.hpp"

namespace {

const char* const words[] = {
    "the",      "record", "of",    "family", "born", "married",  "in",     "Boston",
    "Vilna",    "Lodz",   "and",   "their",  "sons", "daughter", "letter", "from",
    "cemetery", "stone",  "notes", "second", "wife", "moved",    "to",     "New",
    "York",     "parish", "entry", "census", "copy", "archive",  "page",   "with"};
constexpr std::size_t word_count = sizeof(words) / sizeof(words[0]);

void usage() {
    std::fputs("usage: make_corpus dense|prose LINES|--bytes BYTES [crlf] [FIRST_YEAR LAST_YEAR]\n",
               stderr);
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        usage();
    }
    const bool dense = std::strcmp(argv[1], "dense") == 0;
    if (!dense && std::strcmp(argv[1], "prose") != 0) {
        usage();
    }
    int next = 2;
    std::uint64_t lines = UINT64_MAX;
    std::uint64_t bytes = UINT64_MAX;
    if (std::strcmp(argv[next], "--bytes") == 0) {
        if (argc < 4) {
            usage();
        }
        bytes = std::strtoull(argv[next + 1], nullptr, 10);
        next += 2;
    } else {
        lines = std::strtoull(argv[next], nullptr, 10);
        next += 1;
    }
    const char* line_end = "\n";
    if (next < argc && std::strcmp(argv[next], "crlf") == 0) {
        line_end = "\r\n";
        ++next;
    }
    int first_year = 1600;
    int last_year = 2400;
    if (next + 1 < argc) {
        first_year = std::atoi(argv[next]);
        last_year = std::atoi(argv[next + 1]);
    }

    static char buffer[1 << 20];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    std::mt19937_64 random(1997);
    std::uniform_int_distribution<ormalith::DayNumber> days(
        ormalith::day_number_from_gregorian(1, 1, first_year),
        ormalith::day_number_from_gregorian(12, 31, last_year));
    auto word = [&] { return words[random() % word_count]; };

    std::string line;
    std::uint64_t written = 0;
    for (std::uint64_t n = 0; n < lines && written < bytes; ++n) {
        line.clear();
        const bool with_date = dense || n % 5 == 4;
        const std::size_t words_before = dense ? 1 + random() % 2 : 8 + random() % 12;
        const std::size_t words_after = dense ? 1 + random() % 3 : 8 + random() % 12;
        for (std::size_t i = 0; i < words_before; ++i) {
            line += word();
            line += ' ';
        }
        if (with_date) {
            const ormalith::CalendarDate date = ormalith::gregorian_from_day_number(days(random));
            char text[16];
            std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month, date.day, date.year);
            line += text;
        } else {
            line += word();
        }
        for (std::size_t i = 0; i < words_after; ++i) {
            line += ' ';
            line += word();
        }
        line += line_end;
        std::fwrite(line.data(), 1, line.size(), stdout);
        written += line.size();
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
