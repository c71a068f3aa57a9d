#pragma once

#include <cstdint>

namespace ormalith {

// Quotient and remainder toward minus infinity on 64 bits, for the fast conversions: every
// quantity they form from 32-bit dates fits 64 bits, so none of it needs checking.
constexpr std::int64_t floor_quotient(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b < 0) ? q - 1 : q;
}

constexpr std::int64_t floor_remainder(std::int64_t a, std::int64_t b) {
    const std::int64_t r = a % b;
    return r < 0 ? r + b : r;
}

}  // namespace ormalith
