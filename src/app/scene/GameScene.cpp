#include "app/scene/GameScene.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/scene/LevelReport.h"
#include "app/scene/LevelScreens.h"
#include "battle/AttackerController.h"
#include "battle/AutoTargetController.h"
#include "battle/AutoTargetsController.h"
#include "battle/BossHpBar.h"
#include "battle/BulletController.h"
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
#include "battle/TextAnim.h"
#include "battle/TypeShip.h"
#include "battle/effects/VFXController.h"
#include "core/AutoDestroy.h"
#include "core/DataController.h"
#include "core/EventController.h"
#include "core/Pool.h"
#include "core/SceneOrder.h"
#include "core/StaticObjectsContainer.h"
#include "core/Tags.h"
#include "core/TypeName.h"
#include "engine/AnimatorCatalog.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/CanvasScaler.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/TextMesh.h"
#include "engine/Resources.h"
#include "engine/SkeletonCatalog.h"
#include "engine/SpriteCatalog.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "features/dailyquest/DailyQuestController.h"
#include "features/dailyspin/DailySpinController.h"
#include "features/mastery/MasteryController.h"
#include "features/provision/ProvisionConfig.h"
#include "features/provision/ProvisionController.h"
#include "features/quests/QuestController.h"
#include "features/research/ResearchController.h"
#include "features/shop/ShopController.h"
#include "features/traits/TraitController.h"
#include "modes/BossFleetController.h"
#include "modes/CameraShake.h"
#include "modes/GameController.h"
#include "modes/GameModeManager.h"
#include "modes/GamePlayGroup.h"
#include "modes/TapBulletController.h"
#include "modes/TapBulletMoveStraightController.h"
#include "modes/TapController.h"
#include "modes/WaveController.h"
#include "services/ABTestController.h"
#include "services/AdsController.h"
#include "services/NotificationController.h"
#include "services/ServicesController.h"
#include "state/AmmunitionFleetMultiply.h"
#include "state/AmmunitionMultiply.h"
#include "state/ConfigLoader.h"
#include "state/DataConfig.h"
#include "state/FleetController.h"
#include "state/GameConfig.h"
#include "state/GameResourcesController.h"
#include "state/MasteryFleetMultiply.h"
#include "state/MasteryResourceMultiply.h"
#include "state/PlayerBattleController.h"
#include "state/PrefabConfig.h"
#include "state/TraitFleetMultiply.h"
#include "state/VFXConfig.h"
#include "tools/TutorialController.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenLevelLose.h"
#include "ui/ScreenLevelWin.h"
#include "ui/UIGroup.h"

namespace Drovik {
namespace {

engine::Ref<LevelReport> s_Report;
std::vector<std::string> s_MemberOrder;

constexpr float PORTRAIT_ASPECT = 9.0f / 16.0f;
// World units a second.
constexpr float BULLET_SPEED = 12.0f;
// A tap bullet closes this share of its distance to the target a second (it homes in).
constexpr float TAP_BULLET_SPEED = 15.0f;
constexpr const char* TAP_BULLET = "Bullet/Tap";
// The effects service's sounds are copies of this template.
constexpr const char* AUDIO_SOURCE = "Audio/Source";
// One-shot effects play this long.
constexpr float EFFECT_SECONDS = 0.5f;
// Drawing order: islands, board tiles, ships, bullets, hit-point bars.
constexpr int ISLAND_ORDER = -10;
constexpr int BOARD_ORDER = -5;
constexpr int SHIP_ORDER = 10;
constexpr int BULLET_ORDER = 20;
constexpr int HP_BAR_ORDER = 30;
// World units between a ship's picture and its hit-point bar.
constexpr float HP_BAR_GAP = 0.18f;
constexpr float BOSS_HP_BAR_SCALE = 1.8f;
// The UI's reference screen and the level screens' look, in its units.
constexpr float UI_WIDTH = 1080;
constexpr float UI_HEIGHT = 1920;
constexpr float PANEL_WIDTH = 860;
constexpr float PANEL_HEIGHT = 400;
constexpr int LARGE_FONT = 84;
constexpr int HUD_FONT = 56;
constexpr int SMALL_FONT = 44;
constexpr engine::Color DIM_COLOR{0, 0, 0, 0.45f};
constexpr engine::Color WIN_PANEL_COLOR{0.1f, 0.16f, 0.24f, 0.97f};
constexpr engine::Color WIN_TEXT_COLOR{1.0f, 0.84f, 0.25f, 1};
constexpr engine::Color LOSE_PANEL_COLOR{0.24f, 0.08f, 0.1f, 0.97f};
constexpr engine::Color LOSE_TEXT_COLOR{1.0f, 0.45f, 0.4f, 1};

/// Adds a member below `parent` and notes its class in the walk order.
template <class T, class... Args>
T* AddMember(engine::Node* parent, const std::string& name, Args&&... args) {
    T* member = parent->AddChild(name)->AddComponent<T>(std::forward<Args>(args)...);
    std::string type = TypeName<T>();
    s_MemberOrder.push_back(type.substr(type.rfind(':') == std::string::npos ? 0 : type.rfind(':') + 1));
    return member;
}

void SetSprite(engine::Node& root, const std::string& spriteName, int sortingOrder) {
    auto* renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = root.world().Local<engine::SpriteCatalog>().Find(spriteName);
    renderer->sortingOrder = sortingOrder;
    if (auto* entity = root.GetComponent<EntityController>()) entity->mainSprite = renderer;
}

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

/// A damageable ship: tag and layer of its side, a hit box, a hit-point bar, its picture.
EntityController* Ship(engine::Node& root, const std::string& tag, const char* layer, TypeShip type,
                       const std::string& spriteName) {
    root.SetTag(tag);
    root.SetLayer(engine::Layers::NameToLayer(layer));
    auto* entity = root.AddComponent<EntityController>();
    entity->typeShip = type;
    const bool enemySide = type == TypeShip::Enemy || type == TypeShip::Boss;
    entity->hpController = HitPointBar(root, spriteName, enemySide ? "hp_bar_enemy" : "hp_bar_player",
                                       type == TypeShip::Boss ? BOSS_HP_BAR_SCALE : 1.0f, type == TypeShip::Boss);
    root.AddComponent<engine::BoxCollider2D>();
    SetSprite(root, spriteName, SHIP_ORDER);
    return entity;
}

/// The object of a ship's state machine, its handlers, fighter and target feed.
engine::Node* Character(engine::Node& root) {
    engine::Node* character = root.AddChild("Character");
    // The side rule reads the fighter's own object.
    character->SetTag(root.tag());
    character->SetLayer(root.layer());
    character->AddComponent<CharateterStateController>();
    // A sunk ship goes back to its pool once its death has played.
    character->AddComponent<AutoDestroy>();
    return character;
}

/// The bullet template at `index` of the list, or the last one the list has.
std::string BulletOf(const PrefabConfig& prefabs, size_t index) {
    if (prefabs.bulletPrefabs.empty()) return {};
    return prefabs.bulletPrefabs[std::min(index, prefabs.bulletPrefabs.size() - 1)];
}

/// A faint tile under each slot of the merge board, so the board reads as one while empty. The
/// tiles live apart from the slots: a slot with a child counts as taken.
void BoardTiles(engine::Node& battle, const std::vector<engine::Ref<engine::Node>>& slots) {
    engine::Node* board = battle.AddChild("MergeBoard");
    for (size_t i = 0; i < slots.size(); ++i) {
        const engine::Node* slot = slots[i].get();
        if (!slot) continue;
        engine::Node* tile = board->AddChild("Tile" + std::to_string(i));
        tile->transform().SetPosition(slot->transform().position());
        SetSprite(*tile, "merge_slot", BOARD_ORDER);
    }
}

/// Places a rectangle: `anchorMin` equal to `anchorMax` pins a box of `size` at `position`
/// from that anchor; a span stretches it, with `size` as the margin's size delta.
engine::RectTransform* Place(engine::Node& node, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                             engine::Vector2 position, engine::Vector2 size) {
    auto* rect = node.GetOrAddComponent<engine::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

/// The screen-sized canvas the HUD and the level screens are laid out on, in the units of a
/// 1080 × 1920 portrait screen.
void UiCanvas(engine::Node& uiNode) {
    auto* canvas = uiNode.AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    auto* scaler = uiNode.AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {UI_WIDTH, UI_HEIGHT};
    scaler->matchWidthOrHeight = 0;
}

/// A screen covering the whole canvas.
engine::Node* ScreenNode(engine::Node& uiNode, const std::string& name) {
    engine::Node* screen = uiNode.AddChild(name);
    Place(*screen, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    return screen;
}

/// A centred label. Nothing drawn takes presses: the screens' buttons come later, and until
/// then a tap must still reach the battle.
engine::Text* Label(engine::Node& parent, const std::string& name, engine::Vector2 position, engine::Vector2 size,
                    int fontSize, engine::Color color) {
    engine::Node* node = parent.AddChild(name);
    Place(*node, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* text = node->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    return text;
}

/// A level screen's look: the battle dimmed, a panel across the middle and its headline.
engine::Text* Banner(engine::Node& screen, engine::Color panelColor, engine::Color textColor) {
    engine::Node* dim = screen.AddChild("Dim");
    Place(*dim, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* shade = dim->AddComponent<engine::Image>();
    shade->color = DIM_COLOR;
    shade->raycastTarget = false;
    engine::Node* panel = screen.AddChild("Panel");
    Place(*panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {PANEL_WIDTH, PANEL_HEIGHT});
    auto* back = panel->AddComponent<engine::Image>();
    back->color = panelColor;
    back->raycastTarget = false;
    return Label(*panel, "txtHeadline", {0, 40}, {PANEL_WIDTH - 40, 140}, LARGE_FONT, textColor);
}

/// The battle HUD; so far the level line at the top of the screen.
ScreenInGame* BattleHud(engine::Node& uiNode) {
    engine::Node* node = ScreenNode(uiNode, "ScreenInGame");
    auto* hud = node->AddComponent<ScreenInGame>();
    engine::Node* top = node->AddChild("Top");
    Place(*top, {0.5f, 1}, {0.5f, 1}, {0, -90}, {UI_WIDTH, 120});
    hud->txtLevel = Label(*top, "txtLevel", {0, 0}, {UI_WIDTH, 120}, HUD_FONT, engine::Color::white());
    Pool::Set(hud);
    return hud;
}

void RegisterAll(engine::Templates& templates, const std::vector<std::string>& names,
                 const engine::Templates::Factory& factory) {
    for (const std::string& name : names)
        if (!name.empty()) templates.Register(name, factory);
}

}  // namespace

LevelReport* GameScene::Report() { return s_Report.get(); }

const std::vector<std::string>& GameScene::MemberOrder() { return s_MemberOrder; }

void GameScene::LoadCatalogues(engine::World& world) {
    if (auto text = engine::Resources::LoadText("sprites.json"))
        world.Local<engine::SpriteCatalog>().Load(*text, "sprites.json");
    else engine::Log::Error("GameScene: sprites.json is missing; ships are drawn without pictures");
    if (auto text = engine::Resources::LoadText("skeletons.json"))
        world.Local<engine::SkeletonCatalog>().Load(*text, "skeletons.json");
    else engine::Log::Error("GameScene: skeletons.json is missing");
    if (auto text = engine::Resources::LoadText("animators.json"))
        world.Local<engine::AnimatorCatalog>().Load(*text, "animators.json");
    else engine::Log::Error("GameScene: animators.json is missing");
}

void GameScene::RegisterTemplates(engine::World& world, const GameConfig& config) {
    engine::Templates& templates = world.templates();
    const PrefabConfig empty;
    const PrefabConfig& prefabs = config.prefabConfig ? *config.prefabConfig : empty;
    const std::string mainBullet = BulletOf(prefabs, 0);
    const std::string mergeBullet = BulletOf(prefabs, 1);
    const std::string enemyBullet = BulletOf(prefabs, 2);

    // The main ship stays where it is and fires at whatever comes in range.
    RegisterAll(templates, prefabs.shipPrefab, [mainBullet](engine::Node& root) {
        Ship(root, Tags::Player, "Player", TypeShip::MainShip, "ship_main");
        root.AddComponent<MainShipDieController>();
        engine::Node* character = Character(root);
        character->AddComponent<Base::Character::CharacterCanDieController>();
        character->AddComponent<MainShipFighterController>();
        character->AddComponent<PlayerShootController>()->SetBulletPrefab(mainBullet);
        character->AddComponent<MainShipSoundController>();
        character->AddComponent<AutoTargetsController>();
    });
    RegisterAll(templates, prefabs.mergeShipPrefab, [mergeBullet](engine::Node& root) {
        Ship(root, Tags::MergeShip, "Player", TypeShip::MergeShip, "ship_merge");
        engine::Node* character = Character(root);
        character->AddComponent<Base::Character::CharacterCanDieController>();
        character->AddComponent<MergeShipFighterController>();
        character->AddComponent<ShootController>()->SetBulletPrefab(mergeBullet);
        character->AddComponent<AutoTargetsController>();
    });
    // Melee enemies ram the first ship they reach; ranged ones close in and fire.
    RegisterAll(templates, {prefabs.meleeEnemyPrefab}, [](engine::Node& root) {
        Ship(root, Tags::Enemy, "Enemy", TypeShip::Enemy, "ship_enemy");
        engine::Node* character = Character(root);
        character->AddComponent<EnemyController>();
        character->AddComponent<HitFighter>();
        character->AddComponent<AttackerController>();
        character->AddComponent<AutoTargetsController>();
    });
    auto ranged = [enemyBullet](engine::Node& root) {
        engine::Node* character = Character(root);
        character->AddComponent<NPCCharaterController>();
        character->AddComponent<NPCFighterController>();
        character->AddComponent<ShootController>()->SetBulletPrefab(enemyBullet);
        // The mover heads for the nearest ship; the fighter takes whatever is in range.
        character->AddComponent<AutoTargetController>();
        character->AddComponent<AutoTargetsController>();
    };
    RegisterAll(templates, {prefabs.rangeEnemyPrefab}, [ranged](engine::Node& root) {
        Ship(root, Tags::Enemy, "Enemy", TypeShip::Enemy, "ship_enemy");
        ranged(root);
    });
    RegisterAll(templates, {prefabs.bossPrefab}, [ranged](engine::Node& root) {
        Ship(root, Tags::Enemy, "Enemy", TypeShip::Boss, "ship_boss");
        ranged(root);
        auto* fleet = root.AddComponent<BossFleetController>();
        // The escorts take their places around the boss.
        for (float x : {-2.0f, 2.0f}) {
            engine::Node* point = root.AddChild("Escort");
            point->transform().SetLocalPosition({x, -1.0f, 0});
            fleet->listTrans.emplace_back(point);
        }
    });
    RegisterAll(templates, prefabs.bulletPrefabs, [](engine::Node& root) {
        root.AddComponent<AttackerController>();
        root.AddComponent<BulletController>();
        root.AddComponent<MoveController>()->speed = BULLET_SPEED;
        root.AddComponent<AutoDestroy>();
        SetSprite(root, "bullet", BULLET_ORDER);
    });
    // Taps fire these at the first enemy; the player's side, so the side rule lets them hit.
    templates.Register(TAP_BULLET, [](engine::Node& root) {
        root.SetTag(Tags::Player);
        root.AddComponent<AttackerController>();
        root.AddComponent<TapBulletController>();
        root.AddComponent<TapBulletMoveStraightController>()->speed = TAP_BULLET_SPEED;
        SetSprite(root, "bullet_tap", BULLET_ORDER);
    });
    templates.Register(AUDIO_SOURCE, [](engine::Node& root) { root.AddComponent<engine::AudioSource>(); });
    if (config.vfxConfig) {
        const VFXConfig& vfx = *config.vfxConfig;
        RegisterAll(templates, {vfx.txtDamgeEffect}, [](engine::Node& root) {
            // The text hops about the number's place: it is a child, so its local jump is
            // relative to where the hit was.
            auto* number = root.AddComponent<TextAnim>();
            engine::Node* body = root.AddChild("Text");
            number->txt = body->AddComponent<engine::TextMesh>();
            number->text = number->txt;
            number->trans = body;
        });
        RegisterAll(templates,
                    {vfx.mergeShipParticle, vfx.effectAtkUp, vfx.effectHpUp, vfx.effectMainShipDead, vfx.effectBuy,
                     vfx.effectBuyEnd},
                    [](engine::Node& root) {
                        auto* particles = root.AddComponent<engine::ParticleSystem>();
                        particles->playOnAwake = false;
                        particles->duration = EFFECT_SECONDS;
                    });
    }
    for (const IslandSpriteData& background : config.islandSpriteData) {
        std::vector<std::string> pictures = background.listSprite;
        RegisterAll(templates, {background.bgPrefab}, [pictures](engine::Node& root) {
            for (const std::string& picture : pictures) {
                engine::Node* island = root.AddChild("Island");
                SetSprite(*island, picture, ISLAND_ORDER);
            }
        });
    }
}

void GameScene::Build(engine::World& world) {
    s_MemberOrder.clear();
    LoadCatalogues(world);
    ConfigLoader loader;
    std::shared_ptr<GameConfig> config = loader.Load();
    auto provision = loader.LoadTable<ProvisionConfig>(ConfigLoader::PROVISION);
    RegisterTemplates(world, *config);

    // The services outlive scene loads: the persistent container's controllers come first in
    // the event controller's walk. The consent step is left out: without a consent screen to
    // answer it, it would hold every wake step for good.
    engine::Node* container = world.CreateNode("StaticObjects");
    auto* statics = container->AddComponent<StaticObjectsContainer>();
    engine::Node* staticParent = container->AddChild("Controllers");
    statics->staticControllersParent = staticParent;
    AddMember<ServicesController>(staticParent, "Services");
    AddMember<ABTestController>(staticParent, "ABTest");
    AddMember<AdsController>(staticParent, "Ads");

    engine::Node* root = world.CreateNode("EventController");
    root->AddComponent<EventController>();
    AddMember<DataController>(root, "Data", config);
    TapController* tap = AddMember<TapController>(root, "Tap");
    tap->tabBullet = TAP_BULLET;
    auto* tapEffect = tap->node()->AddChild("TapEffect")->AddComponent<engine::ParticleSystem>();
    tapEffect->playOnAwake = false;
    tapEffect->duration = EFFECT_SECONDS;
    tap->tapEffect = tapEffect;
    AddMember<ResearchController>(root, "Research");
    AddMember<MasteryController>(root, "Mastery", config->dataConfig ? config->dataConfig->masteryConfig : nullptr);
    AddMember<TraitController>(root, "Trait");
    AddMember<ProvisionController>(root, "Provision", provision);
    AddMember<ShopController>(root, "Shop");
    AddMember<DailyQuestController>(root, "DailyQuest");
    AddMember<DailySpinController>(root, "DailySpin");
    AddMember<QuestController>(root, "Quest");
    // The accessories and the day clock have no controllers yet.
    PlayerBattleController* player = AddMember<PlayerBattleController>(root, "PlayerBattle");
    FleetController* fleet = AddMember<FleetController>(root, "Fleet");
    GameResourcesController* resources = AddMember<GameResourcesController>(root, "GameResources");
    AddMember<GameController>(root, "Game");
    AddMember<WaveController>(root, "Wave");
    AddMember<VFXController>(root, "VFX")->audioSource = AUDIO_SOURCE;
    AddMember<TutorialController>(root, "Tutorial");
    AddMember<NotificationController>(root, "Notification");

    // The contributors, in their fixed order. The player's own factors and points (level,
    // research, mastery, gear, blessings, traits, aircraft, merge ships, synergies, ads-VIP)
    // join the player aggregator's object as their classes come to exist.
    (void)player;
    fleet->node()->AddComponent<MasteryFleetMultiply>();
    fleet->node()->AddComponent<TraitFleetMultiply>();
    fleet->node()->AddComponent<AmmunitionFleetMultiply>();
    resources->node()->AddComponent<MasteryResourceMultiply>();
    tap->node()->AddComponent<AmmunitionMultiply>();

    // The battle: a portrait field under an orthographic camera, the main ship low in it, the
    // enemies coming from above, the merge board in front of the main ship.
    root->AddChild("GameMode")->AddComponent<GameModeManager>();
    engine::Node* battle = root->AddChild("GamePlay");
    auto* group = battle->AddComponent<GamePlayGroup>();
    engine::Node* cameraNode = battle->AddChild("Main Camera");
    cameraNode->transform().SetPosition({0, 0, -10});
    auto* camera = cameraNode->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = VIEW_HALF_HEIGHT;
    camera->backgroundColor = engine::Color{0.16f, 0.38f, 0.6f, 1.0f};
    camera->SetMain();
    cameraNode->AddComponent<CameraShake>();
    group->mainCamera = camera;
    group->mainShip = battle->AddChild("MainShip");
    group->mainShip->transform().SetPosition({0, -VIEW_HALF_HEIGHT * 0.6f, 0});
    group->enemyGroup = battle->AddChild("Enemies");
    group->shipGroup = battle->AddChild("Ships");
    group->aircraftGroup = battle->AddChild("Aircraft");
    group->baseSiegeGroup = battle->AddChild("BaseSiege");
    const float halfWidth = VIEW_HALF_HEIGHT * PORTRAIT_ASPECT;
    for (int slot = 0; slot < MERGE_SLOTS; ++slot) {
        engine::Node* place = group->shipGroup->AddChild("Slot" + std::to_string(slot));
        const float x = -halfWidth * 0.8f + (slot % 5) * (halfWidth * 0.4f);
        const float y = -VIEW_HALF_HEIGHT * 0.35f + (slot / 5) * 1.4f;
        place->transform().SetPosition({x, y, 0});
        group->mergeShipTrans.emplace_back(place);
    }
    BoardTiles(*battle, group->mergeShipTrans);
    if (!config->islandSpriteData.empty()) {
        // The first background's islands; the level's background comes with the day clock.
        const std::string& background = config->islandSpriteData.front().bgPrefab;
        if (world.templates().Has(background)) world.templates().Instantiate(background, battle);
    }

    // The UI root and the level screens. Hidden screens start hidden.
    engine::Node* uiNode = root->AddChild("UI");
    // Presses on the interface stay there; the rest reach the battle as taps.
    root->AddChild("EventSystem")->AddComponent<engine::EventSystem>();
    auto* ui = uiNode->AddComponent<UIGroup>();
    UiCanvas(*uiNode);
    ui->screenInGame = BattleHud(*uiNode);
    engine::Node* winNode = ScreenNode(*uiNode, "ScreenLevelWin");
    auto* win = winNode->AddComponent<ScreenLevelWin>();
    win->txtLevel = Banner(*winNode, WIN_PANEL_COLOR, WIN_TEXT_COLOR);
    ui->screenLevelWin = win;
    winNode->SetActive(false);
    engine::Node* loseNode = ScreenNode(*uiNode, "ScreenLevelLose");
    auto* lose = loseNode->AddComponent<ScreenLevelLose>();
    lose->maxTime = ScreenLevelLose::AUTO_CLOSE;
    lose->txtLose = Banner(*loseNode, LOSE_PANEL_COLOR, LOSE_TEXT_COLOR);
    lose->txtTime = Label(*lose->txtLose->node()->parent(), "txtTime", {0, -110}, {760, 80}, SMALL_FONT,
                          engine::Color::white());
    ui->screenLevelLose = lose;
    loseNode->SetActive(false);

    AddMember<LevelScreens>(root, "LevelScreens");
    s_Report = AddMember<LevelReport>(root, "LevelReport");

    for (const SceneOrder::Rule& broken : SceneOrder::Broken(s_MemberOrder))
        engine::Log::Error("GameScene: " + std::string(broken.first) + " must come before " +
                           std::string(broken.then) + ": " + std::string(broken.reason));
}

}  // namespace Drovik
