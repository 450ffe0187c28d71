/*
 * Checks that ParseRichText cuts tagged text into runs carrying colour, size and bold, and that
 * tags it cannot accept come back as plain text.
 */
#include <gtest/gtest.h>

#include "engine/RichText.h"

using namespace engine;

TEST(RichText, ColourTagsSplitTheTextIntoStyledRuns) {
    auto runs = ParseRichText("Current record <color=#4ADEFF>Lv.3</color> done", Color::white());
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Current record ");
    EXPECT_EQ(runs[0].color, Color::white());
    EXPECT_EQ(runs[1].text, "Lv.3");
    EXPECT_NEAR(runs[1].color.r, 0x4A / 255.0f, 1e-6);
    EXPECT_NEAR(runs[1].color.b, 1.0f, 1e-6);
    EXPECT_EQ(runs[2].text, " done");
    EXPECT_EQ(runs[2].color, Color::white());
}

TEST(RichText, NestingSizesBoldAndLineBreaks) {
    // Four runs are expected: bold A, B at size 30, a run standing for the line break, and C after
    // the bold has closed.
    auto runs = ParseRichText("<b>A<size=30>B</size></b>\nC", Color::black());
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[1].size, 30);
    EXPECT_TRUE(runs[2].newline);
    EXPECT_FALSE(runs[3].bold);
    EXPECT_EQ(runs[3].text, "C");
}

TEST(RichText, BrokenOrUnknownTagsStayVisible) {
    const char* cases[] = {"a <color=#GG0000>b", "x < y", "<blink>hi", "</color>", "<size=-3>z"};
    for (const char* text : cases) {
        std::string joined;
        // Joining the runs makes the check independent of how many pieces the parser cuts a
        // rejected tag into.
        for (auto& r : ParseRichText(text, Color::white())) joined += r.text;
        EXPECT_EQ(joined, text) << text;
    }
}
