#include <ormalith/detail/number_value.hpp>

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include <ormalith/runtime_failure.hpp>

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
// strtod.
double number_value_in_full(std::string_view text);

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
    // exponent goes through strtod, which rounds exactly.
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
        // strtod reads "." as the decimal point: the program takes only its character set
        // from the locale, never the number format.
        errno = 0;
        value = std::strtod(cleaned.c_str(), nullptr);
        if (errno == ERANGE && value < 1.0) {
            value = 0.0;  // too small a magnitude reads as zero, too large an infinity
        }
    }
    return negative ? -value : value;
}

}  // namespace

std::optional<std::int32_t> whole_number_if_fits(double value) {
    // Only values near the 32-bit range are rounded; NaN fails both comparisons. The rounding
    // is done by hand, exactly, so that the program needs no maths library.
    if (!(value > -2147483649.0 && value < 2147483648.0)) {
        return std::nullopt;
    }
    std::int64_t whole = static_cast<std::int64_t>(value);   // toward zero, exact here
    const double rest = value - static_cast<double>(whole);  // exact: |rest| < 1
    if (rest > 0.5 || (rest == 0.5 && whole % 2 != 0)) {
        ++whole;
    } else if (rest < -0.5 || (rest == -0.5 && whole % 2 != 0)) {
        --whole;
    }
    if (whole < std::numeric_limits<std::int32_t>::min() ||
        whole > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(whole);
}

std::int32_t whole_number_from(double value) {
    const std::optional<std::int32_t> whole = whole_number_if_fits(value);
    if (!whole) {
        raise_arithmetic_overflow();
    }
    return *whole;
}

}  // namespace ormalith
