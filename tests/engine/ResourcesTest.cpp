#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Resources.h"
#include "engine/World.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace engine;

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        folder.Write("data/PrebuildData.json", "[\"a\"]");
        folder.Write("data/tables/waves.json", "{}");
        folder.Write("data/notes", "plain");
        folder.Write("data/empty.txt", "");
        folder.Write("secret.txt", "outside");
        std::filesystem::create_symlink(folder.path() / "secret.txt", folder.path() / "data" / "leak.txt");
        std::filesystem::create_symlink(folder.path() / "data" / "tables", folder.path() / "data" / "alias");
        Resources::SetRoot(folder.path() / "data");
    }
    ~ResourcesTest() override { Resources::SetRoot({}); }

    TempFolder folder;
    World world;
    LogCapture log{world};
};

TEST_F(ResourcesTest, LoadsByNameWithOrWithoutTheExtension) {
    EXPECT_EQ(Resources::LoadText("PrebuildData"), "[\"a\"]");
    EXPECT_EQ(Resources::LoadText("PrebuildData.json"), "[\"a\"]");
    EXPECT_EQ(Resources::LoadText("tables/waves"), "{}");
    EXPECT_EQ(Resources::LoadText("notes"), "plain");
    EXPECT_EQ(Resources::LoadText("empty"), "");
    EXPECT_EQ(Resources::LoadText("alias/waves"), "{}") << "a link that stays inside is fine";
    EXPECT_EQ(log.lines.size(), 0u);
}

TEST_F(ResourcesTest, AMissingResourceIsEmptyAndLogged) {
    EXPECT_EQ(Resources::LoadText("nothing"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("tables"), std::nullopt) << "a folder is no text";
    EXPECT_EQ(log.Count(LogKind::Warning, "no text resource"), 2);
}

TEST_F(ResourcesTest, NamesThatWouldLeaveTheDataFolderAreRefused) {
    const std::string outside = (folder.path() / "secret.txt").string();
    for (const std::string& name : {outside, std::string("../secret.txt"), std::string("tables/../../secret"),
                                    std::string("leak.txt"), std::string("leak"), std::string("")}) {
        SCOPED_TRACE(name);
        const size_t before = log.lines.size();
        EXPECT_EQ(Resources::LoadText(name), std::nullopt);
        ASSERT_EQ(log.lines.size(), before + 1);
        EXPECT_EQ(log.lines.back().kind, LogKind::Error);
        EXPECT_NE(log.lines.back().text.find("refused"), std::string::npos);
    }
}

TEST_F(ResourcesTest, PathOfAFileStaysUnderTheRootOrIsRefused) {
    const auto root = std::filesystem::canonical(folder.path() / "data");
    EXPECT_EQ(Resources::PathOf("tables/waves.json"), root / "tables" / "waves.json");
    EXPECT_EQ(Resources::PathOf("sprites/none.png"), root / "sprites" / "none.png")
        << "a missing file keeps its place for the reader to report";
    EXPECT_EQ(log.lines.size(), 0u);
    for (const std::string& name : {std::string("leak.txt"), std::string("../secret.txt"), std::string("")}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Resources::PathOf(name), std::nullopt);
    }
    EXPECT_EQ(log.Count(LogKind::Error, "refused"), 3);
}
