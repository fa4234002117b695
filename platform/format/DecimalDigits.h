#pragma once

#include <string>

namespace fmt {

// A finite double as decimal digits: value = 0.digits x 10^exponent, with no leading or
// trailing zeros in digits; empty digits means zero. Rounding works on these digits, half away
// from zero, the way the classic runtime rounds its own decimal text of the number.
struct DecimalDigits
{
    std::string digits;
    int exponent = 0;
    bool negative = false;

    // The value's first `precision` (1..17) significant digits, correctly rounded.
    static DecimalDigits of(double value, int precision = 15);

    bool isZero() const { return digits.empty(); }
    // Keeps at most `count` significant digits (none when count <= 0 rounds to 0 or 1 unit).
    void roundToDigits(int count);
    // Keeps at most `decimals` digits after the decimal point.
    void roundToDecimals(int decimals) { roundToDigits(exponent + decimals); }
    // The index-th significant digit; '0' outside the digits (leading zeros of a fraction when
    // the index is negative, trailing zeros past the end).
    char digitAt(int index) const;
};

} // namespace fmt
