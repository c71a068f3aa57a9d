// The calculator on the in-memory console: random keys, key presses typed ahead, pauses long
// and short, and a clock that starts shortly before midnight, so that the title wait, Alt+C
// and the log's time stamps all meet the change of day.
//
// Input: the first byte chooses the day, the second how many seconds before midnight the run
// starts; each further byte is one event of the script (a key pressed once the calculator
// looks for one, a key already waiting, or a pause).
//
// Checked: the calculator only ever ends by quitting or by running out of keys; no failure
// and no other exception escapes. The log holds whole lines only, each ended by CR LF, after
// its header. Nothing is ever shown on the screen's first row, which a 24-row terminal leaves
// out.
#include <string>
#include <string_view>

#include <ormalith/runtime_failure.hpp>

#include "calculator/calculator.hpp"
#include "console/output/byte_sink.hpp"
#include "console/output/stdout_printer.hpp"
#include "console/screen/console.hpp"
#include "console/screen/key.hpp"
#include "datetext/program/program_state.hpp"
#include "fuzz_input.hpp"
#include "support/in_memory_console.hpp"
#include "support/string_streams.hpp"

namespace {

using namespace ormalith;

// The keys a user can send, the unknown key among them.
constexpr Key keys[] = {
    Key::character('0'),
    Key::character('1'),
    Key::character('2'),
    Key::character('3'),
    Key::character('4'),
    Key::character('5'),
    Key::character('6'),
    Key::character('7'),
    Key::character('8'),
    Key::character('9'),
    Key::character('-'),
    Key::character('x'),
    key::enter,
    key::backspace,
    key::up_arrow,
    key::down_arrow,
    key::f8,
    key::f10,
    key::alt_c,
    key::alt_m,
    key::alt_1,
    key::alt_2,
    key::alt_0,
    key::unknown,
    key::escape,
};
constexpr std::size_t key_count = sizeof keys / sizeof keys[0];

constexpr LocalTime days[] = {
    {1999, 12, 31, 0, 0, 0, 0.0}, {2000, 2, 28, 0, 0, 0, 0.0}, {2024, 2, 29, 0, 0, 0, 0.0},
    {1995, 3, 14, 0, 0, 0, 0.0},  {2023, 9, 15, 0, 0, 0, 0.0},
};

// The screen must stay off row 1 at every key read.
class CheckingConsole : public InMemoryConsole {
  public:
    using InMemoryConsole::InMemoryConsole;
    Key read_key(const ScreenModel& screen, bool wait) override {
        ORMALITH_FUZZ_CHECK(screen.row_text(1).find_first_not_of(' ') == std::string::npos);
        return InMemoryConsole::read_key(screen, wait);
    }
};

class LogSink : public ByteSink {
  public:
    explicit LogSink(std::string& text) : text_(text) {}
    void write(std::string_view bytes) override { text_ += bytes; }
    void flush() override {}

  private:
    std::string& text_;
};

void check_whole_lines(const std::string& log) {
    if (log.empty()) {
        return;  // the title screen was not over yet
    }
    ORMALITH_FUZZ_CHECK(log.rfind("Log activated ", 0) == 0);
    ORMALITH_FUZZ_CHECK(log.size() >= 2 && log.compare(log.size() - 2, 2, "\r\n") == 0);
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i] == '\r') {
            ORMALITH_FUZZ_CHECK(i + 1 < log.size() && log[i + 1] == '\n');
        } else if (log[i] == '\n') {
            ORMALITH_FUZZ_CHECK(i > 0 && log[i - 1] == '\r');
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    LocalTime start = days[data[0] % (sizeof days / sizeof days[0])];
    start.seconds_since_midnight = 86400.0 - 0.25 * (1 + data[1]);
    const int whole = static_cast<int>(start.seconds_since_midnight);
    start.hour = whole / 3600;
    start.minute = whole / 60 % 60;
    start.second = whole % 60;

    CheckingConsole console_back_end(start);
    for (std::size_t i = 2; i < size; ++i) {
        const std::uint8_t event = data[i];
        if (event < 0xC0) {
            console_back_end.press(keys[event % key_count]);
        } else if (event < 0xE0) {
            console_back_end.type_ahead(keys[event % key_count]);
        } else {
            console_back_end.idle(0.5 * (event - 0xDF));  // up to 16 s
        }
    }

    ProgramState state;
    Console console(console_back_end);
    std::string log;
    StringSink out_sink;
    StdoutPrinter out(out_sink, true);
    bool ended_properly = false;
    try {
        ORMALITH_FUZZ_CHECK(run_calculator_session(
                                state, console,
                                [&log](std::string_view first_line) {
                                    auto sink = std::make_unique<LogSink>(log);
                                    sink->write(first_line);
                                    return sink;
                                },
                                out) == 0);
        ended_properly = true;
    } catch (const ScriptEnded&) {
        ended_properly = true;
    } catch (const RuntimeFailure& failure) {
        std::fprintf(stderr, "failure %d: %s\n", failure.number(), failure.what());
    } catch (...) {
    }
    ORMALITH_FUZZ_CHECK(ended_properly);
    check_whole_lines(log);
    return 0;
}
