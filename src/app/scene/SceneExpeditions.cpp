// The scene builder's expedition templates: the lone opponents of the boss fight, the crystal
// hunt and the hydra assault, and the siege base with its guns. Each carries the trigger that
// starts the expedition's next wave.
#include <string>

#include "app/scene/SceneSteps.h"
#include "battle/AutoTargetController.h"
#include "battle/AutoTargetsController.h"
#include "battle/BonusDamgeAgainistBoss.h"
#include "battle/CharacterCanDieController.h"
#include "battle/EntityController.h"
#include "battle/GunBarrelController.h"
#include "battle/MoveController.h"
#include "battle/NPCCharaterController.h"
#include "battle/NPCFighterController.h"
#include "battle/OneDieTrigger.h"
#include "battle/ShootController.h"
#include "core/Tags.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteCatalog.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "modes/BaseSiegeController.h"
#include "modes/CrystalShipSail.h"
#include "modes/CrystalTrigger.h"
#include "modes/HydraController.h"
#include "modes/HydraEffectDamageHP.h"
#include "modes/HydraShoot.h"
#include "modes/SlotSiege.h"
#include "modes/WaveController.h"
#include "state/PrefabConfig.h"

namespace Drovik {

using namespace SceneSteps;

namespace {

// The siege guns' template, one per slot of the base.
constexpr const char* SIEGE_GUN = "Expedition/SiegeGun";
// World units a second the crystal ship sails: it crosses the 9-unit view in about 9.5 s, so
// five that all escape take longer than the hunt's 40 s, and the fleet must sink some.
constexpr float CRYSTAL_SPEED = 1.0f;
// The guns along the base's front, in base units.
constexpr float SIEGE_GUN_XS[] = {-1.6f, 0.0f, 1.6f};
constexpr float SIEGE_GUN_Y = -0.8f;
// The hydra's three heads: a muzzle each, spread across its front.
constexpr float HYDRA_HEAD_XS[] = {-0.9f, 0.0f, 0.9f};
constexpr float HYDRA_HEAD_Y = 0.8f;

engine::ParticleSystem* Effect(engine::Node& parent, const std::string& name, const char* picture, float size) {
    auto* effect = parent.AddChild(name)->AddComponent<engine::ParticleSystem>();
    effect->playOnAwake = false;
    effect->duration = EFFECT_SECONDS;
    effect->startSize = size;
    effect->sprite = parent.world().Local<engine::SpriteCatalog>().Find(picture);
    effect->sortingOrder = EFFECT_ORDER;
    return effect;
}

/// The boss fight's gem boss: a boss that closes in and fires; its picture is its boss row's.
void RegisterGemBoss(engine::Templates& templates, const std::string& name, const std::string& bullet) {
    templates.Register(name, [bullet](engine::Node& root) {
        Ship(root, Tags::Enemy, "Enemy", TypeShip::ExpeditionGemBoss, "ship_boss");
        RangedCharacter(root, bullet);
        root.AddComponent<BonusDamgeAgainistBoss>();
        root.AddComponent<OneDieTrigger>()->id = WaveController::EXPEDITION_BOSS;
    });
}

/// The crystal hunt's ship: unarmed, it sails across the view; sunk or escaped, the next comes.
void RegisterCrystalShip(engine::Templates& templates, const std::string& name) {
    templates.Register(name, [](engine::Node& root) {
        EntityController* entity = Ship(root, Tags::Enemy, "Enemy", TypeShip::ExpeditionCrystalBoss, "ship_enemy_gunship");
        root.AddComponent<MoveController>()->speed = CRYSTAL_SPEED;
        root.AddComponent<CrystalShipSail>();
        auto* trigger = root.AddComponent<CrystalTrigger>();
        trigger->entity = entity;
        trigger->id = WaveController::EXPEDITION_CRYSTAL;
        // Its state machine plays its death and returns it to its pool. No NPC mover: it would
        // steer the ship at the fleet and set its speed from the boss rows.
        Character(root)->AddComponent<Base::Character::CharacterCanDieController>();
    });
}

/// The hydra: three heads that each fire a bullet, a hit cap, and a head lost at each third.
void RegisterHydra(engine::Templates& templates, const std::string& name, const std::string& bullet) {
    templates.Register(name, [bullet](engine::Node& root) {
        Ship(root, Tags::Enemy, "Enemy", TypeShip::ExpeditionHydra, "ship_boss_5");
        auto* hydra = root.AddComponent<HydraController>();
        auto* cap = root.AddComponent<HydraEffectDamageHP>();
        cap->hydra = hydra;
        root.AddComponent<OneDieTrigger>()->id = WaveController::EXPEDITION_HYDRA;
        engine::Node* character = Character(root);
        // It holds its place: the mover's speed for the hydra is 0.
        character->AddComponent<NPCCharaterController>();
        character->AddComponent<NPCFighterController>();
        auto* shoot = character->AddComponent<HydraShoot>();
        shoot->SetBulletPrefab(bullet);
        shoot->hydraController = hydra;
        for (float x : HYDRA_HEAD_XS) {
            engine::Node* head = root.AddChild("Head");
            head->transform().SetLocalPosition({x, HYDRA_HEAD_Y, 0});
            shoot->transShoot.emplace_back(head);
            cap->headDeadVfx.emplace_back(Effect(*head, "HeadDead", "fx_explosion", 1.4f));
        }
        character->AddComponent<AutoTargetController>();
        character->AddComponent<AutoTargetsController>();
    });
}

/// The siege base and its guns. Each gun is a siege part: its hit points never sink it, they
/// move the siege up a level. No part of this base sinks, so none carries the die hook that
/// restarts the siege when its part does.
void RegisterSiege(engine::Templates& templates, const std::string& bullet) {
    templates.Register(SIEGE_BASE, [](engine::Node& root) {
        auto* base = root.AddComponent<BaseSiegeController>();
        SetSprite(*root.AddChild("Base"), "island_rocks", SHIP_ORDER - 1);
        for (float x : SIEGE_GUN_XS) {
            engine::Node* place = root.AddChild("Slot");
            place->transform().SetLocalPosition({x, SIEGE_GUN_Y, 0});
            auto* slot = place->AddComponent<SlotSiege>();
            slot->gunBarrel = SIEGE_GUN;
            base->slotSiege.emplace_back(slot);
        }
        base->effects.emplace_back(Effect(root, "LevelUp", "fx_buff", 3.0f));
    });
    templates.Register(SIEGE_GUN, [bullet](engine::Node& root) {
        Ship(root, Tags::Enemy, "Enemy", TypeShip::ExpeditionBaseSiege, "ship_enemy_turret");
        engine::Node* character = Character(root);
        auto* turret = character->AddComponent<GunBarrelController>();
        turret->barrelTrans = character->AddChild("Barrel");
        character->AddComponent<NPCFighterController>();
        character->AddComponent<ShootController>()->SetBulletPrefab(bullet);
        character->AddComponent<AutoTargetController>();
        character->AddComponent<AutoTargetsController>();
    });
}

}  // namespace

void SceneSteps::RegisterExpeditions(engine::Templates& templates, const PrefabConfig& prefabs) {
    const std::string bullet = BulletOf(prefabs, 2);
    if (!prefabs.bossGemPrefab.empty()) RegisterGemBoss(templates, prefabs.bossGemPrefab, bullet);
    if (!prefabs.bossCrystalPrefab.empty()) RegisterCrystalShip(templates, prefabs.bossCrystalPrefab);
    if (!prefabs.bossHydraPrefab.empty()) RegisterHydra(templates, prefabs.bossHydraPrefab, bullet);
    RegisterSiege(templates, bullet);
}

}  // namespace Drovik
