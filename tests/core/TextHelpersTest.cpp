/*
 * Tests the small text helpers: cached number texts, cutting and extracting between markers, stat
 * names, rich-text tags and version comparison. They are checked mostly by comparing returned text
 * or answers with literals; the builder form of the rich-text tags also changes the object it is
 * given. Only the last test needs a World, to capture the errors logged for text that is not a
 * version.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CompareVersion.h"
#include "core/RichTextExtensions.h"
#include "core/StringHelper.h"
#include "state/StringHelperGameplay.h"
#include "engine/World.h"
#include "state/StatType.h"
#include "support/LogCapture.h"

using Drovik::CompareVersion;
using Drovik::StatType;
using Drovik::StringHelper;
using Drovik::StringHelperGameplay;
using Drovik::StringFormatter::FormattedStringBuilder;
using Drovik::StringFormatter::RichTextExtensions;

namespace {

TEST(StringHelperTest, GetNumberReturnsOneCachedTextPerNumber) {
    // Held by reference on purpose: the later address comparisons need the first returned object
    // itself.
    const std::string& five = StringHelper::GetNumber(5);
    EXPECT_EQ(five, "5");
    EXPECT_EQ(&StringHelper::GetNumber(5), &five);
    for (int i = 0; i < 1000; ++i) StringHelper::GetNumber(i + 100);  // growing the map moves nothing
    EXPECT_EQ(&StringHelper::GetNumber(5), &five);
    EXPECT_EQ(StringHelper::GetNumber(-2147483647 - 1), "-2147483648");
}

TEST(StringHelperTest, RemoveBetweenCutsTheFirstMarkedRegionOnly) {
    struct Case {
        std::string text, start, end, expected;
    };
    // Both markers go along with the text between: "a(b)c(d)" loses "(b)" and keeps "(d)". With a
    // marker missing, or nothing between the two, the text stays whole.
    const std::vector<Case> cases = {
        {"Damage (x2)", "(", ")", "Damage "},
        {"a(b)c(d)", "(", ")", "ac(d)"},
        {"Damage ()", "(", ")", "Damage ()"},      // nothing between the markers
        {"Damage x2)", "(", ")", "Damage x2)"},    // no start
        {"Damage (x2", "(", ")", "Damage (x2"},    // no end after the start
        {") before (x)", "(", ")", ") before "},   // an end before the start does not count
        {"key[[old]]value", "[[", "]]", "keyvalue"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringHelper::RemoveBetweenString(c.text, c.start, c.end), c.expected) << c.text;
    EXPECT_EQ(StringHelper::RemoveBetweenParenthesis("Attack (%)"), "Attack ");
}

TEST(StringHelperTest, GetBetweenFindsTextAfterTheStart) {
    // The end is searched after the start, so in "data_12_x" the second "_" closes the first. An
    // empty end means up to the end of the text, and the flag keeps the markers in the result.
    EXPECT_EQ(StringHelper::GetBetweenString("data_12_x", "_", "_", false), "12");
    EXPECT_EQ(StringHelper::GetBetweenString("data_12_x", "_", "", false), "12_x");
    EXPECT_EQ(StringHelper::GetBetweenString("data_12_x", "_", "_", true), "_12_");
    EXPECT_EQ(StringHelper::GetBetweenString("data_12_x", "_", "", true), "_12_x");
    EXPECT_EQ(StringHelper::GetBetweenString("level_up", "lvl", "_"), "");
    EXPECT_EQ(StringHelper::GetBetweenString("level_up", "_", "#"), "");
    EXPECT_EQ(StringHelper::GetBetweenString("a__b", "_", "_"), "");
}

TEST(StatStringTest, NamesEachStatAndNothingElse) {
    // Indexed by StatType value, so the names must stay in the order of the enum, 0 to 6.
    const std::vector<std::string> names = {"Attack",       "Hp",         "Crit Rate",   "Crit Damage",
                                            "Attack Speed", "Hp Recover", "Income Bonus"};
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        EXPECT_EQ(StringHelperGameplay::GetStatString(static_cast<StatType>(i)), names[static_cast<size_t>(i)]);
    EXPECT_EQ(StringHelperGameplay::GetStatString(static_cast<StatType>(7)), "");
    EXPECT_EQ(StringHelperGameplay::GetStatString(static_cast<StatType>(-1)), "");
}

TEST(RichTextTest, TagsCloseInReverseOrder) {
    // The tag applied first stays outermost; a later one goes directly around the text, so Bold
    // then Red puts b outside color.
    EXPECT_EQ(RichTextExtensions::Red(RichTextExtensions::Bold("x")).ToString(), "<b><color=red>x</color></b>");
    EXPECT_EQ(RichTextExtensions::Italic(RichTextExtensions::Size("x", 20)).ToString(), "<size=20><i>x</i></size>");
    EXPECT_EQ(RichTextExtensions::Color(std::string("y"), "#ff0000").ToString(), "<color=#ff0000>y</color>");
    EXPECT_EQ(RichTextExtensions::DarkBlue("z").ToString(), "<color=darkblue>z</color>");
}

TEST(RichTextTest, BuilderFormAddsToTheSameBuilder) {
    FormattedStringBuilder builder(std::string("gold"));
    FormattedStringBuilder& same = RichTextExtensions::Yellow(RichTextExtensions::Bold(builder));
    EXPECT_EQ(&same, &builder);
    // String() gives the bare text, while the conversion to std::string adds the tags.
    EXPECT_EQ(builder.String(), "gold");
    const std::string text = builder;
    EXPECT_EQ(text, "<b><color=yellow>gold</color></b>");
    // The same tags wrap any other text.
    EXPECT_EQ(builder.Apply("gem"), "<b><color=yellow>gem</color></b>");
    EXPECT_EQ(FormattedStringBuilder().ToString(), "");
}

TEST(CompareVersionTest, ComparesComponentsAsNumbers) {
    // As plain text "1.10" would sort before "1.9"; as numbers 10 is above 9.
    EXPECT_TRUE(CompareVersion::IsHigher("1.10", "1.9"));
    EXPECT_TRUE(CompareVersion::IsLower("1.9", "1.10"));
    EXPECT_TRUE(CompareVersion::IsLower("1.2", "1.2.0"));  // an absent component ranks lowest
    EXPECT_FALSE(CompareVersion::IsEqual("1.2", "1.2.0"));
    EXPECT_TRUE(CompareVersion::IsEqual("2.0.1.7", "2.0.1.7"));
    EXPECT_TRUE(CompareVersion::IsHigherOrEqual("2.0.1.7", "2.0.1.7"));
    EXPECT_TRUE(CompareVersion::IsHigherOrEqual("3.0", "2.99.99"));
    EXPECT_TRUE(CompareVersion::IsLowerOrEqual("0.9.9", "1.0"));
    EXPECT_FALSE(CompareVersion::IsLowerOrEqual("1.0.1", "1.0"));
}

TEST(CompareVersionTest, NonVersionTextIsLoggedAndAnswersFalse) {
    engine::World world;
    LogCapture log{world};
    // Refused are a single part, more than four, an empty or negative part, stray characters and a
    // number beyond int32.
    for (const std::string bad : {"1", "1.2.3.4.5", "1..2", "1.-2", "v1.2", "1.2 ", "", "1.99999999999"}) {
        EXPECT_FALSE(CompareVersion::IsHigher(bad, "1.0")) << bad;
        // A false answer does not prove the opposite: IsHigher and IsLowerOrEqual both say no to
        // the same bad text.
        EXPECT_FALSE(CompareVersion::IsLowerOrEqual(bad, "1.0")) << bad;
        EXPECT_FALSE(CompareVersion::IsEqual("1.0", bad)) << bad;
    }
    // Eight texts times three calls, with one error per call.
    EXPECT_EQ(log.Count(engine::LogKind::Error, "not a version"), 24);
}

}  // namespace
