#pragma once

#include <cstdint>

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

// The remainder a MOD b, from 0 to b - 1, for a positive divisor b.
constexpr std::int32_t modulo(CheckedInt a, std::int32_t b) noexcept {
    std::int32_t r = a.value() % b;
    return r < 0 ? r + b : r;
}

// The quotient of a by a positive divisor b, taken toward minus infinity, so that
// whole_quotient(-7, 2) is -4 and the leap-day counts also hold before the year 1.
constexpr std::int32_t whole_quotient(CheckedInt a, std::int32_t b) noexcept {
    std::int32_t q = a.value() / b;
    return (a.value() % b < 0) ? q - 1 : q;
}

}  // namespace ormalith
