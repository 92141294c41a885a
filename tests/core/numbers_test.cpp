/*
 * Checks the number helpers in three steps: text to integers, doubles to text with one decimal,
 * and 64-bit arithmetic that clamps instead of wrapping. The two parameterized suites take their
 * rows from tables, where each row pairs an input with its expected result and runs as a separate
 * test. The remaining tests call the helpers directly. No state is shared between tests, so they
 * may run in any order.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "numbers.h"

using namespace qc;

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// The magnitude of kMin is one more than that of kMax, so negating kMin does not fit in 64 bits;
// several cases below rest on this.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

struct ParseCase {
    const char *text;
    // An empty optional means the text is refused, which keeps a refusal distinct from a parsed 0.
    std::optional<std::int64_t> expected;
};

class ParseIntegerTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseIntegerTest, ReadsHandTypedIntegers)
{
    // The quotes around the text make leading and trailing white space visible in a failure
    // message.
    EXPECT_EQ(parseInteger(GetParam().text), GetParam().expected) << "text: '" << GetParam().text << "'";
}

// The sign counts towards the range: 9223372036854775808 is refused, yet the same digits with a
// minus give kMin. Hexadecimal follows the same limit, so 0x8000000000000000 is refused rather
// than wrapped to a negative number. In the last row the literal is split before "1" because a hex
// escape would otherwise take that digit as its own. Tests are named by row index, since test
// names cannot hold signs or spaces; a row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, ParseIntegerTest,
                         ::testing::Values(ParseCase{"40", 40}, ParseCase{" 40 ", 40}, ParseCase{"\t7\n", 7},
                                           ParseCase{"+12", 12}, ParseCase{"-5", -5}, ParseCase{"0", 0},
                                           ParseCase{"007", 7}, ParseCase{"0x10", 16}, ParseCase{"0X1f", 31},
                                           ParseCase{"-0x10", -16}, ParseCase{"9223372036854775807", kMax},
                                           ParseCase{"-9223372036854775808", kMin},
                                           ParseCase{"0x7fffffffffffffff", kMax},
                                           ParseCase{"9223372036854775808", std::nullopt},
                                           ParseCase{"-9223372036854775809", std::nullopt},
                                           ParseCase{"0x8000000000000000", std::nullopt},
                                           ParseCase{"99999999999999999999999", std::nullopt},
                                           ParseCase{"", std::nullopt}, ParseCase{"   ", std::nullopt},
                                           ParseCase{"abc", std::nullopt}, ParseCase{"2.5", std::nullopt},
                                           ParseCase{"1e3", std::nullopt}, ParseCase{"0x", std::nullopt},
                                           ParseCase{"--1", std::nullopt}, ParseCase{"+", std::nullopt},
                                           ParseCase{"4 0", std::nullopt}, ParseCase{"12a", std::nullopt},
                                           ParseCase{"0xg", std::nullopt},
                                           // Plain digits up to the longest that needs no range check, and past it.
                                           ParseCase{"999999999999999999", 999999999999999999},
                                           ParseCase{"000000000000000000", 0},
                                           ParseCase{"1000000000000000000", 1000000000000000000},
                                           ParseCase{"0000000000000000001", 1},
                                           // Pasted text: UTF-8 white space of any kind around the number.
                                           ParseCase{"40\u00A0", 40}, ParseCase{"\u00A040", 40},
                                           ParseCase{"\u3000 12\u2003\u202F", 12},
                                           ParseCase{"\uFEFF7", 7}, ParseCase{"\u200A-0x10\u2028", -16},
                                           ParseCase{"\u0085+5\u1680", 5}, ParseCase{"\u00A0", std::nullopt},
                                           ParseCase{"4\u00A00", std::nullopt},
                                           ParseCase{"\u200B5", std::nullopt}, // zero width: not white space
                                           ParseCase{"40\xA0", std::nullopt},  // a stray continuation byte
                                           ParseCase{"40\xC2", std::nullopt},  // a cut sequence
                                           ParseCase{"\xC2\xA0\xA0" "1", std::nullopt}),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

// Stricter than parseInteger, which takes signs, surrounding white space and the 0x prefix; here
// each of these makes the whole text a refusal.
TEST(ParseDigits, AcceptsOnlyPlainDigitsWithin64Bits)
{
    EXPECT_EQ(parseDigits("365"), 365);
    EXPECT_EQ(parseDigits("007"), 7);
    EXPECT_EQ(parseDigits("9223372036854775807"), kMax);
    EXPECT_EQ(parseDigits("9223372036854775808"), std::nullopt);
    // With 25 digits the value is far past the range, so overflow has to be noticed while reading,
    // not from a wrapped result.
    EXPECT_EQ(parseDigits("1234567890123456789012345"), std::nullopt);
    EXPECT_EQ(parseDigits(""), std::nullopt);
    EXPECT_EQ(parseDigits(" 5"), std::nullopt);
    EXPECT_EQ(parseDigits("-5"), std::nullopt);
    EXPECT_EQ(parseDigits("+5"), std::nullopt);
    EXPECT_EQ(parseDigits("0x10"), std::nullopt);
}

TEST(AsciiDigits, ReadsArabicIndicAndExtendedDigitsAsTyped)
{
    EXPECT_EQ(withAsciiDigits("٤٠"), "40");                 // Arabic-Indic
    EXPECT_EQ(withAsciiDigits("۱۲۹"), "129");         // Extended (Urdu, Persian)
    EXPECT_EQ(withAsciiDigits(" ٠٩ 5"), " 09 5");          // mixed, spaces kept
    EXPECT_EQ(withAsciiDigits("١٫٥"), "1٫" "5"); // the Arabic decimal sign is no digit
    // These are the neighbours of the two digit ranges, such as U+065F and U+066A around U+0660 to
    // U+0669; an off-by-one in a range check would change one of them.
    EXPECT_EQ(withAsciiDigits("؀ٟ٪ۯۺ"), "؀ٟ٪ۯۺ");
    EXPECT_EQ(withAsciiDigits("Ù"), "Ù");                       // a cut sequence stays cut
    // Conversion comes first, then parsing, so digits typed in either script reach the parsers as
    // ASCII.
    EXPECT_EQ(parseInteger(withAsciiDigits("٤٠")), 40);
    EXPECT_EQ(parseDigits(withAsciiDigits("۳۶۵")), 365);
}

struct FormatCase {
    double value;
    const char *expected;
};

class FormatOneDecimalTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatOneDecimalTest, RoundsTheExactValueWithTiesAwayFromZero)
{
    EXPECT_EQ(formatOneDecimal(GetParam().value), GetParam().expected) << GetParam().value;
}

// A tie is judged on the stored double, not on the decimal as written. 0.25 is exact and goes up
// to 0.3, while 0.15 is stored slightly below and gives 0.1; multiplying by ten first would round
// to 1.5 and wrongly give 0.2. Likewise 0.45 is stored slightly above and gives 0.5. A negative
// value that rounds to zero loses its sign, as -0.04 shows.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatOneDecimalTest,
    ::testing::Values(FormatCase{0.0, "0.0"}, FormatCase{0.25, "0.3"}, FormatCase{-1.25, "-1.3"},
                      FormatCase{0.15, "0.1"}, FormatCase{0.35, "0.3"}, FormatCase{0.45, "0.5"},
                      FormatCase{2.5, "2.5"}, FormatCase{17.5, "17.5"}, FormatCase{19.35483870967742, "19.4"},
                      FormatCase{0.05, "0.1"}, FormatCase{0.04999, "0.0"}, FormatCase{-0.04, "0.0"},
                      FormatCase{9.95, "9.9"}, FormatCase{9.96, "10.0"}, FormatCase{99.99, "100.0"},
                      FormatCase{8.2128777923784, "8.2"}, FormatCase{1.3689, "1.4"}, FormatCase{-6.0, "-6.0"},
                      FormatCase{12.2, "12.2"}, FormatCase{1e15 + 0.25, "1000000000000000.3"},
                      FormatCase{1e15 + 0.75, "1000000000000000.8"}, FormatCase{1e20, "100000000000000000000.0"},
                      FormatCase{std::numeric_limits<double>::infinity(), "Infinity"}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(Saturating, ClampsAtTheLimits)
{
    EXPECT_EQ(saturatingAdd(kMax, 1), kMax);
    EXPECT_EQ(saturatingAdd(kMin, -1), kMin);
    EXPECT_EQ(saturatingAdd(5, -7), -2);
    EXPECT_EQ(saturatingSub(kMin, 1), kMin);
    EXPECT_EQ(saturatingSub(kMax, -1), kMax);
    // The true result is 2^63, one above kMax. Rewriting the subtraction as adding the negated
    // operand would overflow on kMin.
    EXPECT_EQ(saturatingSub(0, kMin), kMax);
    EXPECT_EQ(saturatingMul(kMax, 5), kMax);
    EXPECT_EQ(saturatingMul(kMax, -5), kMin);
    EXPECT_EQ(saturatingMul(kMin, -1), kMax);
    EXPECT_EQ(saturatingMul(kMin, 1), kMin);
    // The product is -2^62 x 2 = -2^63, exactly kMin, so it is reached without clamping.
    EXPECT_EQ(saturatingMul(-4611686018427387904, 2), kMin);
    // The largest square that fits: 3037000500 squared already exceeds kMax.
    EXPECT_EQ(saturatingMul(3037000499, 3037000499), 9223372030926249001);
    EXPECT_EQ(saturatingMul(-7, 6), -42);
}

// The halves tell this rounding from half-to-even, which would turn 2.5 into 2 and 182.5 into 182.
TEST(WholeNumbers, RoundHalfAwayAndClamp)
{
    EXPECT_EQ(roundHalfAwayFromZero(42.4), 42);
    EXPECT_EQ(roundHalfAwayFromZero(2.5), 3);
    EXPECT_EQ(roundHalfAwayFromZero(-2.5), -3);
    EXPECT_EQ(roundHalfAwayFromZero(182.5), 183);
    EXPECT_EQ(roundHalfAwayFromZero(1e300), kMax);
    EXPECT_EQ(roundHalfAwayFromZero(-1e300), kMin);
    // NaN compares false against both limits, so clamping by comparison alone would not catch it
    // before the conversion to an integer.
    EXPECT_EQ(roundHalfAwayFromZero(std::nan("")), 0);
    EXPECT_EQ(ceilToInt(182.75), 183);
    // The quotient is exactly 365, so rounding up must not add a day.
    EXPECT_EQ(ceilToInt(1825.0 / 5.0), 365);
    EXPECT_EQ(ceilToInt(9.3e18), kMax);
    // Truncation goes towards zero; rounding down would give -3.
    EXPECT_EQ(truncToInt(-2.7), -2);
}

} // namespace
