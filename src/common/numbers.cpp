/*
 * Turns text into 64-bit integers and numbers back into text, with arithmetic that clamps where it
 * would overflow. General parsing runs in stages: trimmed cuts white space by whole UTF-8
 * sequences, magnitude reads the digits into an unsigned value, and signedValue applies the sign
 * and the int64 range; the last two give nothing on bad input. Magnitudes stay unsigned until the
 * end because the most negative value has no positive counterpart in int64. No state is shared
 * between the functions.
 */
#include "numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace qc {

int digitValue(char c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    // The base is checked last, so 'a' becomes 10 and passes for base 16 but gives -1 for base 10.
    return v < base ? v : -1;
}

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
// 2^63 as a double: the first value past the int64 range on the positive side.
constexpr double kTwo63 = 9223372036854775808.0;

// One UTF-8 sequence at the front (or back) of s: its code point and length.
// A malformed sequence reads as a non-space of one byte.
std::pair<char32_t, std::size_t> firstCodePoint(std::string_view s)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    // The high bits of the lead byte give the length; a stray continuation byte or a lead of 0xF8
    // and above gives 0. Byte 0 is read unchecked, so s must not be empty.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || length > s.size())
        return {U'\uFFFD', 1};
    // Keeps the payload bits of the lead byte: the mask is 0x1F for two bytes, 0x0F for three and
    // 0x07 for four.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {U'\uFFFD', 1};
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    return {cp, length};
}

std::pair<char32_t, std::size_t> lastCodePoint(std::string_view s)
{
    // Steps back over at most three continuation bytes, the most a sequence can have, then decodes
    // forward. Needs a non-empty s, or the subtraction wraps.
    std::size_t start = s.size() - 1;
    while (start > 0 && s.size() - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80)
        --start;
    const auto [cp, length] = firstCodePoint(s.substr(start));
    // The sequence must end exactly where s does. For 'a' followed by a stray 0x80, decoding
    // starts at 'a' and covers one byte of two, so the tail counts as one malformed byte.
    if (start + length != s.size())
        return {U'\uFFFD', 1};
    return {cp, length};
}

// U+FFFD is not white space, so trimming stops at a malformed byte and leaves it for magnitude to
// reject.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty()) {
        const auto [cp, length] = firstCodePoint(s);
        if (!isUnicodeWhiteSpace(cp))
            break;
        s.remove_prefix(length);
    }
    while (!s.empty()) {
        const auto [cp, length] = lastCodePoint(s);
        if (!isUnicodeWhiteSpace(cp))
            break;
        s.remove_suffix(length);
    }
    return s;
}

// Magnitude of a digit string, or nothing when empty, malformed or past 2^64-1.
std::optional<std::uint64_t> magnitude(std::string_view digits, int base)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int d = digitValue(c, base);
        if (d < 0)
            return std::nullopt;
        // Tested before multiplying, since unsigned overflow would wrap unnoticed. In base 10,
        // 1844674407370955161 may still take a 5 but not a 6.
        if (value > (std::numeric_limits<std::uint64_t>::max() - static_cast<unsigned>(d)) / base)
            return std::nullopt;
        value = value * base + static_cast<unsigned>(d);
    }
    return value;
}

std::optional<std::int64_t> signedValue(std::uint64_t mag, bool negative)
{
    if (!negative)
        return mag <= static_cast<std::uint64_t>(kMax) ? std::optional<std::int64_t>(static_cast<std::int64_t>(mag))
                                                       : std::nullopt;
    // A negative number may reach 2^63, one more than a positive one. That value returns kMin
    // directly, because its positive form does not fit int64 and could not be negated.
    if (mag > static_cast<std::uint64_t>(kMax) + 1)
        return std::nullopt;
    return mag == static_cast<std::uint64_t>(kMax) + 1 ? kMin : -static_cast<std::int64_t>(mag);
}

} // namespace

bool isUnicodeWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000 || c == 0xFEFF;
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    // The limit is moved to the other side of the comparison, so the test itself cannot overflow.
    if (b > 0 && a > kMax - b)
        return kMax;
    if (b < 0 && a < kMin - b)
        return kMin;
    return a + b;
}

std::int64_t saturatingSub(std::int64_t a, std::int64_t b)
{
    // Subtracting a negative b can only overflow upward. With b = kMin, kMax + b is -1, so every a
    // from 0 up clamps to kMax.
    if (b < 0 && a > kMax + b)
        return kMax;
    if (b > 0 && a < kMin + b)
        return kMin;
    return a - b;
}

std::int64_t saturatingMul(std::int64_t a, std::int64_t b)
{
    if (a == 0 || b == 0)
        return 0;
    const bool negative = (a < 0) != (b < 0);
    // Work on magnitudes in unsigned arithmetic, where 2^63 is representable.
    const auto ua = a < 0 ? 0 - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
    const auto ub = b < 0 ? 0 - static_cast<std::uint64_t>(b) : static_cast<std::uint64_t>(b);
    const std::uint64_t limit = negative ? static_cast<std::uint64_t>(kMax) + 1 : static_cast<std::uint64_t>(kMax);
    // Dividing the limit avoids overflowing the product in the test; ub is not zero here because
    // zero factors have already returned.
    if (ua > limit / ub)
        return negative ? kMin : kMax;
    const std::uint64_t product = ua * ub;
    if (!negative)
        return static_cast<std::int64_t>(product);
    return product == static_cast<std::uint64_t>(kMax) + 1 ? kMin : -static_cast<std::int64_t>(product);
}

namespace {
std::int64_t clampWhole(double whole)
{
    // Converting NaN or an out-of-range double to an integer is undefined, so these cases are
    // settled before the cast. -2^63 itself fits, hence the strict comparison at the lower end
    // only.
    if (std::isnan(whole))
        return 0;
    if (whole >= kTwo63)
        return kMax;
    if (whole < -kTwo63)
        return kMin;
    return static_cast<std::int64_t>(whole);
}
} // namespace

std::int64_t roundHalfAwayFromZero(double x)
{
    return clampWhole(std::round(x));
}

std::int64_t ceilToInt(double x)
{
    return clampWhole(std::ceil(x));
}

std::int64_t truncToInt(double x)
{
    return clampWhole(std::trunc(x));
}

std::optional<std::int64_t> parseInteger(std::string_view text)
{
    // Plain decimal digits, as every stored count is written: no space, sign
    // or base to look for, and 18 digits cannot leave the range.
    if (!text.empty() && text.size() <= 18 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        std::int64_t value = 0;
        for (const char c : text)
            value = value * 10 + (c - '0');
        return value;
    }
    std::string_view s = trimmed(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    // The prefix is looked for after the sign, so "-0x10" gives -16. A bare "0x" leaves no digits,
    // which magnitude rejects.
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    const auto mag = magnitude(s, base);
    if (!mag)
        return std::nullopt;
    return signedValue(*mag, negative);
}

std::optional<std::int64_t> parseDigits(std::string_view text)
{
    const auto mag = magnitude(text, 10);
    if (!mag)
        return std::nullopt;
    return signedValue(*mag, false);
}

std::string formatOneDecimal(double x)
{
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x > 0 ? "Infinity" : "-Infinity";

    const bool negative = std::signbit(x);
    const double ax = std::fabs(x);

    // Below 2^49 the number of tenths fits a double exactly, and fma() gives the
    // exactly rounded residual 10*ax - n, whose sign is therefore exact.
    constexpr double kSplit = 562949953421312.0; // 2^49
    std::string out;
    if (ax < kSplit) {
        // The product ax * 10.0 is itself rounded and may land on the wrong side of a whole
        // number, so this n is only a first guess. The two loops move it until n <= 10*ax < n + 1
        // holds exactly.
        double n = std::floor(ax * 10.0);
        while (n > 0 && std::fma(ax, 10.0, -n) < 0)
            n -= 1;
        while (std::fma(ax, 10.0, -(n + 1)) >= 0)
            n += 1;
        // Compares with the halfway point exactly. For 0.25 the residual against 2.5 is 0, so 2
        // becomes 3; for 0.15 it is slightly negative although 0.15 * 10.0 rounds to 1.5, so 1
        // stays.
        if (std::fma(ax, 10.0, -(n + 0.5)) >= 0)
            n += 1;
        const auto tenths = static_cast<std::uint64_t>(n);
        out = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    } else if (ax < kTwo63) {
        // Here the fraction has at most three binary digits, so 10 * fraction is exact.
        const double whole = std::floor(ax);
        auto integer = static_cast<std::uint64_t>(whole);
        const double tenthsOfFraction = (ax - whole) * 10.0;
        auto digit = static_cast<std::uint64_t>(std::floor(tenthsOfFraction));
        if (tenthsOfFraction - static_cast<double>(digit) >= 0.5)
            ++digit;
        if (digit == 10) {
            digit = 0;
            ++integer;
        }
        out = std::to_string(integer) + "." + std::to_string(digit);
    } else {
        // Every double this large is a whole number.
        char buf[400];
        const auto res = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::fixed, 0);
        out.assign(buf, res.ptr);
        out += ".0";
    }
    // The sign is added after rounding, so -0.04 prints as "0.0" and not "-0.0".
    if (negative && out != "0.0")
        out.insert(out.begin(), '-');
    return out;
}

std::string formatGrouped(std::int64_t value)
{
    // The magnitude as unsigned, so that the most negative value has one too.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string reversed;
    // Digits come out lowest first, and the digits == 0 test lets zero print one digit. The comma
    // goes in before the fourth, seventh and later digits, so none ends up in front: 1234567
    // builds "765,432,1".
    for (int digits = 0; magnitude != 0 || digits == 0; ++digits) {
        if (digits > 0 && digits % 3 == 0)
            reversed.push_back(',');
        reversed.push_back(static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    }
    if (value < 0)
        reversed.push_back('-');
    return std::string(reversed.rbegin(), reversed.rend());
}

std::string withAsciiDigits(std::string_view text)
{
    // U+0660-U+0669 are D9 A0-A9 in UTF-8, U+06F0-U+06F9 are DB B0-B9.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Neither lead can be a continuation byte, so in well-formed text this never matches
        // inside another character. A lead at the very end is copied unchanged.
        if (i + 1 < text.size() && (lead == 0xD9 || lead == 0xDB)) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            const unsigned char first = lead == 0xD9 ? 0xA0 : 0xB0;
            if (next >= first && next <= first + 9) {
                out.push_back(static_cast<char>('0' + (next - first)));
                ++i;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

} // namespace qc
