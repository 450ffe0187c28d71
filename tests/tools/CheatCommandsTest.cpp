// The game's developer commands on the panel of the running game (development builds only).
#if defined(TIDEWAR_DEV_TOOLS)
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Pool.h"
#include "engine/Button.h"
#include "engine/Input.h"
#include "features/mastery/MasterySaveData.h"
#include "features/traits/TraitSaveData.h"
#include "services/ModuleController.h"
#include "services/ServiceData.h"
#include "state/PlayerSecret.h"
#include "support/GameWorld.h"
#include "tools/CheatCode.h"
#include "ui/ScreenShopTest.h"
#include "ui/UIGroup.h"

using namespace Drovik;

namespace {

// Compares the whole label, trailing spaces included, and hands back the first match, or an empty
// Row when no row has that text. The table test looks its row up afresh for each case, because a
// label can change with the state it shows.
CheatCode::Row Find(CheatCode& cheat, const std::string& text) {
    for (const auto& row : cheat.rows())
        if (row->buttonText == text) return row;
    return nullptr;
}

}  // namespace

TEST(CheatCommands, EachRowChangesItsRecordAndABadInputChangesNothing) {
    GameWorld game;
    game.Step(0.5);
    CheatCode* cheat = ModuleController::cheatCode();
    ASSERT_NE(cheat, nullptr);
    auto player = [] { return _BaseBehaviour::PlayerData(); };
    struct Case {
        const char* row;
        const char* input;  // nullptr: a plain button
        // Called after the press, so it reads the live record; a value stored in the table would
        // date from before any press.
        std::function<std::string()> read;
        std::string expected;
    };
    // The cases share one game and run in order, so each starts from what the last one left. "Add
    // Gem" with "lots" expects the 1000 of the case before it, and "two" expects the 1 that "-4"
    // was raised to. Gold is compared with a lower bound, 10 times 1000 for 10A, so gold already
    // held does not matter.
    const Case cases[] = {
        {"Set Level", "12", [&] { return std::to_string(player()->level); }, "12"},
        {"Set Level", "0", [&] { return std::to_string(player()->level); }, "1"},
        {"Set Level", "-4", [&] { return std::to_string(player()->level); }, "1"},
        {"Set Level", "two", [&] { return std::to_string(player()->level); }, "1"},
        {"Add Gem", "1000", [&] { return player()->gem.ToString(); }, "1000"},
        {"Add Gem", "lots", [&] { return player()->gem.ToString(); }, "1000"},
        {"Add Gold", "10A", [&] { return (player()->gold >= BigInteger(10000)) ? "yes" : "no"; }, "yes"},
        {"Add Point", "10", [] { return std::to_string(_BaseBehaviour::MasteryData()->point); }, "-10"},
        {"Toggle NoAds", nullptr, [] { return std::to_string(Pool::Get<ServiceData>()->isNoAds); }, "1"},
    };
    for (const Case& c : cases) {
        CheatCode::Row row = Find(*cheat, c.row);
        ASSERT_TRUE(row) << c.row;
        // at(0) throws if the row takes no input, which fails the test instead of writing past an
        // empty list.
        if (c.input) row->inputParams.at(0).value = c.input;
        cheat->Press(row);
        EXPECT_EQ(c.read(), c.expected) << c.row << " " << (c.input ? c.input : "");
    }
    EXPECT_TRUE(Find(*cheat, "NoAds: True")) << "the toggle shows its state";
}

TEST(CheatCommands, AWinOnceTheArrowsNeverBelowOneAndTheFakePurchase) {
    GameWorld game;
    game.Step(0.5);
    CheatCode* cheat = ModuleController::cheatCode();
    ASSERT_NE(cheat, nullptr);
    PlayerSecret& player = *_BaseBehaviour::PlayerData();
    // A copy, while player refers to the live record, so the two can be compared after the win.
    const int32_t level = player.level;
    cheat->Press(Find(*cheat, "Set LEVEL_WIN"));
    cheat->Press(Find(*cheat, "Set LEVEL_WIN"));
    game.Step(0.1);
    EXPECT_EQ(player.level, level + 1) << "pressed twice in one level, won once";

    game.Step(2);  // the next level has started
    player.level = 1;
    // Press and release get a step each, so the game sees them in separate frames. The right arrow
    // then moving 1 to 2 shows that the arrows are heard at all, so the unchanged 1 comes from the
    // lower limit.
    game.world.input().KeyDown(engine::KeyCode::LeftArrow);
    game.Step(0.05);
    game.world.input().KeyUp(engine::KeyCode::LeftArrow);
    game.Step(0.05);
    EXPECT_EQ(player.level, 1) << "never below 1";
    game.world.input().KeyDown(engine::KeyCode::RightArrow);
    game.Step(0.05);
    EXPECT_EQ(player.level, 2);

    // The trailing space belongs to the label, and Find needs it to match.
    CheatCode::Row buy = Find(*cheat, "Fake buy IAP ");
    ASSERT_TRUE(buy);
    const BigInteger gem = player.gem;
    buy->dropdownParam.value = 0;  // "None"
    cheat->Press(buy);
    EXPECT_EQ(player.gem, gem) << "None grants nothing";
    EXPECT_FALSE(Pool::Get<ServiceData>()->isNoAds);
    buy->dropdownParam.value = 3;  // "NoAds"
    // Stops the test if the options are ever reordered, before index 3 buys something else.
    ASSERT_EQ(buy->dropdownParam.selected(), "NoAds");
    cheat->Press(buy);
    EXPECT_TRUE(Pool::Get<ServiceData>()->isNoAds) << "as a real purchase would";
}

TEST(ScreenShopTestTest, TheTestButtonBuysTheTestProductWhichOnlyLogs) {
    GameWorld game;
    game.Step(1.5);
    UIGroup* ui = _BaseBehaviour::UI();
    ASSERT_TRUE(ui && ui->ScreenShopTest() && ui->ScreenShopTest()->btnTestPurchase);
    PlayerSecret& player = *_BaseBehaviour::PlayerData();
    // Copies, so the checks at the end compare with the amounts held before the purchase.
    const BigInteger gem = player.gem, gold = player.gold;
    ui->ScreenShopTest()->node()->SetActive(true);  // shown: it starts
    game.Step(0.1);
    ui->ScreenShopTest()->btnTestPurchase->onClick.Invoke();
    game.Step(1.5);
    EXPECT_EQ(game.log.Count(engine::LogKind::Warning, "ReceivePurchaseItem com.drovik.test.product False"), 1);
    EXPECT_EQ(player.gem, gem);
    EXPECT_EQ(player.gold, gold) << "grants nothing";
}

#endif
