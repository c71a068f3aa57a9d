/*
 * Plays a scripted keyboard against a clock that moves only when it is told to. The script is a
 * queue of keys, pauses and idle times, and read_key works on its front event. Polls that may wait
 * advance the clock by one poll interval, so time passes for the calculator without real delay.
 */
#include "console/in_memory_console.hpp"

namespace ormalith {

namespace {

constexpr double seconds_per_day = 86400.0;

bool is_leap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int month, int year) {
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && is_leap(year) ? 29 : lengths[month - 1];
}

void next_day(LocalTime& time) {
    if (++time.day > days_in_month(time.month, time.year)) {
        time.day = 1;
        if (++time.month > 12) {
            time.month = 1;
            ++time.year;
        }
    }
}

}  // namespace

void SteppingClock::advance(double seconds) {
    double since_midnight = time_.seconds_since_midnight + seconds;
    // Each whole day taken off moves the date on, so 86399 seconds plus 2 becomes second 1 of the
    // next day.
    while (since_midnight >= seconds_per_day) {
        since_midnight -= seconds_per_day;
        next_day(time_);
    }
    time_.seconds_since_midnight = since_midnight;
    const int whole = static_cast<int>(since_midnight);  // never negative: truncation floors
    time_.hour = whole / 3600;
    time_.minute = whole / 60 % 60;
    time_.second = whole % 60;
}

void InMemoryConsole::press(std::string_view key) {
    // The pause gives one empty read before the key, so a single drain_keyboard ends there and the
    // key survives it, unlike a key from type_ahead.
    script_.push_back(Event{Event::pause, "", 0.0});
    script_.push_back(Event{Event::key, std::string(key), 0.0});
}

void InMemoryConsole::type_ahead(std::string_view key) {
    script_.push_back(Event{Event::key, std::string(key), 0.0});
}

void InMemoryConsole::idle(double seconds) {
    script_.push_back(Event{Event::idle, "", seconds});
}

std::string InMemoryConsole::read_key(const ScreenModel& /*screen*/, bool wait) {
    if (script_.empty()) {
        throw ScriptEnded();
    }
    Event& next = script_.front();
    switch (next.kind) {
        case Event::key: {
            std::string text = std::move(next.text);
            script_.pop_front();
            return text;
        }
        case Event::pause:
            script_.pop_front();
            if (wait) {
                clock_.advance(poll_interval);
            }
            return "";
        case Event::idle:
            // A poll without a wait leaves the idle time as it is, so draining the keyboard uses
            // none of it.
            if (wait) {
                clock_.advance(poll_interval);
                next.seconds -= poll_interval;
                // The tolerance absorbs the rounding left by repeated subtraction, which could
                // otherwise cost one more poll.
                if (next.seconds <= 1e-9) {
                    script_.pop_front();
                }
            }
            return "";
    }
    return "";
}

}  // namespace ormalith
