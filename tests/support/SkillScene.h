#pragma once
// The main ship with one skill: a shooting scene, the equipped flagship's row, the player's
// attack, and a fighter with the battle's side rule that the ship's target feed searches from.
#include <memory>
#include <string>
#include <vector>

#include "battle/AttackerController.h"
#include "battle/AutoTargetsController.h"
#include "battle/BulletCollideController.h"
#include "battle/IFighter.h"
#include "battle/SkillShotController.h"
#include "core/Pool.h"
#include "core/Tags.h"
#include "core/_BaseBehaviour.h"
#include "state/BattleSaveData.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "state/PlayerShipConfig.h"
#include "state/ShipExpData.h"
#include "support/ShotScene.h"
#include "support/StatScene.h"

/// Searches from its object and lets the player's side attack enemies.
struct SideRuleFighter : engine::Component, IFighter {
    engine::Vector3 FighterPos() override { return transform().position(); }
    bool CheckCanAttack(EntityController* entity) override {
        return entity && Drovik::GamePlayGroup::isCanAttack(node(), entity->node());
    }
};

/// Flagship 1 equipped at level 1 with a skill row the test shapes, a player attack of 100,
/// and projectiles that stay where they are made ("Bullet/Still"), so a test reads where and
/// how each one was fired.
class SkillScene : public ShotScene {
public:
    static constexpr const char* STILL = "Bullet/Still";

    SkillScene() {
        config->dataConfig = std::make_shared<Drovik::DataConfig>();
        config->dataConfig->playerShipConfig = std::make_shared<Drovik::PlayerShipConfig>();
        Drovik::PlayerShipData ship;
        ship.id = 1;
        ship.skillData.levelUnlock = 1;
        ship.skillData.cooldown = 5;
        ship.skillData.skillMultiply = 1;
        ship.skillData.skillProjectile = 1;
        ship.skillData.speed = 5;
        config->dataConfig->playerShipConfig->shipData = {ship};
        Drovik::Pool::Set(config);
        SetShipLevel(1);
        player->playerInfo->fightInfo->damage->physicDamage = 100;
        world.templates().Register(STILL, [](engine::Node& root) {
            root.AddComponent<AttackerController>();
            root.AddComponent<BulletCollideController>();
        });
    }

    Drovik::PlayerShipSkillData& Row(size_t index = 0) {
        return config->dataConfig->playerShipConfig->shipData[index].skillData;
    }
    void SetShipLevel(int32_t level) {
        Drovik::_BaseBehaviour::BattleData()->dictPlayerShip[1] = std::make_shared<Drovik::ShipExpData>(level, 0);
    }
    /// A skill-damage factor (percent) on the player aggregator.
    void SetSkillFactor(int32_t percent) {
        player->node()->AddComponent<statscene::ScriptedFactor>()->skill = percent;
        player->ReloadStats();
    }

    /// The main ship at (0, -4): its fighter object carries the side rule, the skill (firing
    /// `STILL`, its muzzle 0.5 above the ship) and, `withFeed`, the target feed that triggers
    /// it; without one a test calls the trigger with a list of its own. Started by the next step.
    template <class Skill>
    Skill* Ship(bool withFeed = true) {
        EntityController* ship = AddEntity("Main", TypeShip::MainShip, Drovik::Tags::Player, {0, -4, 0});
        engine::Node* character = ship->node()->AddChild("Character");
        character->SetTag(Drovik::Tags::Player);
        character->AddComponent<SideRuleFighter>();
        auto* skill = character->AddComponent<Skill>();
        skill->bulletPrefab = STILL;
        engine::Node* muzzle = character->AddChild("Muzzle");
        muzzle->transform().SetLocalPosition({0, 0.5f, 0});
        skill->tran_shoot = muzzle;
        if (withFeed) character->AddComponent<AutoTargetsController>();
        return skill;
    }

    /// Live projectiles of the still template, in the order they were made.
    std::vector<BulletCollideController*> Shots() {
        std::vector<BulletCollideController*> shots;
        for (auto* shot : world.FindObjectsOfType<BulletCollideController>())
            if (shot->node()->name() == STILL) shots.push_back(shot);
        return shots;
    }

    std::shared_ptr<Drovik::GameConfig> config = std::make_shared<Drovik::GameConfig>();
};
