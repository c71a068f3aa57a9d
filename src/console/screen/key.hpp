#pragma once

#include <cstdint>

namespace ormalith {

// One key the calculator reads: an ordinary key is its character (a digit, "-", a letter or any
// other character); the keys without a character of their own go by their names.
class Key {
  public:
    enum class Name : std::uint8_t {
        none,  // no key came
        character,
        enter,
        escape,
        backspace,
        up_arrow,
        down_arrow,
        f8,
        f10,
        alt_c,
        alt_m,
        alt_1,
        alt_2,
        alt_0,
        // A key that has no meaning here: a function key the calculator does not use, Alt with
        // another key, an escape sequence that names no key.
        unknown,
        // No key: the user asked to leave where the calculator's own keys do not reach (Esc on
        // the request to enlarge the terminal). The calculator quits as Esc in its menu does.
        leave,
    };

    constexpr Key() = default;
    constexpr explicit Key(Name name) : name_(name) {}
    static constexpr Key character(char32_t code) {
        Key key(Name::character);
        key.code_ = code;
        return key;
    }

    constexpr Name name() const { return name_; }
    // No key came.
    constexpr bool empty() const { return name_ == Name::none; }
    // The character of an ordinary key (a code point); 0 for the others.
    constexpr char32_t code() const { return code_; }
    constexpr bool is(char32_t character) const {
        return name_ == Name::character && code_ == character;
    }
    constexpr bool is_digit() const {
        return name_ == Name::character && code_ >= U'0' && code_ <= U'9';
    }

    friend constexpr bool operator==(Key, Key) = default;

  private:
    Name name_ = Name::none;
    char32_t code_ = 0;
};

namespace key {

inline constexpr Key none{};
inline constexpr Key enter{Key::Name::enter};
inline constexpr Key escape{Key::Name::escape};
inline constexpr Key backspace{Key::Name::backspace};
inline constexpr Key up_arrow{Key::Name::up_arrow};
inline constexpr Key down_arrow{Key::Name::down_arrow};
inline constexpr Key f8{Key::Name::f8};
inline constexpr Key f10{Key::Name::f10};
inline constexpr Key alt_c{Key::Name::alt_c};
inline constexpr Key alt_m{Key::Name::alt_m};
inline constexpr Key alt_1{Key::Name::alt_1};
inline constexpr Key alt_2{Key::Name::alt_2};
inline constexpr Key alt_0{Key::Name::alt_0};
inline constexpr Key unknown{Key::Name::unknown};
inline constexpr Key leave{Key::Name::leave};

}  // namespace key

}  // namespace ormalith
