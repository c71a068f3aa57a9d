/*
 * Plays a test's script back to the program: press, type_ahead and idle append events to one
 * queue, and read_key takes them from the front. Reads that wait and find no key advance the
 * stepping clock.
 */
#include "support/in_memory_console.hpp"

namespace ormalith {

void InMemoryConsole::press(ScriptedKey key) {
    script_.push_back(Event{Event::Kind::pause, key::none, 0.0});
    script_.push_back(Event{Event::Kind::key, key, 0.0});
}

void InMemoryConsole::type_ahead(ScriptedKey key) {
    script_.push_back(Event{Event::Kind::key, key, 0.0});
}

void InMemoryConsole::idle(double seconds) {
    script_.push_back(Event{Event::Kind::idle, key::none, seconds});
}

Key InMemoryConsole::read_key(const ScreenModel& /*screen*/, bool wait) {
    if (script_.empty()) {
        throw ScriptEnded();
    }
    Event& next = script_.front();
    switch (next.kind) {
        case Event::Kind::key: {
            const Key key = next.key;
            script_.pop_front();
            return key;
        }
        case Event::Kind::pause:
            script_.pop_front();
            if (wait) {
                clock_.advance(poll_interval);
            }
            return key::none;
        // Unlike a pause, an idle event stays queued on a read that does not wait, so draining the
        // keyboard uses up none of it.
        case Event::Kind::idle:
            if (wait) {
                clock_.advance(poll_interval);
                next.seconds -= poll_interval;
                // Repeated subtraction of 0.05 can leave a tiny remainder; without the tolerance
                // that would cost one extra poll.
                if (next.seconds <= 1e-9) {
                    script_.pop_front();
                }
            }
            return key::none;
    }
    return key::none;
}

}  // namespace ormalith
