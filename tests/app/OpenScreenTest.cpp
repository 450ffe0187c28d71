// GCC 12 at -O3 reports a string copy out of bounds in this file's option parsing that cannot happen.
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/scene/OpenScreen.h"
#include "core/Pool.h"
#include "support/GameWorld.h"
#include "ui/ScreenHeaders.h"
#include "ui/ScreenList.h"
#include "ui/UIGroup.h"

using namespace Drovik;


namespace {

// Builds the argument array that main would receive, with the program name first. The pointers
// lead into `args`, which is taken by value so that its text is writable and lives through the
// call. No null pointer closes the array; the count alone gives its end.
bool Parse(std::vector<std::string> args, tidewar::Options& out, std::string& error) {
    std::vector<char*> argv{const_cast<char*>("tidewar")};
    for (auto& a : args) argv.push_back(a.data());
    return tidewar::ParseOptions(static_cast<int>(argv.size()), argv.data(), out, error);
}

/// The game's exit code for a command line that stops before any play (behind a cross build's
/// emulator, as the other start-up tests run it).
int ExitCode(const std::string& arguments) {
    std::string command;
    // The emulator goes in front of the program path, with a space between them; without the
    // variable the program is started directly.
    if (const char* emulator = std::getenv("TIDEWAR_TEST_EMULATOR")) command.append(emulator).push_back(' ');
    command.append((std::filesystem::path(TIDEWAR_BINARY_DIR) / "tidewar").string());
    command.push_back(' ');
    command.append(arguments);
    command.append(" > /dev/null 2>&1");
    // Output is discarded, so only the status counts; an abnormal end gives -1, which cannot pass
    // for an exit code.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

#ifdef TIDEWAR_DEV_TOOLS

TEST(OpenScreen, TakesEveryTypeOfTheListAndRefusesAnUnknownOneNamingTheKnown) {
    tidewar::Options o;
    std::string error;
    // One of the two names used here begins with the other, so accepting both shows that the whole
    // name is compared.
    ASSERT_TRUE(Parse({"--open-screen", "PopupUpgradeFleetSize"}, o, error)) << error;
    EXPECT_EQ(o.openScreen, "PopupUpgradeFleetSize");
    ASSERT_TRUE(Parse({"--open-screen=PopupUpgradeFleet"}, o, error)) << error;
    EXPECT_FALSE(Parse({"--open-screen", "PopupNothing"}, o, error));
    EXPECT_NE(error.find("'PopupNothing'"), std::string::npos);
    // The leading space ties each match to the start of a name in the message.
    for (const char* known : {"ScreenInGame", "PopupSummon", "ScreenShop", "PopupSummonAmmunition"})
        EXPECT_NE(error.find(std::string(" ") + known), std::string::npos) << known;
    EXPECT_NE(tidewar::UsageText().find("--open-screen"), std::string::npos);
    // The built program must refuse the name too, before any play, and not just the parser called
    // directly.
    EXPECT_EQ(ExitCode("--headless --open-screen PopupNothing"), tidewar::EXIT_USAGE);
}

TEST(OpenScreen, EachTypeOpensItsScreenOverTheBattle) {
    GameWorld game;
    game.Step(0.1);
    UIGroup* ui = Pool::Get<UIGroup>();
    ASSERT_NE(ui, nullptr);
    for (const std::string& name : OpenScreen::Names()) {
        SCOPED_TRACE(name);
        // One world serves the whole list, so each screen opens on top of the state that the
        // earlier ones left.
        OpenScreen::AfterStart(game.world, name);
        game.Step(0.5);
        ScreenUI* shown = nullptr;
// Turns each entry of the screen list into one comparison. A name may be given as the type or as
// the accessor, and only the accessor that matches is called. If none does, `shown` stays null and
// the test stops at the check below.
#define TIDEWAR_SHOWN(accessor, T, ...) \
    if (name == #T || name == #accessor) shown = ui->accessor();
        TIDEWAR_ALL_SCREENS(TIDEWAR_SHOWN)
#undef TIDEWAR_SHOWN
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->IsShow());
        EXPECT_TRUE(shown->node()->activeInHierarchy());
        // The battle HUD stays; everything else goes for the next one.
        if (shown != ui->ScreenInGame()) ui->HideScreen(shown, false);
        game.Step(0.1);
    }
}

#else

// Without the development tools the same option must be unknown: refused by the parser, absent
// from the help text, and answered by the program with its usage exit code.
TEST(OpenScreen, IsNoOptionOfAReleaseBuild) {
    tidewar::Options o;
    std::string error;
    EXPECT_FALSE(Parse({"--open-screen", "PopupSummon"}, o, error));
    EXPECT_EQ(tidewar::UsageText().find("--open-screen"), std::string::npos);
    EXPECT_EQ(ExitCode("--headless --open-screen PopupSummon"), tidewar::EXIT_USAGE);
}

#endif
