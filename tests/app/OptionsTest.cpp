/*
 * Feeds argument lists to the command-line parser and checks the fields it fills or the message it
 * gives on refusal. Parse() turns a list of strings into the array form that main receives. The
 * cases cover both ways of giving a value, as a separate argument and after '=', along with the
 * limits of the accepted ranges and the help text that states them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

// Takes the list by value because the parser wants writable text; the copies last until the call
// returns.
bool Parse(std::vector<std::string> args, tidewar::Options& out, std::string& error) {
    std::vector<char*> argv{const_cast<char*>("tidewar")};
    for (auto& a : args) argv.push_back(a.data());
    return tidewar::ParseOptions(static_cast<int>(argv.size()), argv.data(), out, error);
}

}  // namespace

TEST(Options, ReadsEveryOption) {
    tidewar::Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--seconds", "12.5", "--data-dir", "/tmp/x", "--seed", "7", "--window",
                       "600x800", "--screenshot", "a.png"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(*o.seconds, 12.5);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    // The seed and the seconds are dereferenced, so they must have been set by the call above.
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.windowWidth, 600);
    EXPECT_EQ(o.windowHeight, 800);
    EXPECT_EQ(o.screenshot, "a.png");
}

TEST(Options, RefusesBadInputWithAMessage) {
    const std::vector<std::vector<std::string>> cases = {
        {"--seconds"}, {"--seconds", "ten"}, {"--seconds", "-1"}, {"--seed", "x"},
        {"--window", "10x"}, {"--window", "1x1"}, {"--bogus"},
        // An option where the value belongs: the value was left out, and no folder is named "--headless".
        {"--data-dir", "--headless"}, {"--game-data", "--seed", "1"}, {"--screenshot", "--help"},
        {"--seconds", "--headless"},
    };
    for (auto& args : cases) {
        // Fresh options and a fresh message for every case, so an earlier refusal cannot supply
        // the text checked here.
        tidewar::Options o;
        std::string error;
        EXPECT_FALSE(Parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(Options, EveryValueTakesTheEqualsFormAndEmptyFoldersAreRefused) {
    tidewar::Options o;
    std::string error;
    // Sits on the limits: 0 seconds is allowed while -1 is refused, and 64 and 8192 are the
    // smallest and largest window sides.
    ASSERT_TRUE(Parse({"--seconds=0", "--data-dir=/tmp/a=b", "--seed=9", "--window=64x8192", "--screenshot=s.png",
                       "--game-data=/g"},
                      o, error))
        << error;
    EXPECT_DOUBLE_EQ(*o.seconds, 0);
    EXPECT_EQ(o.dataDir, "/tmp/a=b") << "only the first '=' splits";
    EXPECT_EQ(*o.seed, 9u);
    EXPECT_EQ(o.windowWidth, 64);
    EXPECT_EQ(o.windowHeight, 8192);
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_EQ(o.gameData, "/g");
    // Given as a separate argument, a value that looks like an option is refused; after '=' it
    // cannot be mistaken for one. The reused options now take "--odd" in place of the earlier
    // folder.
    ASSERT_TRUE(Parse({"--data-dir=--odd"}, o, error)) << "joined, any value is taken as it is: " << error;
    EXPECT_EQ(o.dataDir, "--odd");

    // Covers empty values in both forms, a value given to a plain switch, and window sides just
    // outside the range, 63 and 8193.
    const std::vector<std::vector<std::string>> refused = {
        {"--data-dir", ""}, {"--data-dir="}, {"--game-data", ""}, {"--screenshot="}, {"--seconds="},
        {"--headless=yes"}, {"--window=63x100"}, {"--window=100x8193"},
    };
    for (auto& args : refused) {
        tidewar::Options bad;
        EXPECT_FALSE(Parse(args, bad, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

// Looks for fragments only, so the wording around them may change while the stated defaults and
// limits may not.
TEST(Options, HelpGivesEachDefaultAndTheWindowRange) {
    const std::string help = tidewar::UsageText();
    for (const char* part : {"default: 60 headless", "default 540x960", "each side 64 to 8192", "$XDG_DATA_HOME/tidewar",
                             "(default: from the clock)", "--name=value", "exit codes"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
}
