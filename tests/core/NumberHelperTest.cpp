/*
 * Pins down how big numbers become short text and how that text is read back. The writer cuts a
 * value to at most two decimals and adds a letter suffix for its power of 1000, from A for 1000 up
 * to ZZ for 1000^702; the reader multiplies it out again. Most tests are tables of text and value
 * pairs, while one walks the whole suffix range and computes what should come back. The decimal
 * separator is state of the current world, so the fixture owns a world and resets the setting
 * around each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/NumberHelper.h"
#include "engine/World.h"
#include "support/LogCapture.h"

using Drovik::BigInteger;
using Drovik::NumberHelper;

namespace {

BigInteger Ten(int exponent) { return BigInteger::Pow(10, exponent); }

// The world is declared before the log because the log is built from it, and reverse destruction
// then ends the log first.
class NumberHelperTest : public ::testing::Test {
protected:
    void SetUp() override { NumberHelper::SetDecimalSeparator('.'); }
    void TearDown() override { NumberHelper::SetDecimalSeparator('.'); }

    engine::World world;
    LogCapture log{world};
};

// Decimals are cut toward zero, not rounded, so 10^78 - 1 stays 999.99Y instead of becoming 1Z.
// Zeros at the end of the fraction are dropped.
TEST_F(NumberHelperTest, WritesSuffixTextCutToTwoDecimals) {
    struct Case {
        BigInteger value;
        std::string text;
    };
    // A to Z are powers 1 to 26 of 1000, AA is 27, AZ 52, BA 53 and ZZ 26 + 26 * 26 = 702.
    const std::vector<Case> cases = {
        {0, "0"},
        {999, "999"},
        {-999, "-999"},
        {1000, "1A"},
        {1001, "1A"},
        {1010, "1.01A"},
        {1500, "1.5A"},
        {1999, "1.99A"},
        {12345, "12.34A"},
        {100000, "100A"},
        {999999, "999.99A"},
        {1000000, "1B"},
        {-1500, "-1.5A"},
        {-999999, "-999.99A"},
        {Ten(78), "1Z"},
        {Ten(78) - 1, "999.99Y"},
        {Ten(81), "1AA"},
        {Ten(3 * 52), "1AZ"},
        {Ten(3 * 53), "1BA"},
        {Ten(3 * 53) * 25 + Ten(3 * 53 - 2) * 7, "25.07BA"},
        {Ten(3 * 702), "1ZZ"},
        {Ten(3 * 702 + 3) - 1, "999.99ZZ"},
        {-Ten(3 * 702 + 1), "-10ZZ"},
    };
    for (auto& c : cases) EXPECT_EQ(NumberHelper::ToStringValue(c.value), c.text) << c.value;
}

// 10^2109 is the first value with no suffix left. The + 7 shows that even the last digit survives
// the round trip.
TEST_F(NumberHelperTest, WritesPlainDigitsPastTheLastSuffix) {
    for (const BigInteger& v : {Ten(3 * 703), -(Ten(3 * 703) + 7), Ten(5000)}) {
        EXPECT_EQ(NumberHelper::ToStringValue(v), v.ToString());
        EXPECT_EQ(NumberHelper::ToBigInt(NumberHelper::ToStringValue(v)), v);
    }
}

// The merge-ship costs past the table's end are written and read back; both sides must agree:
// the read value is the written mantissa times 1000^n, or one unit of 1000^(n-1) below it where
// the single-precision step comes out low (8.03A reads 8,029).
TEST_F(NumberHelperTest, WrittenTextReadsBackAsItsMantissaTimesItsPower) {
    std::vector<BigInteger> values;
    for (int k = 3; k <= 3 * 702 + 2; ++k) {
        values.push_back(Ten(k));
        values.push_back(Ten(k) - 1);
        values.push_back(-(Ten(k) + Ten(k) / 3));
        values.push_back(Ten(k) / 7 * 8);  // 1142857...: mantissas with both decimals set
    }
    for (const BigInteger& v : values) {
        const int digits = v.NumDigits();
        // 999, from Ten(3) - 1, has no suffix; going on would give power 0 and an exponent of -1
        // for unit.
        if (digits < 4) continue;
        const int power = (digits - 1) / 3;
        const BigInteger unit = BigInteger::Pow(1000, power - 1);
        // For 1234567 the power is 2 and unit is 1000: 1234567 / 10^4 = 123, times 10 is 1230,
        // times unit is 1230000, the value of 1.23B.
        const BigInteger written = v / Ten(3 * power - 2) * 10 * unit;  // the cut mantissa, scaled back
        const std::string text = NumberHelper::ToStringValue(v);
        const BigInteger read = NumberHelper::ToBigInt(text);
        // The accepted miss lies toward zero, so it follows the sign: 8030 may read 8029, and
        // -8030 may read -8029.
        const BigInteger low = written - (v.Sign() < 0 ? -unit : unit);
        EXPECT_TRUE(read == written || read == low) << v.NumDigits() << " digits wrote " << text << " read " << read;
        // Powers of ten write 1, 10 or 100 with no fraction to lose, so the lower reading is not
        // accepted for them.
        if (BigInteger::Abs(v) == Ten(digits - 1)) {
            EXPECT_EQ(read, v) << text;
        }
    }
    EXPECT_EQ(log.Count(engine::LogKind::Warning), 0);
}

// Text without a suffix is read as a float while it fits one, then cut toward zero; beyond that
// range it is read as an exact integer, as the forty digits are. With a suffix, the mantissa is
// taken times 1000 and cut before the remaining powers: 8.03B gives 8029, then 8029000.
TEST_F(NumberHelperTest, ReadsFloatIntegerAndSuffixForms) {
    const std::string forty = "1234567890123456789012345678901234567890";
    struct Case {
        std::string text;
        BigInteger value;
    };
    const std::vector<Case> cases = {
        {"12", 12},
        {"1.9", 1},
        {"-1.9", -1},
        {" 12 ", 12},
        {"1e3", 1000},
        {"1,5", 1},
        {"123456789", 123456792},  // a float carries 24 bits
        {"100000000000000000000000000000000000000", BigInteger::Parse("99999996802856924650656260769173209088")},
        {forty, BigInteger::Parse(forty)},
        {"-" + forty, -BigInteger::Parse(forty)},
        {"  " + forty, BigInteger::Parse(forty)},
        {"1A", 1000},
        {"0.5A", 500},
        {"1.5A", 1500},
        {"1,5A", 1500},
        {"-1.5A", -1500},
        {"1.23B", 1230000},
        {"123.45A", 123450},
        {"12.34A", 12340},
        {"8.03A", 8029},
        {"8.03B", 8029000},
        {"1Z", Ten(78)},
        {"2AA", Ten(81) * 2},
        {"1AZ", Ten(3 * 52)},
        {"1BA", Ten(3 * 53)},
        {"1ZZ", Ten(3 * 702)},
        {"1.5e3A", 1500000},
    };
    for (auto& c : cases) EXPECT_EQ(NumberHelper::ToBigInt(c.text), c.value) << c.text;
    EXPECT_EQ(log.Count(engine::LogKind::Warning), 0);
}

// 1e40 is too large for a float; 1e36 fits, but its thousandfold does not. Spaces are accepted
// around plain numbers, yet one after a suffix is refused.
TEST_F(NumberHelperTest, MalformedTextReadsAsZeroWithOneWarningEach) {
    const std::vector<std::string> texts = {"",    " ",      "abc",    "1.5a", "A",     "-A",   "1.5AAA",
                                            "1.2.3A", "1x",  "--5",   "12 34", "1e40A", "1e36A", "1.5A "};
    for (auto& text : texts) {
        const int before = log.Count(engine::LogKind::Warning);
        EXPECT_TRUE(NumberHelper::ToBigInt(text).IsZero()) << text;
        EXPECT_EQ(log.Count(engine::LogKind::Warning) - before, 1) << text;
    }
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "\"1.5a\" is not a number"), 1);
}

// A text has one decimal mark, so 1.5,3 is refused for its point and 1,000,000 for its second
// comma. Values too small for a float become 0, while values too large are refused.
TEST_F(NumberHelperTest, TryParseFloatTakesTheCommaWhenPresentAndThePointOtherwise) {
    struct Case {
        std::string text;
        std::optional<float> value;  // none: refused
    };
    const std::vector<Case> cases = {
        {"1.5", 1.5f},     {" \t1.5 \n", 1.5f}, {"+2", 2.0f},   {"-2.5", -2.5f},      {"1e3", 1000.0f},
        {"1E-2", 0.01f},   {"1,5", 1.5f},       {"-1,5e2", -150.0f}, {".5", 0.5f},    {"5.", 5.0f},
        {",5", 0.5f},      {"1e-50", 0.0f},     {"3.4e38", 3.4e38f}, {"123456789", 123456792.0f},
        {"", {}},          {" ", {}},           {"abc", {}},    {"1,000,000", {}},    {"1.5,3", {}},
        {"1.2.3", {}},     {"inf", {}},         {"-nan", {}},   {"infinity", {}},     {"1e", {}},
        {"+-1", {}},       {"- 1", {}},         {"0x10", {}},   {"1 5", {}},          {"1e39", {}},
        {"1.5A", {}},      {"-", {}},           {".", {}},
    };
    for (auto& c : cases) {
        // A refused text must leave the caller's variable untouched; no row holds 42, so an
        // overwrite would show.
        float res = 42.0f;
        EXPECT_EQ(NumberHelper::TryParseFloat(c.text, res), c.value.has_value()) << c.text;
        EXPECT_EQ(res, c.value.value_or(42.0f)) << c.text;
    }
    EXPECT_EQ(NumberHelper::ToFloat("1,25"), 1.25f);
    EXPECT_EQ(NumberHelper::ToFloat("1e39"), 0.0f);
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "ToFloat"), 1);
}

TEST_F(NumberHelperTest, ToIntReadsInt32TextsAndAnswersZeroOtherwise) {
    struct Case {
        const char* text;
        int value;
    };
    // Both int limits are read, and one step past either gives 0. The minimum is written as a
    // subtraction because 2147483648 does not fit an int.
    const Case cases[] = {{"42", 42},          {" -7 ", -7},         {"+3", 3},  {"2147483647", 2147483647},
                          {"-2147483648", -2147483647 - 1},       {"2147483648", 0}, {"-2147483649", 0},
                          {"99999999999999999999", 0}, {"1.5", 0}, {"", 0}, {"abc", 0}, {"+-1", 0}, {"1e3", 0}};
    for (auto& c : cases) EXPECT_EQ(NumberHelper::ToInt(c.text), c.value) << c.text;
}

TEST_F(NumberHelperTest, TheDecimalSeparatorSettingChangesWritingOnly) {
    NumberHelper::SetDecimalSeparator(',');
    EXPECT_EQ(NumberHelper::ToStringValue(1500), "1,5A");
    EXPECT_EQ(NumberHelper::ToStringValue(1000), "1A");
    EXPECT_EQ(NumberHelper::ToBigInt("1,5A"), 1500);
    EXPECT_EQ(NumberHelper::ToBigInt("1.5A"), 1500);
    EXPECT_EQ(NumberHelper::ToBigInt(NumberHelper::ToStringValue(12345)), 12340);

    NumberHelper::SetDecimalSeparator(';');
    EXPECT_EQ(NumberHelper::DecimalSeparator(), ',');
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "decimal separator"), 1);
    NumberHelper::SetDecimalSeparator('.');
    EXPECT_EQ(NumberHelper::ToStringValue(1500), "1.5A");
}

TEST_F(NumberHelperTest, TheDecimalSeparatorBelongsToItsWorld) {
    NumberHelper::SetDecimalSeparator(',');
    {
        // The newest world is current, so the calls in this block reach next and leave the outer
        // world's comma alone.
        engine::World next;
        EXPECT_EQ(NumberHelper::ToStringValue(1500), "1.5A") << "a new world starts with the point";
        NumberHelper::SetDecimalSeparator(',');
    }
    EXPECT_EQ(NumberHelper::ToStringValue(1500), "1,5A");
}

// The refused characters include the ASCII neighbours of each range: / and : for digits, @ and [
// for capitals.
TEST_F(NumberHelperTest, DigitAndLetterClassesAreAsciiOnly) {
    for (char c : {'0', '5', '9'}) EXPECT_TRUE(NumberHelper::IsNumber(c)) << c;
    for (char c : {'/', ':', 'A', ' '}) EXPECT_FALSE(NumberHelper::IsNumber(c)) << c;
    for (char c : {'A', 'M', 'Z'}) EXPECT_TRUE(NumberHelper::IsCharacter(c)) << c;
    for (char c : {'@', '[', 'a', 'z', '5'}) EXPECT_FALSE(NumberHelper::IsCharacter(c)) << c;
}

}  // namespace
