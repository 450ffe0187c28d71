/*
 * Checks aircraft in the built game scene, first as data and then in flight. One test confirms
 * that each configured aircraft name has a template and each slot a path of some length. The other
 * equips an aircraft through the same event the game listens to, then follows it from its slot's
 * spline to its gun, its skill and its movement. Save data is filled in before the event is
 * raised, and the battle is then stepped until each effect shows or its time limit passes.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/scene/GameScene.h"
#include "battle/AttackSkillController.h"
#include "battle/BulletController.h"
#include "battle/EntityController.h"
#include "battle/TypeShip.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/EventParam.h"
#include "core/Pool.h"
#include "core/Tags.h"
#include "core/_BaseBehaviour.h"
#include "engine/Node.h"
#include "engine/SplineFollower.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "modes/AircraftSlot.h"
#include "modes/GamePlayGroup.h"
#include "state/BattleSaveData.h"
#include "state/EquippedItem.h"
#include "state/GameConfig.h"
#include "state/PrefabConfig.h"
#include "support/GameWorld.h"

using namespace Drovik;

// The built scene can field every aircraft the table names, each in a slot of its own.
TEST(AircraftScene, EveryAircraftIdHasATemplateAndEachSlotAPath) {
    GameWorld game;
    const PrefabConfig& prefabs = *_BaseBehaviour::Config()->prefabConfig;
    // An empty list would let the loop below pass without checking a single template.
    ASSERT_FALSE(prefabs.aircraftPrefabs.empty());
    for (const std::string& name : prefabs.aircraftPrefabs)
        EXPECT_TRUE(game.world.templates().Has(name)) << name;
    ASSERT_EQ(game.Group()->aircraftSlots.size(), static_cast<size_t>(EquippedItem::AIRCRAFT_SLOTS));
    for (const auto& slot : game.Group()->aircraftSlots) {
        ASSERT_NE(slot.get(), nullptr);
        ASSERT_NE(slot->splineComputer.get(), nullptr);
        EXPECT_GT(slot->splineComputer->CalculateLength(), 0);
    }
}

// An aircraft equipped in play flies its slot's path at the fleet's speed, shoots the wave and,
// with its accessory on, uses its skill.
TEST(AircraftScene, AnEquippedAircraftFliesItsSlotAndFights) {
    GameWorld game;
    game.Step(0.5);
    constexpr int32_t SLOT = 1, ID = 2;  // a bomber that is also an attack plane
    BattleSaveData& record = *_BaseBehaviour::BattleData();
    record.AddAircraftItem(ID, 1);
    Pool::Get<AccessoriesSaveData>()->dictEquipAccessories[AccessoriesType::Gem] = AttackSkillController::ACCESSORY_ID;
    // The slot is read right after this with no step between, so equipping has to create the
    // aircraft during the call.
    EventController::RaiseEvent(EventName::EQUIP_AIRCRAFT, EventParam(nullptr, SLOT, ID));

    EntityController* aircraft = game.Group()->aircrafts[SLOT].get();
    ASSERT_NE(aircraft, nullptr);
    EXPECT_EQ(aircraft->typeShip, TypeShip::Aircraft);
    EXPECT_EQ(aircraft->id, ID);
    auto* follower = aircraft->node()->GetComponent<engine::SplineFollower>();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->spline(), game.Group()->aircraftSlots[SLOT]->splineComputer.get());
    EXPECT_FLOAT_EQ(follower->followSpeed, 100) << "the fleet's fly speed with neutral contributors";

    const engine::Vector3 start = aircraft->transform().position();
    auto* skill = aircraft->node()->GetComponentInChildren<AttackSkillController>();
    ASSERT_NE(skill, nullptr);
    // A fresh save has no merge ship: every fleet bullet is the aircraft's.
    auto fleetShots = [&] {
        int n = 0;
        // Each bullet adds 1 if the whole condition holds and 0 if not. The skill's bullet is left
        // out by name, so a skill shot can't pass for gunfire.
        for (auto* bullet : game.world.FindObjectsOfType<BulletController>())
            n += bullet->node()->tag() == Tags::MergeShip && bullet->node()->name() != "Bullet/Skill";
        return n;
    };
    EXPECT_TRUE(game.StepUntil([&] { return fleetShots() > 0; }, 30)) << "its gun fired";
    // A cooldown above zero is taken as the sign that the skill was used.
    EXPECT_TRUE(game.StepUntil([&] { return skill->cooldown > 0; }, 30)) << "its attack skill fired";
    const engine::Vector3 before = aircraft->transform().position();
    game.Step(1);
    // Distance is measured in a straight line, which is shorter than the way flown along a curved
    // path, so the bound sits below 2.5.
    EXPECT_GT(engine::Vector3::Distance(aircraft->transform().position(), before), 1.5f) << "2.5 units a second along";
    EXPECT_NE(aircraft->transform().position(), start);
    // The message quotes the last log line, and back() needs a non-empty list, hence the check.
    EXPECT_EQ(game.log.Count(engine::LogKind::Error), 0) << (game.log.lines.empty() ? "" : game.log.lines.back().text);
}
