/*
 * Checks number and time texts by tables of inputs with the exact text or value expected, calling
 * static functions of NumberFormatter and StringHelperGameplay directly. The loops stream the
 * input into the failure message, which is how a failing row is found. The calls need no set-up,
 * apart from the static DebugNumberFormat flag: the test that turns it on must turn it off again,
 * or later number texts would come out in scientific form.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/JsonFields.h"
#include "core/NumberFormatter.h"
#include "state/StringHelperGameplay.h"
#include "core/TimeSpan.h"

using Drovik::NumberFormatter;
using Drovik::StringHelperGameplay;
using Drovik::TimeSpan;
using Suffix = NumberFormatter::TimeSuffix;

namespace {

TEST(NumberFormatterTest, RoundsToSignificantDigitsHalvesToEven) {
    struct Case {
        double value;
        int digits;
        double expected;
    };
    // To three digits 1235 is 123.5 tens and 1245 is 124.5 tens; both go to the even 124, hence
    // 1240 twice. A negative value comes back unrounded.
    const std::vector<Case> cases = {
        {12345, 3, 12300},  {999999, 3, 1000000}, {1235, 3, 1240},   {1245, 3, 1240},
        {0.012345, 2, 0.012}, {1e246, 3, 1e246},  {0, 3, 0},         {-12345, 3, -12345},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberFormatter::Round(c.value, c.digits), c.expected) << c.value;
}

TEST(NumberFormatterTest, MinifyFormatWritesCompactSuffixes) {
    struct Case {
        double value;
        std::string text;
    };
    // Rounding comes before the choice of suffix, so 999999 becomes 1000000 and reads "1M". After
    // T the suffixes are letter pairs, one per factor of 1000 from 1e15: 1.5e92 is 150e90, 25
    // steps past "aa", which is "az", and 1e93 moves on to "ba". "cz" is the last, so 1e249 stays
    // a count of it. Negative values are not shortened.
    const std::vector<Case> cases = {
        {999999, "1M"},  {1234567, "1.23M"}, {999, "999"},       {12345, "12.3K"}, {1000, "1K"},
        {1e12, "1T"},    {1e15, "1aa"},      {1.5e92, "150az"},  {1e93, "1ba"},    {1e246, "1cz"},
        {1e249, "1000cz"}, {0, "0"},         {-1500, "-1500"},   {0.5, "0.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberFormatter::MinifyFormat(c.value), c.text) << c.value;
    // The integer and float forms convert first; Minify alone skips the rounding.
    EXPECT_EQ(NumberFormatter::MinifyFormat(int64_t{999999}), "1M");
    EXPECT_EQ(NumberFormatter::MinifyFormat(12345), "12.3K");
    EXPECT_EQ(NumberFormatter::MinifyFormat(1234567.0f), "1.23M");
    EXPECT_EQ(NumberFormatter::Minify(999999), "1000K");
    EXPECT_EQ(NumberFormatter::Minify(1005), "1.01K");
}

TEST(NumberFormatterTest, DebugFlagSwitchesToScientific) {
    // One decimal and an exponent of at least three digits.
    EXPECT_EQ(NumberFormatter::DebugNumberFormation(12345), "1.2E+004");
    EXPECT_EQ(NumberFormatter::DebugNumberFormation(0.05), "5.0E-002");
    NumberFormatter::DebugNumberFormat = true;
    // The text is taken while the flag is on and compared once it is off, because the flag is
    // static and outlives this test.
    const std::string text = NumberFormatter::MinifyFormat(1234567.0);
    NumberFormatter::DebugNumberFormat = false;
    EXPECT_EQ(text, "1.2E+006");
}

TEST(NumberFormatterTest, FormatMoneyTruncatesIntoItsSteps) {
    struct Case {
        int64_t value;
        std::string text;
    };
    // K starts at 100,000, M at ten million, B at ten thousand million and "aa" at 10^12; the
    // count is cut, never rounded. Near 10^10 floats lie 1024 apart, so 9,999,999,488 is exactly
    // halfway and goes to the even neighbour below, while one more reaches 10^10. The step is
    // chosen from that float but the count from the whole number, hence "9B" and not "10B".
    // Negative amounts keep all their digits.
    const std::vector<Case> cases = {
        {99'999, "99999"},
        {100'000, "100K"},
        {9'999'999, "9999K"},
        {10'000'000, "10M"},
        {9'999'999'488, "9999M"},  // below 10^10 even in single precision
        {9'999'999'489, "9B"},     // rounds to 10^10 as a float
        {10'000'000'000, "10B"},
        {999'999'999'999, "999B"},
        {1'000'000'000'000, "1aa"},
        {3'000'000'000'000'000, "3bb"},
        {INT64_MAX, "9cc"},
        {-5'000'000, "-5000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormatter::FormatMoney(c.value, false), c.text) << c.value;
        // With true the shortening is off for the whole table, whatever the size.
        EXPECT_EQ(NumberFormatter::FormatMoney(c.value, true), std::to_string(c.value));
    }
    // The 32-bit form has no "B" step.
    EXPECT_EQ(NumberFormatter::FormatMoney(int32_t{2'000'000'000}, false), "2000M");
    EXPECT_EQ(NumberFormatter::FormatMoney(int32_t{150'000}, false), "150K");
    EXPECT_EQ(NumberFormatter::FormatMoney(int32_t{150'000}, true), "150000");
}

TEST(NumberFormatterTest, PlainAndPatternTextsIgnoreTheLocale) {
    // The text is the whole price less one hundredth.
    EXPECT_EQ(NumberFormatter::FormatPriceText(10), "9.99");
    EXPECT_EQ(NumberFormatter::FormatPriceText(5), "4.99");
    EXPECT_EQ(NumberFormatter::FormatPriceText(1), "0.99");

    EXPECT_EQ(NumberFormatter::ToInvariantCultureString(123.25), "123.25");
    EXPECT_EQ(NumberFormatter::ToInvariantCultureString(0.1), "0.1");
    // A double turns to scientific form at 1e15, a float already at 1e7. The exponent has a sign
    // and at least two digits.
    EXPECT_EQ(NumberFormatter::ToInvariantCultureString(1e14), "100000000000000");
    EXPECT_EQ(NumberFormatter::ToInvariantCultureString(1e15), "1E+15");
    EXPECT_EQ(NumberFormatter::ToInvariantCultureString(-2.5e-6), "-2.5E-06");
    EXPECT_EQ(NumberFormatter::ToInvariantCultureString(1e7f), "1E+07");

    // Fractions are floored, which is why -0.5 gives -1. Thousands are parted by spaces, and a
    // million exactly is still written in full.
    EXPECT_EQ(NumberFormatter::MinifySuperCashValue(999.9), "999");
    EXPECT_EQ(NumberFormatter::MinifySuperCashValue(12345.6), "12 345");
    EXPECT_EQ(NumberFormatter::MinifySuperCashValue(1'000'000), "1 000 000");
    EXPECT_EQ(NumberFormatter::MinifySuperCashValue(1'234'567), "1.23M");
    EXPECT_EQ(NumberFormatter::MinifySuperCashValue(-0.5), "-1");

    // One decimal with halves away from zero, and a decimal of zero is dropped: 9.96 rounds to
    // 10.0 and reads "10".
    EXPECT_EQ(NumberFormatter::MinifyIncomeFactor(1.25), "1.3");
    EXPECT_EQ(NumberFormatter::MinifyIncomeFactor(2.0), "2");
    EXPECT_EQ(NumberFormatter::MinifyIncomeFactor(0.04), "0");
    EXPECT_EQ(NumberFormatter::MinifyIncomeFactor(9.96), "10");
}

TEST(NumberFormatterTest, FormatTimeStringKeepsTwoPartsUnlessFull) {
    struct Case {
        int64_t seconds;
        bool full;
        std::string text;
    };
    // Parts that are zero are skipped, so 86,405 seconds read "1d 5s " with no hours or minutes.
    // Without full the text stops after two written parts: 90,061 is 1d 1h 1m 1s and keeps the
    // first two. Each part brings its own trailing space, but the "0s" for zero or negative time
    // has none.
    const std::vector<Case> cases = {
        {3725, false, "1h 2m "}, {3725, true, "1h 2m 5s "}, {0, false, "0s"},
        {90'061, false, "1d 1h "}, {90'061, true, "1d 1h 1m 1s "}, {86'405, false, "1d 5s "},
        {59, false, "59s "},       {-30, false, "0s"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberFormatter::FormatTimeString(c.seconds, c.full), c.text) << c.seconds;
    EXPECT_EQ(NumberFormatter::FormatTimeString(61.9, false), "1m 1s ");
    EXPECT_EQ(NumberFormatter::FormatTimeString(3725, false), "1h 2m ");
}

TEST(NumberFormatterTest, SpanTexts) {
    // Four arguments start at days, three at hours. The two units from the largest non-zero one
    // are written, and here a zero second unit stays, as in "3h 0m".
    EXPECT_EQ(NumberFormatter::ConvertTimeToDayHoursMinuteSeconds(TimeSpan(2, 5, 30, 0)), "2d 5h");
    EXPECT_EQ(NumberFormatter::ConvertTimeToDayHoursMinuteSeconds(TimeSpan(0, 4, 7)), "4m 7s");
    EXPECT_EQ(NumberFormatter::ConvertTimeToDayHoursMinuteSeconds(TimeSpan(3, 0, 59)), "3h 0m");
    // Hours do not roll over into days.
    EXPECT_EQ(NumberFormatter::ConvertTimeToHoursMinuteSeconds(TimeSpan(27, 5, 9)), "27:05:09");
    EXPECT_EQ(NumberFormatter::ConvertTimeToHoursMinuteSeconds(TimeSpan::FromSeconds(0.4)), "00:00:00");
}

TEST(NumberFormatterTest, NeededSuffixesKeepTheLargestAllowedUnit) {
    struct Case {
        TimeSpan span;
        int32_t count;
        Suffix largest;
        std::vector<Suffix> expected;
    };
    // Units that are zero are left out, so 2h 0m 30s needs only h and s. With h as the largest,
    // the day in the third row counts as 24 hours and yields h. A span with no whole second still
    // yields s, so the list is not empty.
    const std::vector<Case> cases = {
        {TimeSpan(), 2, Suffix::d, {Suffix::s}},
        {TimeSpan(2, 0, 30), 3, Suffix::d, {Suffix::h, Suffix::s}},
        {TimeSpan(1, 0, 5, 0), 2, Suffix::h, {Suffix::h, Suffix::m}},
        {TimeSpan(1, 2, 3, 4), 4, Suffix::d, {Suffix::d, Suffix::h, Suffix::m, Suffix::s}},
        {TimeSpan(1, 2, 3, 4), 2, Suffix::d, {Suffix::d, Suffix::h}},
        {TimeSpan(0, 3, 0), 2, Suffix::h, {Suffix::m}},
        {TimeSpan::FromSeconds(0.5), 2, Suffix::m, {Suffix::s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberFormatter::GetNeededSuffixesOrdered(c.span, c.count, c.largest), c.expected)
            << c.span.TotalSeconds();
}

TEST(NumberFormatterTest, SmallHelpers) {
    EXPECT_EQ(NumberFormatter::SecondsToMinutes(119), 1);
    // Division cuts toward zero, so -119 seconds give -1 and not -2.
    EXPECT_EQ(NumberFormatter::SecondsToMinutes(-119), -1);
    EXPECT_EQ(NumberFormatter::SecondsToHours(7199), 1);
    EXPECT_TRUE(NumberFormatter::InRange(5, 5, 6));
    // Both bounds belong to the range.
    EXPECT_TRUE(NumberFormatter::InRange(6, 5, 6));
    EXPECT_FALSE(NumberFormatter::InRange(7, 5, 6));
}

// A record whose defaults alone give a full JSON text; the macro's list sets the order of the
// members.
struct AdUnit {
    std::string id = "banner";
    int32_t slot = 2;
    std::vector<float> weights{0.5f};
    DROVIK_JSON_FIELDS(AdUnit, id, slot, weights)
};

TEST(NumberFormatterTest, JsonSerializeWritesMembersInDeclaredOrder) {
    EXPECT_EQ(NumberFormatter::JsonSerialize(AdUnit{}), R"({"id":"banner","slot":2,"weights":[0.5]})");
    EXPECT_EQ(NumberFormatter::JsonSerialize(std::vector<AdUnit>(2)),
              R"([{"id":"banner","slot":2,"weights":[0.5]},{"id":"banner","slot":2,"weights":[0.5]}])");
}

TEST(CountdownTextTest, MinutesAndSecondsWithHoursFirstFromOneHour) {
    struct Case {
        double seconds;
        std::string text;
    };
    // Seconds are cut, so 3599.9 stays below the hour form. Negative time reads as zero, and hours
    // grow past two digits instead of turning into days: 360,000 / 3600 is 100.
    const std::vector<Case> cases = {
        {-5, "00m00s"},       {0, "00m00s"},        {59.7, "00m59s"},     {119.5, "01m59s"},
        {65, "01m05s"},       {3599.9, "59m59s"},   {3600, "01h00m00s"},  {3725, "01h02m05s"},
        {90'000, "25h00m00s"}, {360'000, "100h00m00s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringHelperGameplay::GetTimeFormat(TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;
}

}  // namespace
