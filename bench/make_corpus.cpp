// Writes a text corpus for the filter benchmarks to standard output.
//
//   make_corpus KIND LINES [crlf] [hebrew] [FIRST_YEAR LAST_YEAR]
//   make_corpus KIND --bytes BYTES [crlf] [hebrew] [FIRST_YEAR LAST_YEAR]
//
// The kinds of line:
//   dense    one date mm-dd-yyyy inside a few words ("Emigrated 10-14-2211 in Cairo");
//   prose    long lines of words (up to 80 columns and beyond) with a date in every fifth line;
//   records  dense lines of which one in four each has a short date (4-6-1623), a name in
//            UTF-8 in front (Zoë, Łukasz), a tab before the date, or is a field in double
//            quotes with a comma inside;
//   slash    dense lines with the dates written mm/dd/yyyy;
//   long     lines of 81 to 255 characters with one date, so that it goes on the next line;
//   multi    two to four dates a line, a few words apart.
// Every line is one the filter converts: no comma outside double quotes, no "-" or "/" but in
// the dates. Lines end in LF, or in CR LF with "crlf". The dates are spread evenly over the
// days of the Gregorian years given (default 1600 to 2400, where libhdate, the peer, is exact)
// and written in the Gregorian calendar, or with "hebrew" in the Hebrew calendar (Nisan is
// month 1). The same arguments give the same corpus.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include <ormalith/detail/hebrew.hpp>
#include <ormalith/detail/solar.hpp>

namespace {

const char* const words[] = {
    "the",      "record", "of",    "family", "born", "married",  "in",     "Boston",
    "Vilna",    "Lodz",   "and",   "their",  "sons", "daughter", "letter", "from",
    "cemetery", "stone",  "notes", "second", "wife", "moved",    "to",     "New",
    "York",     "parish", "entry", "census", "copy", "archive",  "page",   "with"};
constexpr std::size_t word_count = sizeof(words) / sizeof(words[0]);

// Names with letters beyond ASCII, two or three bytes each in UTF-8.
const char* const names[] = {"Zoë",    "Łukasz", "José",   "Müller", "Søren",
                             "Dvořák", "Öztürk", "Zdeňka", "Ágnes",  "Straße"};
constexpr std::size_t name_count = sizeof(names) / sizeof(names[0]);

enum class Kind { dense, prose, records, slash, long_lines, multi };

void usage() {
    std::fputs(
        "usage: make_corpus dense|prose|records|slash|long|multi LINES|--bytes BYTES [crlf]"
        " [hebrew] [FIRST_YEAR LAST_YEAR]\n",
        stderr);
    std::exit(2);
}

bool parse_kind(std::string_view name, Kind& kind) {
    const struct {
        std::string_view name;
        Kind kind;
    } kinds[] = {{"dense", Kind::dense}, {"prose", Kind::prose},     {"records", Kind::records},
                 {"slash", Kind::slash}, {"long", Kind::long_lines}, {"multi", Kind::multi}};
    for (const auto& k : kinds) {
        if (k.name == name) {
            kind = k.kind;
            return true;
        }
    }
    return false;
}

class LineMaker {
  public:
    LineMaker(bool hebrew, int first_year, int last_year)
        : hebrew_(hebrew),
          random_(1997),
          days_(ormalith::day_number_from_gregorian(1, 1, first_year),
                ormalith::day_number_from_gregorian(12, 31, last_year)) {}

    std::uint64_t below(std::uint64_t n) { return random_() % n; }
    const char* word() { return words[below(word_count)]; }

    void words_into(std::string& line, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            if (!line.empty() && line.back() != ' ' && line.back() != '"') {
                line += ' ';
            }
            line += word();
        }
    }

    // A date of the corpus's calendar; short drops the leading zeros of month and day.
    void date_into(std::string& line, char separator, bool short_form) {
        const ormalith::DayNumber day = days_(random_);
        const ormalith::CalendarDate date = hebrew_ ? ormalith::hebrew_from_day_number(day)
                                                    : ormalith::gregorian_from_day_number(day);
        char text[24];
        std::snprintf(text, sizeof text, short_form ? "%d%c%d%c%04d" : "%02d%c%02d%c%04d",
                      date.month, separator, date.day, separator, date.year);
        line += text;
    }

  private:
    bool hebrew_;
    std::mt19937_64 random_;
    std::uniform_int_distribution<ormalith::DayNumber> days_;
};

void make_line(Kind kind, std::uint64_t n, LineMaker& make, std::string& line) {
    line.clear();
    switch (kind) {
        case Kind::dense:
        case Kind::slash: {
            make.words_into(line, 1 + make.below(2));
            line += ' ';
            make.date_into(line, kind == Kind::slash ? '/' : '-', false);
            make.words_into(line, 1 + make.below(3));
            return;
        }
        case Kind::prose: {
            make.words_into(line, 8 + make.below(12));
            line += ' ';
            if (n % 5 == 4) {
                make.date_into(line, '-', false);
            } else {
                line += make.word();
            }
            make.words_into(line, 8 + make.below(12));
            return;
        }
        case Kind::records: {
            // Each feature in one line of four, independently of the others.
            const bool short_date = make.below(4) == 0;
            const bool name = make.below(4) == 0;
            const bool tab = make.below(4) == 0;
            const bool quoted = make.below(4) == 0;
            if (quoted) {
                line += '"';
            }
            if (name) {
                line += names[make.below(name_count)];
            }
            make.words_into(line, 1 + make.below(2));
            line += tab ? '\t' : ' ';
            make.date_into(line, '-', short_date);
            make.words_into(line, 1 + make.below(3));
            if (quoted) {
                line += ", ";
                line += make.word();
                line += '"';
            }
            return;
        }
        case Kind::long_lines: {
            // 81 to 255 characters, the date among the words.
            const std::size_t length = 81 + make.below(255 - 81 + 1);
            const std::size_t date_at = make.below(length - 24);
            while (line.size() < date_at) {
                make.words_into(line, 1);
            }
            line += ' ';
            make.date_into(line, '-', false);
            while (line.size() < length) {
                make.words_into(line, 1);
            }
            line.resize(length);
            if (line.back() == ' ') {
                line.back() = 'x';
            }
            return;
        }
        case Kind::multi: {
            const std::size_t dates = 2 + make.below(3);
            for (std::size_t i = 0; i < dates; ++i) {
                make.words_into(line, 1 + make.below(2));
                line += ' ';
                make.date_into(line, '-', false);
            }
            make.words_into(line, make.below(2));
            return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        usage();
    }
    Kind kind;
    if (!parse_kind(argv[1], kind)) {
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
    bool hebrew = false;
    if (next < argc && std::strcmp(argv[next], "hebrew") == 0) {
        hebrew = true;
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
    LineMaker make(hebrew, first_year, last_year);
    std::string line;
    std::uint64_t written = 0;
    for (std::uint64_t n = 0; n < lines && written < bytes; ++n) {
        make_line(kind, n, make, line);
        line += line_end;
        std::fwrite(line.data(), 1, line.size(), stdout);
        written += line.size();
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
