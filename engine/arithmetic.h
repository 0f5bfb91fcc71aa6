// The arithmetic rules shared by every computation and every number the program writes.
#pragma once

// Fast math lets the compiler reorder, contract and approximate, and every result digit depends on
// the exact double arithmetic of the published rules: such a build must not compile.
#ifdef __FAST_MATH__
#error "the engine needs exact IEEE double arithmetic: build without -ffast-math or -Ofast"
#endif

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ortivo {

// Rounds half to even to a whole number (the default rounding mode of the FPU).
double RoundHalfEven(double value);

// Rounds half to even to the given number of decimals: scale by 10^decimals, round, scale back.
double RoundToDecimals(double value, int decimals);

// NumberText(RoundToDecimals(value, decimals), decimalSeparator), written from the rounded whole
// number of the last decimal's unit: the double nearest n / 10^decimals prints in 15 significant
// digits as that decimal itself.
std::string RoundedNumberText(double value, int decimals, char decimalSeparator);

// Truncation toward zero and rounding toward minus infinity.
double Trunc(double value);
double Floor(double value);

// Whole division rounding toward minus infinity, so that the remainder takes the divisor's sign:
// the day of an instant before 1970 is the one before, not 1970's.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor);

// Conversion of a double to a signed 16-bit integer, rounding half to even. A value that does not
// fit (or is not a number) gives no value instead of wrapping.
std::optional<std::int16_t> ToInt16(double value);

// The leading number of a text, with a period as decimal point: an optional sign, digits, an
// optional fraction and an optional exponent. An empty text or one without a leading number gives
// 0.
double Val(std::string_view text);

// The shortest decimal form of a value: up to 15 significant digits, no trailing zeros, no
// separator for whole numbers, a zero before the separator below 1, a hyphen-minus for negative
// values.
std::string NumberText(double value, char decimalSeparator);

// A whole number from 0 to 99 with a leading zero below 10: "07", "42" (hours, minutes, days).
std::string TwoDigits(int value);

// The decimal separator a face hands on, from the separator its locale gives (UTF-8 text): that
// one character when it is a single ASCII character, else a period (the Arabic «٫» among others),
// so that no number text ever holds a piece of a character.
char DecimalSeparatorOfText(std::string_view separator);

}  // namespace ortivo
