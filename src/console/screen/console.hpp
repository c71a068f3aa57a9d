#pragma once

#include <string>
#include <string_view>

#include "console/screen/key.hpp"
#include "console/screen/screen_model.hpp"
#include "console/system/clock.hpp"

namespace ormalith {

// What shows the screen and delivers the keys: the terminal, or a script in tests.
class ConsoleBackEnd {
  public:
    virtual ~ConsoleBackEnd() = default;
    // Brings the screen up to date and returns the next key, or key::none when no key is
    // waiting. With wait, it may first wait a short while (up to about 50 ms) for a key, so
    // that a loop polling the keyboard does not spin.
    virtual Key read_key(const ScreenModel& screen, bool wait) = 0;
    virtual void beep() = 0;
    virtual const Clock& clock() const = 0;
    // Gives the screen and keyboard back to whoever had them before (the terminal's own
    // screen); nothing for a back end without a terminal.
    virtual void release() {}
};

// The console operations of the calculator: the screen model, the keyboard, the beep and
// the clock.
class Console {
  public:
    explicit Console(ConsoleBackEnd& back_end) : back_end_(back_end) {}

    void clear_screen() { screen_.clear_screen(); }
    void set_colour(int foreground, int background) { screen_.set_colour(foreground, background); }
    void locate(int row, int column) { screen_.locate(row, column); }
    void print(std::string_view text) { screen_.print(text); }
    void print_line(std::string_view text) { screen_.print_line(text); }
    // Locate, then print without or with a line end.
    void print_at(int row, int column, std::string_view text) {
        screen_.locate(row, column);
        screen_.print(text);
    }
    void print_line_at(int row, int column, std::string_view text) {
        screen_.locate(row, column);
        screen_.print_line(text);
    }

    // key::none when no key came within the short wait. Once the user asked to leave
    // (key::leave), every read is key::leave: whatever state the calculator is in gives way in
    // turn, until it quits.
    Key read_key() { return read(true); }
    // Reads keys until none is waiting, and forgets them; a request to leave stays.
    void drain_keyboard() {
        while (!leaving_ && !read(false).empty()) {
        }
    }
    void beep() { back_end_.beep(); }
    void release() { back_end_.release(); }

    double seconds_since_midnight() const { return now().seconds_since_midnight; }
    std::string system_date() const { return system_date_text(now()); }
    // One reading of the clock, for whatever shows date and time together.
    LocalTime now() const { return back_end_.clock().now(); }

    const ScreenModel& screen() const { return screen_; }

  private:
    Key read(bool wait) {
        if (!leaving_) {
            const Key key = back_end_.read_key(screen_, wait);
            if (key != key::leave) {
                return key;
            }
            leaving_ = true;
        }
        return key::leave;
    }

    ConsoleBackEnd& back_end_;
    ScreenModel screen_;
    bool leaving_ = false;
};

}  // namespace ormalith
