/*
 * Tests LocalizationWrapper, which joins pieces of text, shows them in a label and keeps one entry
 * per label in a registry. Terms come out as they went in, whatever the language, so the expected
 * texts are plain joins. The registry goes with the current World, so a World must exist before
 * the first call, and a new one starts empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/LocalizationWrapper.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "support/LogCapture.h"

using Drovik::LocalizationWrapper;
using Drovik::LocalizeContent;

namespace {

class LocalisationTest : public ::testing::Test {
protected:
    // The label belongs to a node of the world, so the pointer is good only while that node lives.
    engine::Text* NewLabel(const std::string& name) {
        return world.CreateNode(name)->AddComponent<engine::Text>();
    }

    // Declared before log, which is built from it and must be destroyed first.
    engine::World world;
    LogCapture log{world};
};

TEST_F(LocalisationTest, TranslationTwiceKeepsOneEntryAndShowsTheLatest) {
    engine::Text* label = NewLabel("gold");
    // The text that follows the term is passed before the text that precedes it: "Gold", ": 5", "+
    // " shows "+ Gold: 5".
    LocalizationWrapper::Translation(label, "Gold", ": 5", "+ ");
    EXPECT_EQ(label->text, "+ Gold: 5");
    // The second call replaces the label's entry as a whole; nothing of the old "+ " or ": 5"
    // remains.
    LocalizationWrapper::Translation(label, "Gem", "!", "");
    EXPECT_EQ(label->text, "Gem!");
    ASSERT_EQ(LocalizationWrapper::ListTextTransInfo().size(), 1u);

    engine::Text* other = NewLabel("level");
    LocalizationWrapper::Translation(other, "Level");
    EXPECT_EQ(other->text, "Level");
    EXPECT_EQ(LocalizationWrapper::ListTextTransInfo().size(), 2u);
    EXPECT_EQ(label->text, "Gem!");
}

TEST_F(LocalisationTest, PiecesShowJoinedAsWritten) {
    engine::Text* label = NewLabel("title");
    LocalizationWrapper::Translation(label, {{"Wave ", true}, {"12", false}, {"/30", false}});
    EXPECT_EQ(label->text, "Wave 12/30");
    const auto& entry = LocalizationWrapper::ListTextTransInfo().front();
    ASSERT_EQ(entry.listContent.size(), 3u);
    EXPECT_TRUE(entry.listContent[0].isLocalize);

    // The three-piece composition marks only the term for translation.
    const LocalizationWrapper::TextTransInfo info(label, "term", "pre", "post");
    // This constructor takes the leading text before the trailing one, the reverse of
    // Translation's order, so arguments cannot be moved from one to the other unchanged.
    ASSERT_EQ(info.listContent.size(), 3u);
    EXPECT_EQ(info.listContent[0].content, "pre");
    EXPECT_FALSE(info.listContent[0].isLocalize);
    EXPECT_TRUE(info.listContent[1].isLocalize);
    EXPECT_EQ(info.listContent[2].content, "post");
}

TEST_F(LocalisationTest, TermsPassThroughUnchanged) {
    // Empty text, percent signs and markup must also come through untouched.
    for (const std::string term : {"", "Attack", "Crit Rate 5%", "<b>x</b>"})
        EXPECT_EQ(LocalizationWrapper::GetTranslation(term), term);
    engine::Application::Current().systemLanguage = "German";
    EXPECT_EQ(LocalizationWrapper::CurrentLanguage(), "German");
    engine::Text* label = NewLabel("kept");
    LocalizationWrapper::Translation(label, "Hp");
    LocalizationWrapper::ChangeLanguage("German");
    LocalizationWrapper::LocalizeAll(true);
    EXPECT_EQ(label->text, "Hp");
}

TEST_F(LocalisationTest, GoneOrMissingElementsAreSafe) {
    engine::Text* label = NewLabel("gone");
    LocalizationWrapper::Translation(label, "Old");
    // A copy, so that it can be used after the label's node is destroyed.
    const LocalizationWrapper::TextTransInfo entry = LocalizationWrapper::ListTextTransInfo().front();
    world.Destroy(label->node());
    // Gives the destruction a frame to take effect before the entry is used.
    world.Step(0.016);
    entry.Localize();  // nothing to write into

    LocalizationWrapper::Translation(nullptr, "Lost");
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "no text element"), 1);
    // The null label was only warned about; the one entry is still that of the destroyed label.
    EXPECT_EQ(LocalizationWrapper::ListTextTransInfo().size(), 1u);
}

TEST(LocalisationWorldTest, EachWorldStartsWithAnEmptyRegistry) {
    {
        // The inner block ends the first world, with its one entry, before the second is built.
        engine::World first;
        LocalizationWrapper::Translation(first.CreateNode("a")->AddComponent<engine::Text>(), "A");
        EXPECT_EQ(LocalizationWrapper::ListTextTransInfo().size(), 1u);
    }
    engine::World second;
    EXPECT_TRUE(LocalizationWrapper::ListTextTransInfo().empty());
}

}  // namespace
