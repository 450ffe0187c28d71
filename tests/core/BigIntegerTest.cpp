/*
 * Checks the arbitrary-size integer against results worked out by hand, mostly at the edges where
 * 64-bit or double arithmetic would go wrong. The tests cover construction, parsing, arithmetic
 * with built-in integers on either side, comparison, conversion, digit counts and hashing. Bad
 * input does not throw: a division by zero, a negative exponent, a non-finite number or refused
 * text gives zero and a log message, which the fixture captures and the tests count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <unordered_set>

#include "core/BigInteger.h"
#include "engine/World.h"
#include "support/LogCapture.h"

using Drovik::BigInteger;

namespace {

// Pass only valid digits here: Parse turns refused text into zero, so a typing error would yield a
// wrong expectation instead of a failure at this call.
BigInteger Big(const char* text) { return BigInteger::Parse(text); }

class BigIntegerTest : public ::testing::Test {
protected:
    engine::World world;
    LogCapture log{world};
};

TEST_F(BigIntegerTest, BuiltFromIntegersKeepsEveryValueOfEachWidth) {
    // The minimum is written as a subtraction because 2147483648 does not fit a 32-bit int, so its
    // negation would have a wider type.
    EXPECT_EQ(BigInteger(int32_t{-2147483647 - 1}).ToString(), "-2147483648");
    EXPECT_EQ(BigInteger(std::numeric_limits<int64_t>::min()).ToString(), "-9223372036854775808");
    // This value would turn into -1 if it passed through a signed 64-bit integer.
    EXPECT_EQ(BigInteger(std::numeric_limits<uint64_t>::max()).ToString(), "18446744073709551615");
    // On platforms where int64_t is long, long long is a distinct type and needs a check of its
    // own.
    EXPECT_EQ(BigInteger(static_cast<long long>(-5)).ToString(), "-5");
    EXPECT_EQ(BigInteger().ToString(), "0");
}

TEST_F(BigIntegerTest, BuiltFromFloatingPointTruncatesTowardZero) {
    struct Case {
        double in;
        const char* out;
    };
    // The last three values lie beyond 64 bits, so converting through a built-in integer would
    // lose them. All three are exact as doubles, which is why each digit can be compared.
    const Case cases[] = {{1.9, "1"}, {-1.9, "-1"}, {0.5, "0"}, {-0.5, "0"}, {1e20, "100000000000000000000"},
                          {-1e20, "-100000000000000000000"}, {0x1p100, "1267650600228229401496703205376"}};
    for (auto& c : cases) EXPECT_EQ(BigInteger(c.in).ToString(), c.out) << c.in;
    // Floats near 8030 are 1/2048 apart, so this one stays just below 8030 and has to be cut to
    // 8029, not rounded up.
    EXPECT_EQ(BigInteger(8029.9995f).ToString(), "8029");
    EXPECT_EQ(log.Count(engine::LogKind::Warning), 0);
}

TEST_F(BigIntegerTest, NonFiniteFloatingPointIsZeroAndLogged) {
    EXPECT_TRUE(BigInteger(std::nan("")).IsZero());
    EXPECT_TRUE(BigInteger(std::numeric_limits<double>::infinity()).IsZero());
    EXPECT_TRUE(BigInteger(-std::numeric_limits<float>::infinity()).IsZero());
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "non-finite"), 3);
}

TEST_F(BigIntegerTest, ParseTakesSignAndDigitsOnly) {
    const std::string forty = "1234567890123456789012345678901234567890";
    struct Case {
        std::string text;
        std::optional<std::string> value;  // none: refused
    };
    const Case cases[] = {{"0", "0"}, {"-0", "0"}, {"+12", "12"}, {"007", "7"}, {forty, forty},
                          {"-" + forty, "-" + forty}, {"", {}}, {"-", {}}, {"+", {}}, {" 1", {}},
                          {"1 2", {}}, {"1.0", {}}, {"12a", {}}, {"--1", {}}, {"0x10", {}}};
    for (auto& c : cases) {
        // The 77 is a marker: if it is still there after a refused text, nothing was written to
        // the target.
        BigInteger result(77);
        EXPECT_EQ(BigInteger::TryParse(c.text, result), c.value.has_value()) << c.text;
        EXPECT_EQ(result.ToString(), c.value.value_or("77")) << "a refused text leaves the target alone: " << c.text;
    }
    EXPECT_TRUE(BigInteger::Parse("1 2").IsZero());
    // The table has already given the same text to TryParse, so a count of one shows that only
    // Parse logs this warning.
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "\"1 2\""), 1);
}

TEST_F(BigIntegerTest, DivisionAndRemainderTruncateTowardZeroWithEitherOperandKind) {
    struct Case {
        int64_t a, b, q, r;
    };
    // Each row satisfies a = q * b + r, and a nonzero remainder takes the sign of the dividend.
    // For -7 and 2, -3 * 2 + -1 gives -7; for 7 and -2, -3 * -2 + 1 gives 7.
    const Case cases[] = {{7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {6, 3, 2, 0}, {1, 5, 0, 1}};
    for (auto& c : cases) {
        const BigInteger a(c.a), b(c.b);
        EXPECT_EQ(a / b, c.q) << c.a << "/" << c.b;
        EXPECT_EQ(a % b, c.r) << c.a << "%" << c.b;
        EXPECT_EQ(a / c.b, c.q) << c.a << "/" << c.b << " (integer divisor)";
        EXPECT_EQ(a % c.b, c.r) << c.a << "%" << c.b << " (integer divisor)";
        EXPECT_EQ(c.a / b, c.q) << c.a << "/" << c.b << " (integer dividend)";
        EXPECT_EQ(c.a % b, c.r) << c.a << "%" << c.b << " (integer dividend)";
    }
}

TEST_F(BigIntegerTest, MixedArithmeticHandlesTheIntegerLimits) {
    const int64_t min = std::numeric_limits<int64_t>::min();
    const uint64_t umax = std::numeric_limits<uint64_t>::max();
    const BigInteger ten(10);
    EXPECT_EQ((ten + min).ToString(), "-9223372036854775798");
    // Subtracting the minimum cannot be done by negating it as an int64_t, since its positive
    // counterpart is one past the maximum.
    EXPECT_EQ((ten - min).ToString(), "9223372036854775818");
    EXPECT_EQ((min - ten).ToString(), "-9223372036854775818");
    EXPECT_EQ((ten * min).ToString(), "-92233720368547758080");
    EXPECT_EQ((ten * umax).ToString(), "184467440737095516150");
    EXPECT_EQ((BigInteger(umax) * 2 / umax), 2);
    EXPECT_EQ((Big("-92233720368547758080") / min), 10);
    EXPECT_EQ(5 - ten, -5);
    // The unsigned operand must not pull the negative sum into unsigned arithmetic: -10 + 3 is -7,
    // not a huge number.
    EXPECT_EQ(-ten + 3u, -7);

    // The steps give 150, 130, 390, 97 and 6, with the division dropping the half of 97.5.
    BigInteger gold(100);
    gold += 50;
    gold -= BigInteger(20);
    gold *= 3;
    gold /= 4;
    gold %= 7;
    EXPECT_EQ(gold, (130 * 3 / 4) % 7);
}

TEST_F(BigIntegerTest, DivisionByZeroAnswersZeroAndLogs) {
    const BigInteger a(42);
    EXPECT_TRUE((a / BigInteger()).IsZero());
    EXPECT_TRUE((a % BigInteger()).IsZero());
    EXPECT_TRUE((a / 0).IsZero());
    EXPECT_TRUE((a % 0u).IsZero());
    EXPECT_TRUE((7 / BigInteger()).IsZero());
    // Three divisions and two remainders log one error each, whichever side is the built-in
    // integer.
    EXPECT_EQ(log.Count(engine::LogKind::Error, "division by zero"), 5);
}

TEST_F(BigIntegerTest, ComparesWithBigAndBuiltInIntegersOnEitherSide) {
    // Ten to the fortieth is outside both 64-bit ranges, so a comparison that narrowed it first
    // would give wrong answers below.
    const BigInteger huge = BigInteger::Pow(10, 40);
    EXPECT_LT(BigInteger(-1), 0);
    EXPECT_GT(huge, std::numeric_limits<uint64_t>::max());
    EXPECT_LT(std::numeric_limits<int64_t>::max(), huge);
    EXPECT_LT(-huge, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(BigInteger(5) <=> 5, std::strong_ordering::equal);
    EXPECT_EQ(huge <=> huge + 1, std::strong_ordering::less);
    EXPECT_NE(huge, huge + 1);
    EXPECT_EQ(huge, Big("10000000000000000000000000000000000000000"));
}

TEST_F(BigIntegerTest, ToDoubleRoundsToNearestEvenAndOverflowsOnlyPastDoublesRange) {
    const BigInteger two53 = BigInteger::Pow(2, 53);
    EXPECT_EQ((two53 + 1).ToDouble(), 0x1p53);      // tie, to even
    EXPECT_EQ((two53 + 3).ToDouble(), 0x1p53 + 4);  // tie, to even (upward)
    // Doubles at 2^200 are 2^148 apart, so 2^147 alone would be a tie and round down to even. The
    // final 1 decides it, which means that even the lowest bit must count.
    EXPECT_EQ((BigInteger::Pow(2, 200) + BigInteger::Pow(2, 147) + 1).ToDouble(), 0x1p200 + 0x1p148);  // just past the tie
    EXPECT_EQ((BigInteger::Pow(2, 64) + 2048).ToDouble(), 0x1p64);          // 65 bits, tie
    EXPECT_EQ((BigInteger::Pow(2, 64) + 2049).ToDouble(), 0x1p64 + 4096);   // 65 bits, past it
    EXPECT_EQ((-(two53 + 3)).ToDouble(), -(0x1p53 + 4));
    EXPECT_EQ(BigInteger(123456789).ToDouble(), 123456789.0);
    EXPECT_DOUBLE_EQ(BigInteger::Pow(10, 308).ToDouble(), 1e308);
    // The largest double is about 1.8e308, so this power is the first of the tens to become
    // infinite.
    EXPECT_EQ(BigInteger::Pow(10, 309).ToDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ((-BigInteger::Pow(10, 2000)).ToDouble(), -std::numeric_limits<double>::infinity());
}

TEST_F(BigIntegerTest, ToInt64Saturates) {
    EXPECT_EQ(BigInteger(-42).ToInt64(), -42);
    EXPECT_EQ(BigInteger(std::numeric_limits<int64_t>::min()).ToInt64(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(BigInteger(std::numeric_limits<uint64_t>::max()).ToInt64(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ((-BigInteger::Pow(10, 30)).ToInt64(), std::numeric_limits<int64_t>::min());
    // ToInt64 clamps without a sign that it did so; FitsInt64 is how a caller tells a true maximum
    // from a clamped one.
    EXPECT_FALSE(BigInteger(std::numeric_limits<uint64_t>::max()).FitsInt64());
}

TEST_F(BigIntegerTest, NumDigitsCountsTheAbsoluteValueExactlyAroundPowersOfTen) {
    EXPECT_EQ(BigInteger().NumDigits(), 1);
    EXPECT_EQ(BigInteger(-9).NumDigits(), 1);
    // Ten to the k has k + 1 digits and the number just below it has k, so an estimate from the
    // bit length could be off by one here. The values from 17 to 20 cross the 64-bit limits: 10^19
    // still fits uint64_t, 10^20 does not.
    for (int k : {1, 2, 3, 17, 18, 19, 20, 100, 2000}) {
        const BigInteger p = BigInteger::Pow(10, k);
        EXPECT_EQ((p - 1).NumDigits(), k) << k;
        EXPECT_EQ(p.NumDigits(), k + 1) << k;
        EXPECT_EQ((-p).NumDigits(), k + 1) << k;
    }
}

TEST_F(BigIntegerTest, AbsPowAndSign) {
    EXPECT_EQ(BigInteger::Abs(-7), 7);
    EXPECT_EQ(BigInteger::Pow(-3, 3), -27);
    EXPECT_EQ(BigInteger::Pow(5, 0), 1);
    EXPECT_EQ(BigInteger::Pow(1000, 27).ToString(), "1" + std::string(81, '0'));
    EXPECT_TRUE(BigInteger::Pow(2, -1).IsZero());
    EXPECT_EQ(log.Count(engine::LogKind::Error, "negative exponent"), 1);
    EXPECT_EQ(BigInteger(-3).Sign(), -1);
    EXPECT_EQ(BigInteger().Sign(), 0);
    EXPECT_EQ(BigInteger::Pow(10, 50).Sign(), 1);
}

TEST_F(BigIntegerTest, RatioStaysFiniteForHugeOperandsAndIsZeroForAZeroDivisor) {
    EXPECT_DOUBLE_EQ(BigInteger::Ratio(1, 4), 0.25);
    EXPECT_DOUBLE_EQ(BigInteger::Ratio(-3, 4), -0.75);
    EXPECT_EQ(BigInteger::Ratio(0, 7), 0.0);
    EXPECT_EQ(BigInteger::Ratio(5, 0), 0.0);
    // A 2,000-digit hit-point bar: neither side fits a double, their ratio does.
    const BigInteger max = BigInteger::Pow(10, 2000);
    // Dividing first loses nothing because 10^2000 is a multiple of 4, so the quotient is exactly
    // three quarters.
    EXPECT_DOUBLE_EQ(BigInteger::Ratio(max / 4 * 3, max), 0.75);
    EXPECT_DOUBLE_EQ(BigInteger::Ratio(max, BigInteger::Pow(10, 1999)), 10.0);
    // Here the ratio itself is beyond a double's range, so it becomes infinity, and the inverse
    // below becomes zero.
    EXPECT_EQ(BigInteger::Ratio(max, 3), std::numeric_limits<double>::infinity());
    EXPECT_EQ(BigInteger::Ratio(3, max), 0.0);
}

TEST_F(BigIntegerTest, EqualValuesHashAlike) {
    std::unordered_set<BigInteger> set{BigInteger::Pow(10, 40), BigInteger(-1), BigInteger(1), BigInteger()};
    EXPECT_EQ(set.size(), 4u);
    // The key is parsed from text while the stored one came from Pow, so the hash must depend on
    // the value and not on how it was built.
    EXPECT_EQ(set.count(Big("10000000000000000000000000000000000000000")), 1u);
    EXPECT_EQ(set.count(BigInteger(-1)), 1u);
    EXPECT_EQ(std::hash<BigInteger>{}(BigInteger(1)), std::hash<BigInteger>{}(Big("+1")));
    // Hashes may collide in general; this pins down that the sign takes part.
    EXPECT_NE(std::hash<BigInteger>{}(BigInteger(1)), std::hash<BigInteger>{}(BigInteger(-1)));
}

TEST_F(BigIntegerTest, DecimalTextRoundTripsForHugeNegativeValues) {
    const BigInteger v = -(BigInteger::Pow(7, 3000) + 12345);
    EXPECT_EQ(BigInteger::Parse(v.ToString()), v);
    // NumDigits leaves out the sign, so the text is one character longer for the minus.
    EXPECT_EQ(v.ToString().size(), static_cast<size_t>(v.NumDigits() + 1));
}

}  // namespace
