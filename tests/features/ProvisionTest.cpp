/*
 * Drives the provision owner through its daily claim, its market purchases and a change of day.
 * Tests load a small scene, write money and flags straight into the owner's record, then check
 * what the next call does to them. Ships come from the shared battle data, and a new date reaches
 * the record through a world step with the day clock loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventName.h"
#include "engine/ManualClock.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "features/provision/ProvisionController.h"
#include "state/BattleSaveData.h"
#include "state/DateTimeController.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"

using namespace Drovik;
using scenetest::GameScene;

namespace {

void Own(int32_t ships) {
    auto& owned = _BaseBehaviour::BattleData()->dictPlayerShip;
    // Cleared first, so the argument is the total, not an addition: Own(10) leaves ids 100 to 109.
    owned.clear();
    for (int32_t id = 0; id < ships; ++id) owned.insert_or_assign(100 + id, std::make_shared<ShipExpData>(1, 0));
}

/// The provision owner with a fund table (10 ships pay 200 a day, capped at 600) and two market
/// slots, on a manual clock that the day clock reads.
class Provisions : public ::testing::Test {
protected:
    Provisions() {
        world.logSinks().SetStderr(false);
        table->moneyData = {{9, 180, 570}, {10, 200, 600}};
        // A single offer per slot keeps the prices known: 120 in slot 1, 60 in slot 2.
        table->slotMarketDatas = {{1, {{ItemMarketType::Wood, 5, 120, 1}}}, {2, {{ItemMarketType::Gem, 20, 60, 1}}}};
    }
    void Load(bool withDayClock = false) {
        scene.Load(world, [&](engine::World&, engine::Node* root) {
            if (withDayClock) day = root->AddChild("DateTime")->AddComponent<DateTimeController>();
            owner = root->AddChild("Provision")->AddComponent<ProvisionController>(table);
        });
        world.Step(1.0 / 60);
    }
    // Needs Load first, because owner is null until the scene is built.
    ProvisionSaveData& Record() { return *owner->provisionSaveData; }

    // Declared before world, which is built from it; members initialise in declaration order.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::World world{clock};
    LogCapture log{world};
    GameScene scene;
    std::shared_ptr<ProvisionConfig> table = std::make_shared<ProvisionConfig>();
    ProvisionController* owner = nullptr;
    DateTimeController* day = nullptr;
};

}  // namespace

// ---------------------------------------------------------------- the fund and the market

TEST_F(Provisions, AClaimMayPassTheCapOnceAndIsThenRefused) {
    Load();
    Own(13);
    // 200 from the ten-ship row plus 3 x 20, the step between the last two rows.
    EXPECT_EQ(owner->GetMoneyDaily(), 260) << "20 more a day for each ship past the table";
    Own(10);
    Record().money = 590;
    ASSERT_TRUE(owner->ClaimMoneyDaily());
    EXPECT_EQ(Record().money, 790) << "the cap is tested before the claim only";
    EXPECT_FALSE(Record().isHaveFreeMoneyDaily);
    EXPECT_EQ(scene.recorder->Count(EventName::CURRENCY_CHANGE), 1);

    EXPECT_FALSE(owner->ClaimMoneyDaily()) << "claimed today";
    // Renewed by hand, so the refusal below can come from the cap alone: 790 is over 600.
    Record().isHaveFreeMoneyDaily = true;  // a new day
    EXPECT_FALSE(owner->ClaimMoneyDaily()) << "at or over the cap";
    Record().money = 600;
    EXPECT_FALSE(owner->ClaimMoneyDaily()) << "exactly at the cap";
    EXPECT_EQ(Record().money, 600);
    EXPECT_TRUE(Record().isHaveFreeMoneyDaily) << "a refused claim changes nothing";
    EXPECT_EQ(scene.recorder->Count(EventName::CURRENCY_CHANGE), 1);
    Record().money = 599;
    EXPECT_TRUE(owner->ClaimMoneyDaily());
    EXPECT_EQ(Record().money, 799);
}

TEST_F(Provisions, NoOfferIsSoldTwiceAndAShortPurseBuysNothing) {
    Load();
    Record().money = 150;
    EXPECT_FALSE(owner->OnBuyItem(7)) << "no offer in that slot";
    ASSERT_TRUE(owner->OnBuyItem(1));
    EXPECT_EQ(Record().money, 30);
    EXPECT_TRUE(Record().GetItemMarket(1)->isSold);
    // Refilled, so a lack of money cannot explain the refusal.
    Record().money = 500;
    EXPECT_FALSE(owner->OnBuyItem(1)) << "already sold";
    EXPECT_EQ(Record().money, 500);
    // One short of the price of 60.
    Record().money = 59;
    EXPECT_FALSE(owner->OnBuyItem(2)) << "too little money";
    EXPECT_FALSE(Record().GetItemMarket(2)->isSold);
    EXPECT_EQ(Record().money, 59);
}

TEST_F(Provisions, TheDayClockRollsAFreshMarketAndRenewsTheClaim) {
    constexpr int64_t DAY = 24 * 60 * 60 * engine::TICKS_PER_SECOND;
    // Noon keeps single frames far from midnight, so the date changes just where the test moves
    // it.
    const int64_t noon = 738'000 * DAY + DAY / 2;
    clock->SetNow(noon, 0);
    Load(true);
    Own(10);
    // 500 - 120 + 200 ends at 580, so the claim starts well below the cap.
    Record().money = 500;
    ASSERT_TRUE(owner->OnBuyItem(1));
    ASSERT_TRUE(owner->ClaimMoneyDaily());
    // Below the cap again: the next refusal is due to the day, and tomorrow's claim gives 100 +
    // 200 = 300.
    Record().money = 100;
    world.Step(1.0 / 60);
    EXPECT_TRUE(Record().GetItemMarket(1)->isSold) << "the same day keeps the market";
    EXPECT_FALSE(owner->ClaimMoneyDaily());

    clock->SetNow(noon + DAY, 0);
    world.Step(1.0 / 60);
    ASSERT_EQ(Record().lstItems.size(), 2u);
    EXPECT_FALSE(Record().GetItemMarket(1)->isSold) << "yesterday's offers are gone";
    EXPECT_TRUE(owner->ClaimMoneyDaily());
    EXPECT_EQ(Record().money, 300);
}
