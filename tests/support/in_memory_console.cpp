/*
 * Plays a queue of scripted events back as keyboard input, moving a hand-driven clock instead of
 * sleeping. The press, type_ahead and idle calls append to the queue, and read_key consumes it
 * from the front. An empty string means no key yet, while an empty queue throws.
 */
#include "support/in_memory_console.hpp"

namespace ormalith {

void InMemoryConsole::press(std::string_view key) {
    script_.push_back(Event{Event::Kind::pause, "", 0.0});
    script_.push_back(Event{Event::Kind::key, std::string(key), 0.0});
}

void InMemoryConsole::type_ahead(std::string_view key) {
    script_.push_back(Event{Event::Kind::key, std::string(key), 0.0});
}

void InMemoryConsole::idle(double seconds) {
    script_.push_back(Event{Event::Kind::idle, "", seconds});
}

std::string InMemoryConsole::read_key(const ScreenModel& /*screen*/, bool wait) {
    if (script_.empty()) {
        throw ScriptEnded();
    }
    Event& next = script_.front();
    switch (next.kind) {
        case Event::Kind::key: {
            std::string text = std::move(next.text);
            script_.pop_front();
            return text;
        }
        case Event::Kind::pause:
            script_.pop_front();
            if (wait) {
                clock_.advance(poll_interval);
            }
            return "";
        case Event::Kind::idle:
            if (wait) {
                clock_.advance(poll_interval);
                next.seconds -= poll_interval;
                // Repeated subtraction can leave a tiny rounding remainder, which must not cost
                // another read: idle(0.1) ends after two waiting reads.
                if (next.seconds <= 1e-9) {
                    script_.pop_front();
                }
            }
            return "";
    }
    return "";
}

}  // namespace ormalith
