#include <ormalith/detail/number_text.hpp>

namespace ormalith {

std::string embedded_number_text(std::int64_t value) {
    std::string text(1, value < 0 ? '-' : ' ');
    // The magnitude through the unsigned type, so that the smallest value cannot overflow.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    text += std::to_string(magnitude);
    return text;
}

std::string printed_number_text(std::int64_t value) {
    return embedded_number_text(value) + " ";
}

}  // namespace ormalith
