/*
 * Splits a double into a sign, its significant decimal digits and an exponent, then rounds or
 * reads those digits without going back to binary. The value is 0.DIGITS times ten to the
 * exponent: 1200 is "12" with exponent 4, 0.05 is "5" with exponent -1. Trailing zeros are
 * stripped after each change, and zero has no digits, exponent 0 and no minus sign.
 */
#include "DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fmt {

namespace {

void stripTrailingZeros(DecimalDigits &d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    // Clears the sign too, so a small negative value rounded away does not become "-0".
    if (d.digits.empty()) {
        d.exponent = 0;
        d.negative = false;
    }
}

} // namespace

DecimalDigits DecimalDigits::of(double value, int precision)
{
    DecimalDigits d;
    d.negative = std::signbit(value);
    // NaN and infinities come back without digits, just like zero.
    if (value == 0 || !std::isfinite(value)) {
        d.negative = false;
        return d;
    }
    precision = std::clamp(precision, 1, 17);
    // A whole number of up to 15 digits (weights, counts) is its own exact decimal text.
    if (const double whole = std::fabs(value); whole < 1e15 && whole == std::trunc(whole)) {
        char buffer[24];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(whole));
        const int count = static_cast<int>(end - buffer);
        if (error == std::errc() && count <= precision) {
            d.digits.assign(buffer, end);
            d.exponent = count;
            stripTrailingZeros(d);
            return d;
        }
    }
    // "%.*e" is locale-independent for the digits and exponent we read, and glibc rounds it
    // correctly from the exact binary value.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
    const char *p = buffer;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            d.digits.push_back(*p);
    }
    // %e puts one digit before the point, hence the + 1: 1234.5 prints as 1.2345e+03 and gets
    // exponent 4.
    d.exponent = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
    stripTrailingZeros(d);
    return d;
}

// Rounds half away from zero, as the sign is kept apart. With count 0 a leading 5 or more carries
// into a new digit: 7 becomes 10.
void DecimalDigits::roundToDigits(int count)
{
    if (digits.empty() || count >= static_cast<int>(digits.size()))
        return;
    if (count < 0) {
        digits.clear();
        stripTrailingZeros(*this);
        return;
    }
    const bool up = digits[static_cast<size_t>(count)] >= '5';
    digits.resize(static_cast<size_t>(count));
    if (up) {
        int i = count - 1;
        for (; i >= 0; --i) {
            if (digits[static_cast<size_t>(i)] == '9') {
                digits[static_cast<size_t>(i)] = '0';
            } else {
                ++digits[static_cast<size_t>(i)];
                break;
            }
        }
        // The carry ran through every digit: 9.96 cut to two goes from "99" to "00", then "100"
        // with exponent 2, stripped to "1".
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++exponent;
        }
    }
    stripTrailingZeros(*this);
}

// Positions outside the stored digits read as zero, which stands in for the stripped ones.
char DecimalDigits::digitAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(digits.size()))
        return '0';
    return digits[static_cast<size_t>(index)];
}

} // namespace fmt
