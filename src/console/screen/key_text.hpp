#pragma once

#include <string_view>

namespace ormalith::key {

// The key texts the calculator reads: an ordinary key is its one character; an extended key
// is code 0 followed by its scan code.
inline constexpr std::string_view enter{"\r", 1};
inline constexpr std::string_view escape{"\x1b", 1};
inline constexpr std::string_view backspace{"\b", 1};
inline constexpr std::string_view up_arrow{"\0\x48", 2};    // scan code 72
inline constexpr std::string_view down_arrow{"\0\x50", 2};  // 80
inline constexpr std::string_view f8{"\0\x42", 2};          // 66
inline constexpr std::string_view f10{"\0\x44", 2};         // 68
inline constexpr std::string_view alt_c{"\0\x2e", 2};       // 46
inline constexpr std::string_view alt_m{"\0\x32", 2};       // 50
inline constexpr std::string_view alt_1{"\0\x78", 2};       // 120
inline constexpr std::string_view alt_2{"\0\x79", 2};       // 121
inline constexpr std::string_view alt_0{"\0\x81", 2};       // 129
// A key that has no key text of its own (a function key the calculator does not use).
inline constexpr std::string_view unknown{"\0\0", 2};
// No key: the user asked to leave where the calculator's own keys do not reach (Esc on the
// request to enlarge the terminal). The calculator quits as Esc in its menu does.
inline constexpr std::string_view leave{"\0\xff", 2};

}  // namespace ormalith::key
