/*
 * Checks that equipped accessories keep their effect across a restart and that aircraft changes
 * update their bonuses at once. The restart test runs two game worlds in turn on one save folder
 * and compares what the second loads with what the first left. The aircraft test raises the equip
 * and unequip events directly and reads the bonus with no frame in between.
 */
#include <gtest/gtest.h>

#include "battle/Damage.h"
#include "battle/FightInfo.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/EventParam.h"
#include "features/accessories/AccessoriesController.h"
#include "features/accessories/AccessoryComponents.h"
#include "state/PlayerBattleController.h"
#include "state/PlayerInfo.h"
#include "support/GameWorld.h"
#include "support/TempFolder.h"

using namespace Drovik;

namespace {

float CritDamage() {
    return _BaseBehaviour::PlayerBattle()->playerInfo->fightInfo->damage->critDamage;
}

}  // namespace

TEST(AccessoriesRestart, EquippedAccessoriesComeBackInTheSameStateAndActFromTheFirstFrame) {
    TempFolder folder;
    float withSapphire = 0;
    int32_t flame = 0;
    {
        GameWorld game(folder.path());
        game.Step(1);
        auto* owner = Controllers::Get<AccessoriesController>();
        ASSERT_NE(owner, nullptr) << "placed in the scene";
        const float plain = CritDamage();
        // The accessories are put straight into the save data as obtained, so the test needs no
        // summon before equipping them.
        owner->saveData->listObtainedAccessories = {{1, 1, AccessoriesType::Gem}, {19, 1, AccessoriesType::Book}};
        owner->EquipAccessory(1, AccessoriesType::Gem);
        owner->EquipAccessory(19, AccessoriesType::Book);
        withSapphire = CritDamage();
        EXPECT_FLOAT_EQ(withSapphire, plain + 20) << "the stats were rebuilt at once";
        game.Step(3.5);
        flame = owner->saveData->bossDamgeIncreaseByTime;
        // Makes sure the book has ramped before the restart; with a value of 0 the later
        // comparison would prove little.
        ASSERT_GE(flame, 3);
        game.world.Quit();
    }
    GameWorld again(folder.path());
    auto* owner = Controllers::Get<AccessoriesController>();
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->saveData->GetEquipAccessory(AccessoriesType::Gem), 1);
    EXPECT_EQ(owner->saveData->GetEquipAccessory(AccessoriesType::Book), 19);
    EXPECT_EQ(owner->saveData->critDmgBonus, 20);
    // No frame has been stepped in this world yet, so the bonus must come from loading alone.
    EXPECT_FLOAT_EQ(CritDamage(), withSapphire) << "from the first frame";
    // The effect components are looked up only after one frame, unlike the stats above.
    again.Step(1.0 / 60);
    EXPECT_NE(dynamic_cast<Sapphire*>(owner->GetEffect(AccessoriesType::Gem)), nullptr);
    auto* book = dynamic_cast<FlameBook*>(owner->GetEffect(AccessoriesType::Book));
    ASSERT_NE(book, nullptr);
    EXPECT_FALSE(book->isEquip) << "recreated without Equip";
    again.Step(2);
    // Two seconds would be enough for the ramp to move if it were running, so an equal value shows
    // that it is idle.
    EXPECT_EQ(owner->saveData->bossDamgeIncreaseByTime, flame) << "the book ramps only after its next Equip";
    owner->ReloadAccessoriesEffect();
    // Reloading starts the ramp again from the saved value; 1.2 seconds leave room for one step of
    // a second but not for two.
    again.Step(1.2);
    EXPECT_EQ(owner->saveData->bossDamgeIncreaseByTime, flame + 1);
}

TEST(AccessoriesRestart, EquippingAnAircraftReappliesTheEquippedAccessoriesAtOnce) {
    GameWorld game;
    game.Step(1);
    auto* owner = Controllers::Get<AccessoriesController>();
    ASSERT_NE(owner, nullptr);
    owner->saveData->listObtainedAccessories = {{7, 1, AccessoriesType::Necklace}};
    owner->EquipAccessory(7, AccessoriesType::Necklace);  // counts patrol aircraft
    const BigInteger before = owner->saveData->hpBonus;
    constexpr int32_t SLOT = 4;
    constexpr int32_t PATROL_DRONE = 4;  // tagged drone and patrol in the shipped table
    EventController::RaiseEvent(EventName::EQUIP_AIRCRAFT, EventParam(nullptr, SLOT, PATROL_DRONE));
    EXPECT_GT(owner->saveData->hpBonus, before) << "the new aircraft counts in the same call";
    EventController::RaiseEvent(EventName::UNEQUIP_AIRCRAFT, EventParam(nullptr, SLOT));
    // Back to the exact starting value: the bonus is worked out anew and does not pile up over
    // equip and unequip.
    EXPECT_EQ(owner->saveData->hpBonus, before);
}
