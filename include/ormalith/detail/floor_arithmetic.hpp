#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace ormalith {

// The remainder a MOD b, from 0 to b - 1, for a positive divisor b.
template <std::signed_integral Int>
constexpr Int modulo(Int a, std::type_identity_t<Int> b) {
    const Int r = a % b;
    return r < 0 ? r + b : r;
}

// The quotient of a by a positive divisor b, taken toward minus infinity, so that
// whole_quotient(-7, 2) is -4 and the leap-day counts also hold before the year 1.
template <std::signed_integral Int>
constexpr Int whole_quotient(Int a, std::type_identity_t<Int> b) {
    const Int q = a / b;
    return (a % b < 0) ? q - 1 : q;
}

// A position in a table, from a count the code has already made non-negative.
constexpr std::size_t table_index(std::int64_t position) noexcept {
    return static_cast<std::size_t>(position);
}

static_assert(whole_quotient(-7, 2) == -4 && modulo(-7, 2) == 1);
static_assert(whole_quotient(std::int64_t{-1}, 146097) == -1 && modulo(std::int64_t{-1}, 7) == 6);

}  // namespace ormalith
