#include "datetext/number_value.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "calendar/runtime_failure.hpp"

namespace ormalith {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Walks the text, skipping blanks, one character of the number at a time.
class NumberReader {
  public:
    explicit NumberReader(std::string_view text) : text_(text) {}

    char peek() {
        while (position_ < text_.size() && is_blank(text_[position_])) {
            ++position_;
        }
        return position_ < text_.size() ? text_[position_] : '\0';
    }
    void advance() { ++position_; }

  private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// Plain digits, the text of nearly every date, read without copying them: the value, or
// nothing when a fraction, an exponent or more than 18 digits need the full reading.
std::optional<double> plain_number_value(std::string_view text) {
    NumberReader reader(text);
    bool negative = false;
    if (reader.peek() == '+' || reader.peek() == '-') {
        negative = reader.peek() == '-';
        reader.advance();
    }
    std::uint64_t whole = 0;
    int digit_count = 0;
    bool any_digit = false;
    while (is_digit(reader.peek())) {
        whole = whole * 10 + static_cast<std::uint64_t>(reader.peek() - '0');
        if (whole != 0 && ++digit_count > 18) {
            return std::nullopt;
        }
        any_digit = true;
        reader.advance();
    }
    const char next = reader.peek();
    if (next == '.' || next == 'E' || next == 'e' || next == 'D' || next == 'd') {
        return std::nullopt;
    }
    if (!any_digit) {
        return 0.0;
    }
    const auto value = static_cast<double>(whole);
    return negative ? -value : value;
}

// Any number text, with a fraction or an exponent: the digits gathered and read by
// from_chars.
double number_value_in_full(std::string_view text);

// The power of ten of the first significant digit of a number text "ddd.ddde-dd" that has
// one, exponent included. Only its sign matters: the text lies beyond the range of a double
// either way, and the exponent's sign alone does not tell which way ("0.000...1" is tiny).
long long decimal_magnitude(std::string_view number) {
    const std::size_t e = number.find('e');
    const std::string_view digits = number.substr(0, e);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t first = digits.find_first_of("123456789");
    long long magnitude = 0;
    if (first < point) {
        magnitude = static_cast<long long>(point - first) - 1;
    } else if (first != std::string_view::npos) {
        magnitude = -static_cast<long long>(first - point);
    }
    if (e == std::string_view::npos) {
        return magnitude;
    }
    std::string_view exponent = number.substr(e + 1);
    const bool negative = !exponent.empty() && exponent.front() == '-';
    if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) {
        exponent.remove_prefix(1);
    }
    // Far past any double's range: more digits change nothing.
    constexpr long long exponent_cap = 1'000'000'000;
    long long value = 0;
    for (char c : exponent) {
        value = std::min(exponent_cap, value * 10 + (c - '0'));
    }
    return magnitude + (negative ? -value : value);
}

}  // namespace

double number_value(std::string_view text) {
    if (const std::optional<double> value = plain_number_value(text)) {
        return *value;
    }
    return number_value_in_full(text);
}

namespace {

double number_value_in_full(std::string_view text) {
    NumberReader reader(text);
    bool negative = false;
    if (reader.peek() == '+' || reader.peek() == '-') {
        negative = reader.peek() == '-';
        reader.advance();
    }

    // The common case, plain digits, is read directly; anything with a fraction or an
    // exponent goes through from_chars, which rounds exactly and ignores the locale.
    std::string cleaned;
    std::uint64_t whole = 0;
    int digit_count = 0;
    bool any_digit = false;
    while (is_digit(reader.peek())) {
        char c = reader.peek();
        if (digit_count < 18) {
            whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
            if (whole != 0) {
                ++digit_count;
            }
        } else {
            ++digit_count;
        }
        cleaned += c;
        any_digit = true;
        reader.advance();
    }
    bool plain = digit_count <= 18;
    if (reader.peek() == '.') {
        reader.advance();
        cleaned += '.';
        while (is_digit(reader.peek())) {
            cleaned += reader.peek();
            any_digit = true;
            plain = false;
            reader.advance();
        }
    }
    if (!any_digit) {
        return 0.0;
    }
    char marker = reader.peek();
    if (marker == 'E' || marker == 'e' || marker == 'D' || marker == 'd') {
        reader.advance();
        std::string exponent = "e";
        if (reader.peek() == '+' || reader.peek() == '-') {
            exponent += reader.peek();
            reader.advance();
        }
        bool exponent_digits = false;
        while (is_digit(reader.peek())) {
            exponent += reader.peek();
            exponent_digits = true;
            reader.advance();
        }
        if (exponent_digits) {
            cleaned += exponent;
            plain = false;
        }
    }

    double value = 0.0;
    if (plain) {
        value = static_cast<double>(whole);
    } else {
        auto [end, error] = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
        (void)end;
        if (error == std::errc::result_out_of_range) {
            // Too large a magnitude reads as infinity, too small a one as zero.
            value = decimal_magnitude(cleaned) < 0 ? 0.0 : std::numeric_limits<double>::infinity();
        }
    }
    return negative ? -value : value;
}

}  // namespace

std::int32_t whole_number_from(double value) {
    // nearbyint rounds in the default mode, to nearest with halves to even.
    double rounded = std::nearbyint(value);
    if (!(rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::max()))) {
        raise_arithmetic_overflow();
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace ormalith
