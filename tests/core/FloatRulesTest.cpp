#include <gtest/gtest.h>

#include <cmath>

// A product and a sum round one after the other, never fused into one multiply-add: the
// project's code is built so, and a phone must reach the same single-precision results.
TEST(FloatRules, AProductPlusASumRoundsTwice) {
    // (1 + 2^-13)^2 = 1 + 2^-12 + 2^-26: the last term is lost when the product rounds, so only
    // a fused operation would keep it.
    volatile float a = 1.0f + std::ldexp(1.0f, -13);
    volatile float c = -(1.0f + std::ldexp(1.0f, -12));
    const float x = a, y = c;
    EXPECT_EQ(x * x + y, 0.0f);
    EXPECT_EQ(std::fma(x, x, y), std::ldexp(1.0f, -26)) << "the case must tell fused from unfused";
}
