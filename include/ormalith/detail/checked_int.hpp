#pragma once

// Beneath the documented interface of the library (docs/library.md): the checked 32-bit arithmetic
// of the calendars. Installed because the interface's inline code or the program needs it; it may
// change in any release.

#include <concepts>
#include <cstdint>

#include <ormalith/detail/floor_arithmetic.hpp>
#include <ormalith/runtime_failure.hpp>

namespace ormalith {

// A signed 32-bit quantity of the calendar arithmetic. Every operation is checked: a result
// that does not fit 32 bits is the run-time failure "arithmetic overflow" instead of undefined
// behaviour, so the arithmetic reads like the rules it implements and still cannot go wrong
// silently.
class CheckedInt {
  public:
    constexpr CheckedInt(std::int32_t value) noexcept
        : value_(value) {}  // NOLINT: implicit on purpose

    constexpr std::int32_t value() const noexcept { return value_; }

    friend constexpr CheckedInt operator+(CheckedInt a, CheckedInt b) {
        std::int32_t result = 0;
        if (__builtin_add_overflow(a.value_, b.value_, &result)) {
            raise_arithmetic_overflow();
        }
        return result;
    }
    friend constexpr CheckedInt operator-(CheckedInt a, CheckedInt b) {
        std::int32_t result = 0;
        if (__builtin_sub_overflow(a.value_, b.value_, &result)) {
            raise_arithmetic_overflow();
        }
        return result;
    }
    friend constexpr CheckedInt operator*(CheckedInt a, CheckedInt b) {
        std::int32_t result = 0;
        if (__builtin_mul_overflow(a.value_, b.value_, &result)) {
            raise_arithmetic_overflow();
        }
        return result;
    }
    constexpr CheckedInt& operator+=(CheckedInt other) { return *this = *this + other; }
    constexpr CheckedInt& operator-=(CheckedInt other) { return *this = *this - other; }

    friend constexpr bool operator==(CheckedInt a, CheckedInt b) = default;
    friend constexpr auto operator<=>(CheckedInt a, CheckedInt b) = default;

  private:
    std::int32_t value_;
};

// The floor division of floor_arithmetic.hpp on checked quantities (and only on them: a plain
// integer goes to the functions there); the divisor is positive.
template <std::same_as<CheckedInt> Checked>
constexpr std::int32_t modulo(Checked a, std::int32_t b) {
    return modulo(a.value(), b);
}

template <std::same_as<CheckedInt> Checked>
constexpr std::int32_t whole_quotient(Checked a, std::int32_t b) {
    return whole_quotient(a.value(), b);
}

}  // namespace ormalith
