#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qc {

// Counts never overflow: sums, differences and products clamp to the 64-bit range.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b);
std::int64_t saturatingSub(std::int64_t a, std::int64_t b);
std::int64_t saturatingMul(std::int64_t a, std::int64_t b);

// Whole-number conversions of doubles, clamped to the 64-bit range (NaN gives 0).
std::int64_t roundHalfAwayFromZero(double x);
std::int64_t ceilToInt(double x);
std::int64_t truncToInt(double x);

// The characters with Unicode's White_Space property, and the byte-order mark
// that pasted text sometimes starts with.
bool isUnicodeWhiteSpace(char32_t c);

// The value of a digit of `base` (up to 16; either case of a to f), or -1.
int digitValue(char c, int base);

// An integer as typed by hand (UTF-8): white space around it is ignored, the
// no-break spaces of pasted text included; then an optional sign,
// then decimal digits or 0x/0X and hex digits; the value must fit 64 bits.
std::optional<std::int64_t> parseInteger(std::string_view text);

// Plain decimal digits only (the form fields that accept nothing else); empty,
// anything else, or a value beyond 64 bits gives nothing.
std::optional<std::int64_t> parseDigits(std::string_view text);

// `text` (UTF-8) with the Arabic-Indic digits (٠-٩) and the Extended ones of
// Persian and Urdu (۰-۹) written as 0-9, for reading what a person typed with
// either; everything else is kept as it is.
std::string withAsciiDigits(std::string_view text);

// A real number with exactly one digit after the point, rounding the exact
// value of the double with ties away from zero (0.25 -> "0.3", 0.15 -> "0.1",
// because the double nearest 0.15 lies just below it).
std::string formatOneDecimal(double x);

// A whole number with a comma between each group of three digits: "-1,234,567".
std::string formatGrouped(std::int64_t value);

} // namespace qc
