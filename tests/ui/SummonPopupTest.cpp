/*
 * Drives the summon popup, its info popup and the shop's summon panel through a game scene,
 * checking the timed reveal, the gem and advertisement summons and the scrolling. A test sets the
 * player's gems and the shop record, fills the popup or presses a button, steps the world, then
 * reads back widgets, gear count and recorded events. The buttons come only after the reveal, so
 * tests step waitTime plus a frame before using them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/ManualClock.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "features/shop/ShopController.h"
#include "features/shop/ShopSaveData.h"
#include "features/shop/SummonAmmunition.h"
#include "features/shop/SummonGear.h"
#include "services/AdsMock.h"
#include "services/ServicesController.h"
#include "state/BattleSaveData.h"
#include "state/ConfigLoader.h"
#include "state/PlayerSecret.h"
#include "core/NumberHelper.h"
#include "engine/SpriteCatalog.h"
#include "support/GameScene.h"
#include "support/SimulatedAds.h"
#include "support/ShippedData.h"
#include "support/SummonUi.h"
#include "support/UiPress.h"
#include "ui/ScreenPanelSummon.h"
#include "ui/ScreenShop.h"
#include "ui/UIGroup.h"
#include "ui/kit/KitShell.h"
#include "ui/kit/UiKit.h"
#include "ui/popups/ItemSummon.h"
#include "ui/popups/PopupSummon.h"
#include "ui/popups/PopupSummonInfo.h"

using namespace Drovik;
using scenetest::GameScene;

namespace {

// The helper base supplies the popups, panel, record and stepping functions used unqualified
// below. Google Test builds a new fixture object for each test, so its members start fresh.
class SummonUiScene : public ::testing::Test, public scenetest::SummonUi {};

}  // namespace

// ---------------------------------------------------------------- the reveal

TEST_F(SummonUiScene, TheRevealRunsInRealTimeAtTimeScaleZeroAndTheButtonsFollowTheLastCell) {
    // Cells arrive 0.05 s apart and the buttons 0.15 s after the last: 11 x 0.05 + 0.15 = 0.7 and
    // 35 x 0.05 + 0.15 = 1.9. The two cell times bracket the last arrival: 0.5 < 0.55 < 0.6 and
    // 1.7 < 1.75 < 1.8.
    struct Case {
        int32_t quantity;
        double lastCellBefore, lastCellAt, buttonsAt;
    };
    // Eleven: the eleventh cell at 0.55 s, the buttons at 0.7 s; thirty-five: the buttons at 1.9 s.
    for (const Case& c : {Case{11, 0.5, 0.6, 0.7}, Case{35, 1.7, 1.8, 1.9}}) {
        engine::Time::SetTimeScale(0, "test");
        Fill(c.quantity);
        EXPECT_FLOAT_EQ(popup->waitTime, static_cast<float>(c.buttonsAt));
        EXPECT_EQ(ShownCells(), 0);
        EXPECT_FALSE(ButtonsShown());
        Step(c.lastCellBefore);
        EXPECT_LT(ShownCells(), c.quantity) << c.quantity;
        Step(c.lastCellAt - c.lastCellBefore);
        EXPECT_EQ(ShownCells(), c.quantity) << "the game is stopped, the reveal is not";
        EXPECT_FALSE(ButtonsShown()) << "the last cell is still scaling in";
        // The extra frame takes the clock past waitTime, so rounding in the summed steps cannot
        // leave the buttons late.
        Step(c.buttonsAt - c.lastCellAt + FRAME);
        EXPECT_TRUE(ButtonsShown()) << c.quantity;
        for (const auto& cell : popup->listItemSummon) {
            if (cell->node()->activeSelf()) {
                EXPECT_FLOAT_EQ(cell->node()->transform().localScale().x, 1.0f);
            }
        }
        EXPECT_EQ(ShownCells(), c.quantity) << "cells past the count stay hidden";
        engine::Time::SetTimeScale(1, "test");
    }
}

TEST_F(SummonUiScene, ASecondFillStopsTheFirstRevealAndShowsOnlyTheNewItems) {
    // One second stops this reveal midway, past eleven cells but short of its buttons at 1.9 s, so
    // the second fill must cancel a running routine. By the last checks 2.5 s have passed, enough
    // for a leftover one to show extra cells.
    Fill(35);
    Step(1.0);
    ASSERT_GT(ShownCells(), 11);
    popup->SetData({{1, GearType::Armor, SummonType::Gear}, {2, GearType::Armor, SummonType::Gear}}, SummonType::Gear);
    EXPECT_EQ(ShownCells(), 0);
    EXPECT_FALSE(ButtonsShown());
    Step(1.5);  // past where the first fill's buttons would have come
    EXPECT_EQ(ShownCells(), 2) << "the old routine brings back no cell";
    EXPECT_TRUE(ButtonsShown());
    EXPECT_EQ(popup->RevealedCount(), 2);
}

TEST_F(SummonUiScene, CellsShowTheirGradeFrameAndPicture) {
    // No step follows SetData, so frames and pictures must be set within the call, before any cell
    // is revealed. The aircraft sits in a gear summon: the item's own type, not the popup's, picks
    // its picture and scale.
    popup->SetData({{0, GearType::Weapon, SummonType::Gear}, {0, GearType::None, SummonType::Aircraft}}, SummonType::Gear);
    ItemSummon& weapon = *popup->listItemSummon[0];
    ItemSummon& aircraft = *popup->listItemSummon[1];
    ASSERT_TRUE(weapon.frameImage->sprite);
    EXPECT_EQ(weapon.frameImage->sprite->name, "frame_square_common");
    ASSERT_TRUE(weapon.iconImage->sprite);
    EXPECT_EQ(weapon.iconImage->sprite->name, "gear_weapon_00");
    EXPECT_FLOAT_EQ(weapon.iconImage->node()->transform().localScale().x, ItemSummon::GEAR_ICON_SCALE);
    ASSERT_TRUE(aircraft.iconImage->sprite);
    EXPECT_EQ(aircraft.iconImage->sprite->name, "aircraft_00");
    EXPECT_FLOAT_EQ(aircraft.iconImage->node()->transform().localScale().x, ItemSummon::AIRCRAFT_ICON_SCALE);
}

// ---------------------------------------------------------------- summoning again

TEST_F(SummonUiScene, TheBlockPressEndsWithTheRevealedPopupAndTheGemButtonsSummonAgain) {
    // 1000 gems pay for exactly two x11 summons at 500 each, so the balance runs 1000, 500, 0 and
    // a third has nothing to spend.
    player().gem = BigInteger(1000);
    record().dailyGearFreeSummon = 0;
    shop->node()->SetActive(false);
    panel->Show();
    ASSERT_TRUE(shop->node()->activeSelf()) << "the panel opens its container";
    EXPECT_EQ(panel->txtGem->text, NumberHelper::ToStringValue(BigInteger(1000)));

    PressAt(*panel->summonGear->btnSumX11->node());
    EXPECT_EQ(player().gem, BigInteger(500));
    EXPECT_EQ(GearItems(), 11);
    ASSERT_TRUE(popup->IsShow());
    EXPECT_EQ(panel->txtGem->text, NumberHelper::ToStringValue(BigInteger(500))) << "the panel is refreshed under the popup";
    Step(popup->waitTime + FRAME);
    EXPECT_EQ(ShownCells(), 11);
    ASSERT_TRUE(ButtonsShown());
    EXPECT_FALSE(popup->btnSumX35Free->node()->activeSelf()) << "no advertisement summon left today";
    EXPECT_FALSE(popup->btnSumX35->node()->activeSelf());
    ASSERT_TRUE(popup->btnSumX11->node()->activeSelf());

    PressAt(*popup->btnSumX11->node());
    EXPECT_EQ(player().gem, BigInteger(0));
    EXPECT_EQ(GearItems(), 22);
    EXPECT_FALSE(ButtonsShown()) << "the new items are revealing";
    // Invoke runs the handlers directly although the button is hidden during the reveal, so the
    // refusal must come from the handler: 22 items, not 33.
    popup->btnSumX11->onClick.Invoke();  // no gems left
    EXPECT_EQ(GearItems(), 22);

    Step(popup->waitTime + FRAME);
    scene.recorder->events.clear();
    PressAt(*popup->btnExit->node());
    EXPECT_EQ(scene.recorder->Count(EventName::GAMEPLAY_TUTORIAL_UPDATE), 1);
    EXPECT_TRUE(popup->isLockClick) << "it scales out";
    // With 500 gems a summon could be paid for again, so the unchanged balance shows that the
    // closing popup refuses the click.
    player().gem = BigInteger(500);
    popup->btnSumX11->onClick.Invoke();  // during the scale-out
    EXPECT_EQ(player().gem, BigInteger(500));
    Step(0.5);
    EXPECT_FALSE(popup->node()->activeSelf());
}

TEST_F(SummonUiScene, TheAdvertisementSummonGrantsOncePerPressInItsRewardCallback) {
    record().dailyGearFreeSummon = 2;
    record().numSummonGearAds = 11;
    Fill(1);
    Step(popup->waitTime + FRAME);
    ASSERT_TRUE(popup->btnSumX35Free->node()->activeSelf());
    EXPECT_EQ(popup->txtSummonAds->text, "Summon x11");
    EXPECT_EQ(popup->txtAdsCount->text, "(2/3)");

    scene.recorder->events.clear();
    // Only the first click may open an advertisement: one show, one event and 11 items, not the 11
    // + 12 = 23 of two grants.
    popup->btnSumX35Free->onClick.Invoke();
    popup->btnSumX35Free->onClick.Invoke();  // while the advertisement is open
    EXPECT_TRUE(popup->isAdOpen());
    EXPECT_EQ(GearItems(), 0) << "nothing before the reward";
    // The reward arrives during this step. The grant uses the stored size, 11, which then grows to
    // 12, while the daily count falls from 2 to 1.
    world.Step(FRAME);
    EXPECT_EQ(ads->showCount(), 1);
    EXPECT_EQ(scene.recorder->Count(EventName::SUMMON_GEAR), 1);
    EXPECT_EQ(GearItems(), 11) << "the size before it grows";
    EXPECT_EQ(record().numSummonGearAds, 12);
    EXPECT_EQ(record().dailyGearFreeSummon, 1);
    EXPECT_EQ(popup->count, 1) << "refilled by the shop";

    {
        // This advertisement ends without its reward, so the items stay at 11 and the daily count
        // at 1, yet isAdOpen must clear or the popup would stay blocked.
        SimulatedAds closing(*scene.services, false);  // closed early
        Step(popup->waitTime + FRAME);
        ASSERT_TRUE(closing.WaitUntilReady(world));
        popup->btnSumX35Free->onClick.Invoke();
        EXPECT_TRUE(closing.Showing());
        Step(SimulatedAds::SECONDS + 0.5);
        EXPECT_FALSE(popup->isAdOpen());
        EXPECT_EQ(GearItems(), 11);
        EXPECT_EQ(record().dailyGearFreeSummon, 1);
    }
    // The simulated service ended with its block, so the mock goes back in before the next press.
    scene.services->SetAds(ads);

    record().dailyGearFreeSummon = 0;
    Fill(1);
    Step(popup->waitTime + FRAME);
    EXPECT_FALSE(popup->btnSumX35Free->node()->activeSelf());
    popup->btnSumX35Free->onClick.Invoke();
    // The tally still holds the one show of the first press; the simulated showing did not pass
    // through the mock.
    EXPECT_EQ(ads->showCount(), 1) << "no count left: no advertisement";
}

// ---------------------------------------------------------------- the info popup

TEST_F(SummonUiScene, TheInfoPopupShowsTheSizesUpToTheCapAndTheOddsOfTheLevel) {
    // Below the cap the next size is one more, 34 to 35; at 35 the text reads MAX. The spent daily
    // count hides the button, not the cap: the end of this test presses it at size 35.
    struct Case {
        int32_t size, left;
        const char* count;
        const char* next;
        bool button;
    };
    for (const Case& c : {Case{34, 1, "x34", "Next Summon x35", true}, Case{35, 0, "x35", "MAX", false}}) {
        record().numSummonGearAds = c.size;
        record().dailyGearFreeSummon = c.left;
        info->SetData(SummonType::Gear);
        EXPECT_EQ(info->txtSummonCount->text, c.count);
        EXPECT_EQ(info->txtSummonNextCount->text, c.next);
        EXPECT_EQ(info->btnSummon->node()->activeSelf(), c.button) << c.size;
        Step(0.5);
    }
    ASSERT_FALSE(info->txtOdds.empty());
    EXPECT_TRUE(info->txtOdds[0]->node()->activeSelf());
    // A backward search from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(info->txtOdds[0]->text.rfind("Common ", 0), 0u) << info->txtOdds[0]->text;

    record().numSummonGearAds = 35;
    record().dailyGearFreeSummon = 1;
    info->SetData(SummonType::Gear);
    Step(0.5);
    PressAt(*info->btnSummon->node());
    EXPECT_EQ(GearItems(), 35);
    EXPECT_EQ(record().numSummonGearAds, 35) << "the size stops at 35";
    EXPECT_EQ(record().dailyGearFreeSummon, 0);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_FALSE(info->IsShow());
}

TEST_F(SummonUiScene, ScrollingToTheBottomBringsTheAmmunitionBlockToTheViewsCentre) {
    engine::ScrollRect* view = panel->scrollRect();
    ASSERT_NE(view, nullptr);
    // Gives a block's position in the view's own space, where y = 0 is the centre, whatever the
    // canvas's scale on screen.
    const auto at = [&](engine::Node& block) {
        return view->transform().InverseTransformPoint(block.transform().position());
    };
    engine::Node& ammunition = *panel->summonAmmunition->node();
    engine::Node& gear = *panel->summonGear->node();
    const engine::Vector3 ammunitionBefore = at(ammunition);
    ASSERT_LT(ammunitionBefore.y, -1.0f) << "at rest the ammunition block is below the centre";
    // Taken before the scroll: an unchanged gap afterwards shows that the whole content moved, not
    // the ammunition block alone.
    const float spacing = at(gear).y - ammunitionBefore.y;
    // No step follows, so the scroll must take effect within this call.
    panel->ScrollToBot();
    EXPECT_NEAR(at(ammunition).y, 0, 1e-3);
    EXPECT_NEAR(at(ammunition).x, ammunitionBefore.x, 1e-3) << "the view scrolls up and down only";
    EXPECT_NEAR(at(gear).y - at(ammunition).y, spacing, 1e-3) << "the blocks move together";
}
