// The scene builder's templates: every object the battle clones, with its parts and pictures.
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "app/scene/GameScene.h"
#include "app/scene/SceneSteps.h"
#include "battle/AircraftController.h"
#include "battle/AircraftFighterController.h"
#include "battle/AircraftMovement.h"
#include "battle/AttackSkillController.h"
#include "battle/AttackerController.h"
#include "battle/AutoTargetController.h"
#include "battle/AttackSpeedSkillController.h"
#include "battle/AutoTargetsController.h"
#include "battle/BarrierController.h"
#include "battle/BasicSkillController.h"
#include "battle/BomberSkillController.h"
#include "battle/AttackMulitplyByEnemyHp.h"
#include "battle/BonusDamgeAgainistBoss.h"
#include "battle/BossHpBar.h"
#include "battle/BulletController.h"
#include "battle/BulletRainController.h"
#include "battle/CharacterCanDieController.h"
#include "battle/CharateterStateController.h"
#include "battle/EnemyController.h"
#include "battle/EntityController.h"
#include "battle/HPBar.h"
#include "battle/HitFighter.h"
#include "battle/MainShipDieController.h"
#include "battle/MainShipFighterController.h"
#include "battle/MainShipSoundController.h"
#include "battle/MergeShipFighterController.h"
#include "battle/MoveController.h"
#include "battle/NPCCharaterController.h"
#include "battle/NPCFighterController.h"
#include "battle/PlayerShootController.h"
#include "battle/ShootController.h"
#include "battle/SkillBulletController.h"
#include "battle/TextAnim.h"
#include "battle/TorpedosController.h"
#include "battle/TypeShip.h"
#include "core/AutoDestroy.h"
#include "core/Tags.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "engine/Layers.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteCatalog.h"
#include "engine/SplineFollower.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "features/crate/Crate.h"
#include "modes/BossFleetController.h"
#include "modes/BurstBullet.h"
#include "modes/TapBulletController.h"
#include "modes/TapBulletMoveStraightController.h"
#include "features/accessories/AccessoryComponents.h"
#include "features/aircraft/AircraftConfig.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "state/PrefabConfig.h"
#include "state/VFXConfig.h"

namespace Drovik {

using namespace SceneSteps;

namespace {

// World units a second.
constexpr float BULLET_SPEED = 12.0f;
// A tap bullet closes this share of its distance to the target a second (it homes in).
constexpr float TAP_BULLET_SPEED = 15.0f;
// A skill shell flies faster than a gun's bullet and looks heavier.
constexpr float SKILL_BULLET_SPEED = 14.0f;
constexpr float SKILL_BULLET_SCALE = 1.6f;
// World units the tap bullet's trail hangs behind it.
constexpr float TAP_TRAIL_OFFSET = 0.36f;
// World units an aircraft flies a second for each point of the fleet's fly speed (100 at
// the start, so 2.5 units a second).
constexpr float AIRCRAFT_SPEED_UNIT = 0.025f;
// The accessory skills of the aircraft: three shells every 6 s, each splashing 1.5 units.
constexpr int32_t AIRCRAFT_SKILL_TARGETS = 3;
constexpr float AIRCRAFT_SKILL_COOLDOWN = 6;
constexpr float AIRCRAFT_SKILL_AOE = 150;
// World units between a ship's picture and its hit-point bar.
constexpr float HP_BAR_GAP = 0.18f;
constexpr float BOSS_HP_BAR_SCALE = 1.8f;
// A merge ship's level text, under its hull.
constexpr engine::Vector3 MERGE_LEVEL_AT{0, -0.55f, 0};
constexpr int MERGE_LEVEL_FONT = 24;
// A bullet's impact spark: world units across and seconds it plays.
constexpr float SPARK_SIZE = 0.7f;
constexpr float SPARK_SECONDS = 0.25f;

/// The hit-point bar above a ship: a background that keeps its size, and the bar's own node
/// at the background's left end, whose x scale `HPBar` sets. The fill hangs half its width to
/// the right of that node, so a shrinking scale pulls the fill's right end toward the left
/// end. The background is a sibling, not a child, or the scale would shrink it too.
HPBar* HitPointBar(engine::Node& root, const std::string& shipSprite, const std::string& fillSprite, float scale,
                  bool isBoss) {
    const engine::SpriteCatalog& sprites = root.world().Local<engine::SpriteCatalog>();
    const auto ship = sprites.Find(shipSprite);
    const auto fill = sprites.Find(fillSprite);
    const float shipTop = ship ? ship->worldSize().y / 2 : 0.5f;
    const float fillWidth = (fill ? fill->worldSize().x : 1.0f) * scale;
    const float y = shipTop + HP_BAR_GAP;

    engine::Node* background = root.AddChild("HPBackground");
    background->transform().SetLocalPosition({0, y, 0});
    background->transform().SetLocalScale({scale, scale, 1});
    SetSprite(*background, "hp_bar_back", HP_BAR_ORDER);

    engine::Node* bar = root.AddChild("HP");
    bar->transform().SetLocalPosition({-fillWidth / 2, y, 0});
    engine::Node* shown = bar->AddChild("Fill");
    shown->transform().SetLocalPosition({fillWidth / 2, 0, 0});
    shown->transform().SetLocalScale({scale, scale, 1});
    SetSprite(*shown, fillSprite, HP_BAR_ORDER + 1);
    // A boss's bar also feeds the HUD's boss bar.
    if (isBoss) return bar->AddComponent<BossHpBar>();
    return bar->AddComponent<HPBar>();
}

}  // namespace

EntityController* SceneSteps::Ship(engine::Node& root, const std::string& tag, const char* layer, TypeShip type,
                                   const std::string& spriteName) {
    root.SetTag(tag);
    root.SetLayer(engine::Layers::NameToLayer(layer));
    auto* entity = root.AddComponent<EntityController>();
    entity->typeShip = type;
    const bool enemySide = tag == Tags::Enemy;
    // The bosses and the expeditions' lone opponents also feed the HUD's boss bar.
    const bool boss = type == TypeShip::Boss || type == TypeShip::ExpeditionGemBoss ||
                      type == TypeShip::ExpeditionCrystalBoss || type == TypeShip::ExpeditionHydra;
    entity->hpController = HitPointBar(root, spriteName, enemySide ? "hp_bar_enemy" : "hp_bar_player",
                                       boss ? BOSS_HP_BAR_SCALE : 1.0f, boss);
    root.AddComponent<engine::BoxCollider2D>();
    SetSprite(root, spriteName, SHIP_ORDER);
    return entity;
}

engine::Node* SceneSteps::Character(engine::Node& root) {
    engine::Node* character = root.AddChild("Character");
    // The side rule reads the fighter's own object.
    character->SetTag(root.tag());
    character->SetLayer(root.layer());
    character->AddComponent<CharateterStateController>();
    // A sunk ship goes back to its pool once its death has played.
    character->AddComponent<AutoDestroy>();
    return character;
}

std::string SceneSteps::BulletOf(const PrefabConfig& prefabs, size_t index) {
    if (prefabs.bulletPrefabs.empty()) return {};
    return prefabs.bulletPrefabs[std::min(index, prefabs.bulletPrefabs.size() - 1)];
}

engine::Node* SceneSteps::RangedCharacter(engine::Node& root, const std::string& bullet) {
    engine::Node* character = Character(root);
    character->AddComponent<NPCCharaterController>();
    character->AddComponent<NPCFighterController>();
    character->AddComponent<ShootController>()->SetBulletPrefab(bullet);
    // The mover heads for the nearest ship; the fighter takes whatever is in range.
    character->AddComponent<AutoTargetController>();
    character->AddComponent<AutoTargetsController>();
    return character;
}

namespace {

void RegisterAll(engine::Templates& templates, const std::vector<std::string>& names,
                 const engine::Templates::Factory& factory) {
    for (const std::string& name : names)
        if (!name.empty()) templates.Register(name, factory);
}

/// The picture of one template of a numbered family ("MergeShip/12" -> "ship_merge_12"), or the
/// family's own picture when the catalogue has none for that number.
std::string NumberedSprite(engine::World& world, const std::string& family, const std::string& templateName) {
    const size_t slash = templateName.rfind('/');
    if (slash != std::string::npos) {
        std::string numbered = family + "_" + templateName.substr(slash + 1);
        if (world.Local<engine::SpriteCatalog>().Find(numbered)) return numbered;
    }
    return family;
}

/// The skill of flagship `shipId` on its fighter object, where the ship's target feed finds it:
/// the two first ships fire shells at their targets, then a barrage from above, torpedoes, a
/// shield and a gun overload. The rows' texts describe them.
void AddSkill(engine::Node& character, int32_t shipId) {
    SkillShotController* skill = nullptr;
    switch (shipId) {
        case 3: skill = character.AddComponent<BulletRainController>(); break;
        case 4: {
            auto* torpedoes = character.AddComponent<TorpedosController>();
            for (float x : {-0.8f, 0.0f, 0.8f}) {
                engine::Node* point = character.AddChild("TorpedoDrop");
                point->transform().SetLocalPosition({x, 0.6f, 0});
                torpedoes->listDropTorpedos.emplace_back(point);
            }
            skill = torpedoes;
            break;
        }
        case 5: {
            auto* barrier = character.AddComponent<BarrierController>();
            barrier->barrier = character.AddChild("Barrier");
            skill = barrier;
            break;
        }
        case 6: skill = character.AddComponent<AttackSpeedSkillController>(); break;
        default: skill = character.AddComponent<BasicSkillController>(); break;
    }
    skill->bulletPrefab = SKILL_BULLET;
    engine::Node* muzzle = character.AddChild("SkillMuzzle");
    muzzle->transform().SetLocalPosition({0, 0.5f, 0});
    skill->tran_shoot = muzzle;
}

/// The main ship stays where it is, fires at whatever comes in range and uses its skill.
/// Template i is flagship i + 1.
void RegisterMainShips(engine::Templates& templates, const PrefabConfig& prefabs) {
    for (size_t i = 0; i < prefabs.shipPrefab.size(); ++i) {
        if (prefabs.shipPrefab[i].empty()) continue;
        const auto shipId = static_cast<int32_t>(i + 1);
        const std::string& name = prefabs.shipPrefab[i];
        templates.Register(name, [bullet = BulletOf(prefabs, 0), shipId, name](engine::Node& root) {
            Ship(root, Tags::Player, "Player", TypeShip::MainShip, NumberedSprite(root.world(), "ship_main", name));
            root.AddComponent<MainShipDieController>();
            engine::Node* character = Character(root);
            character->AddComponent<Base::Character::CharacterCanDieController>();
            character->AddComponent<MainShipFighterController>();
            character->AddComponent<PlayerShootController>()->SetBulletPrefab(bullet);
            character->AddComponent<AttackMulitplyByEnemyHp>();
            character->AddComponent<MainShipSoundController>();
            AddSkill(*character, shipId);
            character->AddComponent<AutoTargetsController>();
        });
    }
}

/// The merge level drawn on the ship, so two ships that merge are found at a glance. Not the
/// entity's `txtLevel`: every board ship is set to entity level 1, which would overwrite it.
void MergeLevelText(engine::Node& root, int32_t level) {
    engine::Node* node = root.AddChild("txtMergeLevel");
    node->transform().SetLocalPosition(MERGE_LEVEL_AT);
    auto* text = node->AddComponent<engine::TextMesh>();
    text->text = "Lv " + std::to_string(level);
    text->fontSize = MERGE_LEVEL_FONT;
    text->sortingOrder = SHIP_ORDER + 2;
}

void RegisterMergeShips(engine::Templates& templates, const PrefabConfig& prefabs) {
    // A merge ship's id is its merge level, the template's place in the list plus one: the
    // board saves it and pairs equal ids.
    for (size_t i = 0; i < prefabs.mergeShipPrefab.size(); ++i) {
        const std::string& name = prefabs.mergeShipPrefab[i];
        if (name.empty()) continue;
        const auto level = static_cast<int32_t>(i + 1);
        templates.Register(name, [name, level, bullet = BulletOf(prefabs, 1)](engine::Node& root) {
            Ship(root, Tags::MergeShip, "Player", TypeShip::MergeShip, NumberedSprite(root.world(), "ship_merge", name))
                ->id = level;
            MergeLevelText(root, level);
            engine::Node* character = Character(root);
            character->AddComponent<Base::Character::CharacterCanDieController>();
            character->AddComponent<MergeShipFighterController>();
            character->AddComponent<ShootController>()->SetBulletPrefab(bullet);
            character->AddComponent<AutoTargetsController>();
        });
    }
}

/// The picture of an aircraft by its first role tag.
std::string AircraftSprite(const std::vector<AircraftTags>& tags) {
    for (AircraftTags tag : tags) {
        switch (tag) {
            case AircraftTags::Fighter:
            case AircraftTags::Stealth: return "aircraft_fighter";
            case AircraftTags::Helicopter: return "aircraft_helicopter";
            case AircraftTags::Bomber:
            case AircraftTags::Attack: return "aircraft_bomber";
            case AircraftTags::Drone:
            case AircraftTags::Patrol: return "aircraft_recon";
            case AircraftTags::Transport: return "aircraft_transport";
            case AircraftTags::None: break;
        }
    }
    return "aircraft";
}

/// One accessory skill under the aircraft's fighter object, where its target feed finds it.
template <class Skill>
void AddAircraftSkill(engine::Node& character) {
    engine::Node* node = character.AddChild("Skill");
    // The projectiles take the skill's tag, which the side rule reads.
    node->SetTag(character.tag());
    auto* skill = node->AddComponent<Skill>();
    skill->bulletPrefab = SKILL_BULLET;
    skill->numberTarget = AIRCRAFT_SKILL_TARGETS;
    skill->timeCooldown = AIRCRAFT_SKILL_COOLDOWN;
    skill->aoe = AIRCRAFT_SKILL_AOE;
}

/// Aircraft fly their slot's loop, fire at what is on screen with them and, when a bomber or an
/// attack plane, use the accessory skill of their role. They sail under the merge ships' tag:
/// the enemies' side rule never picks them, as nothing brings a sunk aircraft back.
/// Template n is aircraft n.
void RegisterAircraft(engine::Templates& templates, const PrefabConfig& prefabs, const AircraftConfig* table) {
    for (size_t i = 0; i < prefabs.aircraftPrefabs.size(); ++i) {
        if (prefabs.aircraftPrefabs[i].empty()) continue;
        const std::vector<AircraftTags>* found = table ? table->GetAircraftTags(static_cast<int32_t>(i)) : nullptr;
        const std::vector<AircraftTags> tags = found ? *found : std::vector<AircraftTags>{};
        templates.Register(prefabs.aircraftPrefabs[i], [bullet = BulletOf(prefabs, 1), tags](engine::Node& root) {
            root.SetTag(Tags::MergeShip);
            root.SetLayer(engine::Layers::NameToLayer("Player"));
            root.AddComponent<EntityController>()->typeShip = TypeShip::Aircraft;
            SetSprite(root, AircraftSprite(tags), SHIP_ORDER + 1);
            root.AddComponent<AircraftController>()->spr = root.GetComponent<engine::SpriteRenderer>();
            auto* follower = root.AddComponent<engine::SplineFollower>();
            follower->speedUnit = AIRCRAFT_SPEED_UNIT;
            follower->applyRotation = true;
            root.AddComponent<AircraftMovement>()->splineFollower = follower;
            engine::Node* character = Character(root);
            // Idle between attacks; its pool reset starts a re-equipped aircraft idle.
            character->AddComponent<Base::Character::CharacterCanDieController>();
            character->AddComponent<AircraftFighterController>();
            character->AddComponent<ShootController>()->SetBulletPrefab(bullet);
            const auto has = [&tags](AircraftTags tag) { return std::find(tags.begin(), tags.end(), tag) != tags.end(); };
            if (has(AircraftTags::Bomber)) AddAircraftSkill<BomberSkillController>(*character);
            if (has(AircraftTags::Attack)) AddAircraftSkill<AttackSkillController>(*character);
            character->AddComponent<AutoTargetsController>();
        });
    }
}

/// Melee enemies ram the first ship they reach; ranged ones and bosses close in and fire.
void RegisterEnemies(engine::Templates& templates, const PrefabConfig& prefabs) {
    RegisterAll(templates, {prefabs.meleeEnemyPrefab}, [](engine::Node& root) {
        Ship(root, Tags::Enemy, "Enemy", TypeShip::Enemy, "ship_enemy_rammer");
        engine::Node* character = Character(root);
        character->AddComponent<EnemyController>();
        character->AddComponent<HitFighter>();
        character->AddComponent<AttackerController>();
        character->AddComponent<AutoTargetsController>();
    });
    auto ranged = [bullet = BulletOf(prefabs, 2)](engine::Node& root) { RangedCharacter(root, bullet); };
    RegisterAll(templates, {prefabs.rangeEnemyPrefab}, [ranged](engine::Node& root) {
        Ship(root, Tags::Enemy, "Enemy", TypeShip::Enemy, "ship_enemy_gunship");
        ranged(root);
    });
    RegisterAll(templates, {prefabs.bossPrefab}, [ranged](engine::Node& root) {
        Ship(root, Tags::Enemy, "Enemy", TypeShip::Boss, "ship_boss");
        ranged(root);
        root.AddComponent<BonusDamgeAgainistBoss>();
        auto* fleet = root.AddComponent<BossFleetController>();
        // The escorts take their places around the boss.
        for (float x : {-2.0f, 2.0f}) {
            engine::Node* point = root.AddChild("Escort");
            point->transform().SetLocalPosition({x, -1.0f, 0});
            fleet->listTrans.emplace_back(point);
        }
    });
}

/// The spark a bullet leaves where it strikes: a still effect under the bullet that each impact
/// plays a copy of.
engine::ParticleSystem* ImpactSpark(engine::Node& bullet) {
    engine::Node* impact = bullet.AddChild("Impact");
    auto* spark = impact->AddComponent<engine::ParticleSystem>();
    spark->playOnAwake = false;
    spark->duration = SPARK_SECONDS;
    spark->startSize = SPARK_SIZE;
    spark->sprite = bullet.world().Local<engine::SpriteCatalog>().Find("fx_spark");
    spark->sortingOrder = EFFECT_ORDER;
    return spark;
}

/// "Bullet/Main" -> "bullet_main"; "bullet" when the catalogue has no picture of that name.
std::string BulletSprite(engine::World& world, const std::string& templateName) {
    const size_t slash = templateName.rfind('/');
    std::string name = "bullet_" + templateName.substr(slash == std::string::npos ? 0 : slash + 1);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return world.Local<engine::SpriteCatalog>().Find(name) ? name : "bullet";
}

void RegisterBullets(engine::Templates& templates, const PrefabConfig& prefabs) {
    for (const std::string& name : prefabs.bulletPrefabs) {
        if (name.empty()) continue;
        templates.Register(name, [name](engine::Node& root) {
            root.AddComponent<AttackerController>();
            root.AddComponent<BulletController>()->impactEffect = engine::Ref<engine::ParticleSystem>(ImpactSpark(root));
            root.AddComponent<MoveController>()->speed = BULLET_SPEED;
            root.AddComponent<AutoDestroy>();
            SetSprite(root, BulletSprite(root.world(), name), BULLET_ORDER);
        });
    }
    // The skills' shells: they end on the first enemy they meet and the skill's splash, left
    // where they end, deals the damage to everything around it.
    templates.Register(SKILL_BULLET, [](engine::Node& root) {
        root.AddComponent<AttackerController>();
        root.AddComponent<SkillBulletController>();
        root.AddComponent<MoveController>()->speed = SKILL_BULLET_SPEED;
        root.AddComponent<AutoDestroy>();
        root.transform().SetLocalScale({SKILL_BULLET_SCALE, SKILL_BULLET_SCALE, 1});
        SetSprite(root, BulletSprite(root.world(), SKILL_BULLET), BULLET_ORDER);
    });
    // Taps fire these at the first enemy; the player's side, so the side rule lets them hit.
    templates.Register(TAP_BULLET, [](engine::Node& root) {
        root.SetTag(Tags::Player);
        root.AddComponent<AttackerController>();
        auto* tap = root.AddComponent<TapBulletController>();
        tap->trailPrefab = TAP_TRAIL;
        tap->impactEffect = engine::Ref<engine::ParticleSystem>(ImpactSpark(root));
        root.AddComponent<TapBulletMoveStraightController>()->speed = TAP_BULLET_SPEED;
        SetSprite(root, "bullet_tap", BULLET_ORDER);
    });
    // Built under each tap bullet; left behind to fade where the bullet ends.
    templates.Register(TAP_TRAIL, [](engine::Node& root) {
        root.transform().SetLocalPosition({0, -TAP_TRAIL_OFFSET, 0});
        SetSprite(root, "bullet_tap_trail", BULLET_ORDER - 1);
    });
    // A full power bar's burst: it stands where it was fired and splashes on the player's side.
    templates.Register(BURST_BULLET, [](engine::Node& root) {
        root.SetTag(Tags::Player);
        root.AddComponent<AttackerController>();
        root.AddComponent<BurstBullet>();
        root.AddComponent<AutoDestroy>();
    });
}

void RegisterEffects(engine::Templates& templates, const VFXConfig& vfx) {
    RegisterAll(templates, {vfx.txtDamgeEffect}, [](engine::Node& root) {
        // The text hops about the number's place: it is a child, so its local jump is
        // relative to where the hit was.
        auto* number = root.AddComponent<TextAnim>();
        engine::Node* body = root.AddChild("Text");
        number->txt = body->AddComponent<engine::TextMesh>();
        number->text = number->txt;
        number->trans = body;
    });
    // Each one-shot effect with its particle picture and the world size it grows from.
    const struct {
        const std::string& name;
        const char* picture;
        float size;
    } effects[] = {
        {vfx.mergeShipParticle, "fx_buff", 1.4f}, {vfx.effectAtkUp, "fx_buff", 1.2f},
        {vfx.effectHpUp, "fx_buff", 1.2f},        {vfx.effectMainShipDead, "fx_explosion", 2.6f},
        {vfx.effectBuy, "fx_splash", 1.4f},       {vfx.effectBuyEnd, "fx_splash", 1.6f},
    };
    for (const auto& effect : effects)
        RegisterAll(templates, {effect.name}, [picture = std::string(effect.picture), size = effect.size](engine::Node& root) {
            auto* particles = root.AddComponent<engine::ParticleSystem>();
            particles->playOnAwake = false;
            particles->duration = EFFECT_SECONDS;
            particles->sprite = root.world().Local<engine::SpriteCatalog>().Find(picture);
            particles->startSize = size;
            particles->sortingOrder = EFFECT_ORDER;
        });
}

void RegisterIslands(engine::Templates& templates, const std::vector<IslandSpriteData>& backgrounds) {
    for (const IslandSpriteData& background : backgrounds) {
        RegisterAll(templates, {background.bgPrefab}, [pictures = background.listSprite](engine::Node& root) {
            for (const std::string& picture : pictures) {
                engine::Node* island = root.AddChild("Island");
                SetSprite(*island, picture, ISLAND_ORDER);
            }
        });
    }
}

/// A crate of each kind, pressable over its whole picture.
void RegisterCrates(engine::Templates& templates) {
    struct Kind {
        const char* name;
        RewardType type;
        const char* picture;
    };
    for (const Kind& kind : {Kind{CRATE_GEM, RewardType::Gem, "crate_gem"}, Kind{CRATE_GOLD, RewardType::Gold, "crate_gold"}})
        templates.Register(kind.name, [type = kind.type, picture = std::string(kind.picture)](engine::Node& root) {
            root.AddComponent<Crate>()->rewardType = type;
            SetSprite(root, picture, CRATE_ORDER);
            const auto sprite = root.world().Local<engine::SpriteCatalog>().Find(picture);
            root.AddComponent<engine::BoxCollider2D>()->SetSize(sprite ? sprite->worldSize() : engine::Vector2{1, 1});
        });
}

}  // namespace

void SceneSteps::SetSprite(engine::Node& root, const std::string& spriteName, int sortingOrder) {
    auto* renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = root.world().Local<engine::SpriteCatalog>().Find(spriteName);
    renderer->sortingOrder = sortingOrder;
    if (auto* entity = root.GetComponent<EntityController>()) entity->mainSprite = renderer;
}

void GameScene::RegisterTemplates(engine::World& world, const GameConfig& config) {
    engine::Templates& templates = world.templates();
    const PrefabConfig empty;
    const PrefabConfig& prefabs = config.prefabConfig ? *config.prefabConfig : empty;
    RegisterMainShips(templates, prefabs);
    RegisterMergeShips(templates, prefabs);
    RegisterAircraft(templates, prefabs, config.dataConfig ? config.dataConfig->aircraftConfig.get() : nullptr);
    RegisterEnemies(templates, prefabs);
    RegisterExpeditions(templates, prefabs);
    RegisterBullets(templates, prefabs);
    templates.Register(AUDIO_SOURCE, [](engine::Node& root) { root.AddComponent<engine::AudioSource>(); });
    if (config.vfxConfig) RegisterEffects(templates, *config.vfxConfig);
    RegisterIslands(templates, config.islandSpriteData);
    RegisterIslands(templates, {config.hydraBackground});
    RegisterCrates(templates);
    RegisterAccessoryTemplates(templates);
}

}  // namespace Drovik
