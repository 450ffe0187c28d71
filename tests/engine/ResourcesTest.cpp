/*
 * Checks how resource names turn into text and paths under a data folder, and how that folder is
 * found. The fixture builds a small tree on disk, with links leading inside and outside it, and
 * gives its data part to the current World through SetRoot. The tests then ask by name and read
 * both the answer and the log lines, so success, a plain miss and a refusal can be told apart. The
 * last test needs no world: it grows a folder tree step by step and asks DataFolder again after
 * each step.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/DataFolder.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace engine;

// Members are built in declaration order, so the world exists before the constructor body sets the
// root. The destructor body runs while the world is still alive, and only then do log, world and
// folder go, in that order.
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        folder.Write("data/PrebuildData.json", "[\"a\"]");
        folder.Write("data/tables/waves.json", "{}");
        folder.Write("data/notes", "plain");
        folder.Write("data/empty.txt", "");
        folder.Write("secret.txt", "outside");
        // By name both links look like ordinary entries. Only the resolved target shows that the
        // first leaves the data folder and the second stays in it.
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

TEST_F(ResourcesTest, TheDataFolderBelongsToItsWorld) {
    {
        // A new World becomes the current one, so the static Resources calls in this block act on
        // its root. After the block the fixture's world is current again, with the root it had.
        World next;
        EXPECT_NE(Resources::Root(), folder.path() / "data") << "a new world has not been given the folder";
        Resources::SetRoot(folder.path());
        EXPECT_EQ(Resources::LoadText("secret"), "outside");
    }
    EXPECT_EQ(Resources::Root(), folder.path() / "data");
    EXPECT_EQ(Resources::LoadText("PrebuildData"), "[\"a\"]");
}

TEST_F(ResourcesTest, NamesThatWouldLeaveTheDataFolderAreRefused) {
    // The names cover an absolute path, climbing with "..", and a link with and without its
    // extension. For example, tables/../../secret goes up from data/tables past data to the folder
    // holding secret.txt.
    const std::string outside = (folder.path() / "secret.txt").string();
    for (const std::string& name : {outside, std::string("../secret.txt"), std::string("tables/../../secret"),
                                    std::string("leak.txt"), std::string("leak"), std::string("")}) {
        SCOPED_TRACE(name);
        const size_t before = log.lines.size();
        EXPECT_EQ(Resources::LoadText(name), std::nullopt);
        // A fatal assertion, because back() on an empty vector would be undefined.
        ASSERT_EQ(log.lines.size(), before + 1);
        EXPECT_EQ(log.lines.back().kind, LogKind::Error);
        EXPECT_NE(log.lines.back().text.find("refused"), std::string::npos);
    }
}

TEST_F(ResourcesTest, PathOfAFileStaysUnderTheRootOrIsRefused) {
    // The expected paths start from the canonical root, since the temporary folder may itself be
    // reached through a link.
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

// The data folder is looked for beside the executable: the install tree's, then the build
// tree's, and the given fallback (the source tree's) only when neither holds data.
TEST(DataFolder, InstallThenBuildTreeThenTheFallback) {
    TempFolder folder;
    const std::filesystem::path root = folder.path();
    const std::filesystem::path bin = root / "prefix" / "bin";
    std::filesystem::create_directories(bin);
    // Relative to the executable's folder: from prefix/bin it leads to prefix/share/tidewar, and
    // the result expected below has no ".." left in it.
    const std::filesystem::path installed = std::filesystem::path("..") / "share" / "tidewar";
    folder.Write("source/data/config/waves.json", "{}");
    const std::filesystem::path source = root / "source" / "data";
    EXPECT_EQ(DataFolder::Locate(bin, installed, source), source) << "nothing beside the executable";
    folder.Write("prefix/share/tidewar/sprites.json", "{}");
    EXPECT_EQ(DataFolder::Locate(bin, installed, source), source) << "a folder without config/ is not data";
    folder.Write("prefix/bin/data/config/waves.json", "{}");
    EXPECT_EQ(DataFolder::Locate(bin, installed, source), bin / "data");
    // Now both places hold data, and the installed one wins over bin/data.
    folder.Write("prefix/share/tidewar/config/waves.json", "{}");
    EXPECT_EQ(DataFolder::Locate(bin, installed, source), root / "prefix" / "share" / "tidewar");
    EXPECT_EQ(DataFolder::Locate({}, installed, source), source) << "an unknown executable folder";
    EXPECT_EQ(DataFolder::Locate({}, installed, root / "nowhere"), std::filesystem::path());
}
