#pragma once

#include <string_view>

namespace ormalith::events_detail {

// The three texts of an event or a portion: its ID, its transliterated and its Hebrew name.
struct NamedEntry {
    std::string_view id;
    std::string_view name;
    std::string_view hebrew;
};

}  // namespace ormalith::events_detail
