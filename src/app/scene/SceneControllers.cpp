// The scene builder's services and controllers: the persistent services, the event
// controller's members in walk order and their stat contributors, and the level flow.
#include <array>
#include <cstddef>

#include "app/scene/BuiltScene.h"
#include "app/scene/LevelReport.h"
#include "app/scene/SceneSteps.h"
#include "battle/effects/VFXController.h"
#include "engine/AudioSource.h"
#include "core/EventController.h"
#include "core/StaticObjectsContainer.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"
#include "features/accessories/AccessoriesController.h"
#include "features/dailyquest/DailyQuestController.h"
#include "features/dailyspin/DailySpinController.h"
#include "features/mastery/MasteryController.h"
#include "features/provision/ProvisionConfig.h"
#include "features/provision/ProvisionController.h"
#include "features/quests/QuestController.h"
#include "features/research/ResearchController.h"
#include "features/shop/ShopController.h"
#include "features/traits/TraitController.h"
#include "modes/GameController.h"
#include "modes/AmmunitionBurst.h"
#include "modes/TapController.h"
#include "modes/WaveController.h"
#include "services/ConsentController.h"
#include "services/ABTestController.h"
#include "services/AdsController.h"
#include "services/IAPController.h"
#include "services/RestorePurchaseController.h"
#include "services/IAPSuggestController.h"
#include "services/ModuleController.h"
#include "services/NotificationBehaviour.h"
#include "services/NotificationController.h"
#include "services/ServicesController.h"
#include "services/ServicesDeployment.h"
#include "state/ConfigLoader.h"
#include "state/ContributorOrder.h"
#include "state/DataConfig.h"
#include "state/DataController.h"
#include "state/FleetController.h"
#include "state/GameConfig.h"
#include "state/GameResourcesController.h"
#include "state/PlayerBattleController.h"
#include "state/DateTimeController.h"
#include "tools/TutorialController.h"
#include "ui/UIController.h"
#if defined(TIDEWAR_DEV_TOOLS)
#include "tools/CheatCode.h"
#include "tools/CheatCodeController.h"
#include "tools/ShowFPS.h"
#endif

namespace Drovik {

using namespace SceneSteps;

namespace {

/// The tap controller with the tap bullet it fires, its one-shot tap effect and its burst.
TapController* AddTap(engine::Node& root, BuiltScene& built) {
    // The position of this call among the other AddMember calls fixes the tap's place in the walk;
    // the children and components added below do not change it.
    TapController* tap = built.AddMember<TapController>(&root, "Tap");
    tap->tabBullet = TAP_BULLET;
    auto* tapEffect = tap->node()->AddChild("TapEffect")->AddComponent<engine::ParticleSystem>();
    // The effect stays still when the scene wakes and shows only when something plays it.
    tapEffect->playOnAwake = false;
    tapEffect->duration = EFFECT_SECONDS;
    tap->tapEffect = tapEffect;
    // The burst shares the tap's node but has a bullet of its own, so changing tabBullet leaves
    // the burst as it was.
    tap->node()->AddComponent<AmmunitionBurst>()->prefab = BURST_BULLET;
    return tap;
}

/// The features' controllers, between the tap and the battle's aggregators.
void AddFeatures(engine::Node& root, BuiltScene& built, const SceneTables& tables) {
    // The config table must be set, as it is dereferenced here. Its dataConfig may be null, and
    // mastery is then built with a null config.
    const GameConfig& config = *tables.config;
    // The order of these calls is the features' walk order, so a new feature goes where its turn
    // should come and not simply at the end.
    built.AddMember<ResearchController>(&root, "Research");
    built.AddMember<MasteryController>(&root, "Mastery", config.dataConfig ? config.dataConfig->masteryConfig : nullptr);
    built.AddMember<TraitController>(&root, "Trait")->baseSiegePrefab = SIEGE_BASE;
    built.AddMember<ProvisionController>(&root, "Provision", tables.provision);
    built.AddMember<AccessoriesController>(&root, "Accessories");
    built.AddMember<ShopController>(&root, "Shop");
    built.AddMember<DailyQuestController>(&root, "DailyQuest");
    built.AddMember<DailySpinController>(&root, "DailySpin");
    built.AddMember<QuestController>(&root, "Quest");
}

// The length is deduced from the array, so lists of different sizes share this helper. Kinds are
// added from first to last, which keeps the order written in ContributorOrder.
template <std::size_t N>
void AddAll(engine::Node& node, const std::array<ContributorOrder::Kind, N>& kinds) {
    for (ContributorOrder::Kind kind : kinds) ContributorOrder::Add(node, kind);
}

/// The contributors, in their written order, on the aggregators they feed.
void AddContributors(PlayerBattleController& player, FleetController& fleet, GameResourcesController& resources,
                     TapController& tap) {
    // Both player lists go on the same node, so the order of these two calls matters: every factor
    // is added ahead of the first point.
    AddAll(*player.node(), ContributorOrder::PLAYER_FACTORS);
    AddAll(*player.node(), ContributorOrder::PLAYER_POINTS);
    AddAll(*fleet.node(), ContributorOrder::FLEET);
    AddAll(*resources.node(), ContributorOrder::RESOURCES);
    AddAll(*tap.node(), ContributorOrder::AMMUNITION);
}

}  // namespace

// These nodes are made straight in the world and not through AddMember, so they are no members of
// the built scene and take no turn in its walk.
void SceneSteps::AddModuleRoot(engine::World& world) {
    engine::Node* root = world.CreateNode("ModuleController");
    root->AddChild("Notification")->AddComponent<NotificationBehaviour>();
#if defined(TIDEWAR_DEV_TOOLS)
    root->AddChild("CheatCode")->AddComponent<CheatCode>();
    engine::Node* fps = root->AddChild("ShowFPS");
    fps->AddComponent<ShowFPS>();
    // The counter is built switched off and has to be turned on before it shows.
    fps->SetActive(false);
#endif
    // Added after the children, so they are already in place when the module controller joins the
    // node.
    root->AddComponent<ModuleController>();
}

void SceneSteps::AddServices(engine::World& world, BuiltScene& built) {
    // Outside the event controller's node: the gate runs while that node sleeps.
    built.consent = ConsentController::Build(world);
    engine::Node* container = world.CreateNode("StaticObjects");
    auto* statics = container->AddComponent<StaticObjectsContainer>();
    // The services hang under this child and not under the event controller's node. The container
    // keeps a pointer to it, so the child has to exist before the members are added.
    engine::Node* staticParent = container->AddChild("Controllers");
    statics->staticControllersParent = staticParent;
    ServicesController* services = built.AddMember<ServicesController>(staticParent, "Services");
    ConfigLoader loader;
    auto config = loader.LoadTable<ServicesConfig>(ServicesConfig::FILE);
    // The deployment's values are laid over the loaded table while it is still held here. The next
    // line moves the table into the services, and config must not be read after that.
    ServicesDeployment::Load().ApplyTo(*config);
    services->config = std::move(config);
    built.AddMember<ABTestController>(staticParent, "ABTest");
    built.AddMember<AdsController>(staticParent, "Ads");
}

namespace {
/// The effects service with its background-music source, which the mode switch fills and the
/// music filter muffles.
void AddEffects(engine::Node& root, BuiltScene& built) {
    // The music source and the low-pass filter are put on the effects' own node, side by side. The
    // source loops but gets no clip here.
    auto* effects = built.AddMember<VFXController>(&root, "VFX");
    effects->audioSource = AUDIO_SOURCE;
    auto* music = effects->node()->AddComponent<engine::AudioSource>();
    music->loop = true;
    effects->audioBg = music;
    effects->audioLowPassFilter = effects->node()->AddComponent<engine::AudioLowPassFilter>();
}
}  // namespace

// Builds the event controller's node and then its members in walk order, with data first because
// it takes the config table in. Moving a line here changes when that controller gets its turn.
engine::Node* SceneSteps::AddControllers(engine::World& world, BuiltScene& built, const SceneTables& tables) {
    engine::Node* root = world.CreateNode("EventController");
    root->AddComponent<EventController>();
    built.AddMember<DataController>(root, "Data", tables.config);
    built.AddMember<DateTimeController>(root, "DateTime");
    // The pointer is kept because the tap is built early, while its ammunition contributors are
    // attached only at the end.
    TapController* tap = AddTap(*root, built);
    AddFeatures(*root, built, tables);
    // The three aggregators come after the features. Their pointers are kept so that
    // AddContributors can reach their nodes.
    PlayerBattleController* player = built.AddMember<PlayerBattleController>(root, "PlayerBattle");
    FleetController* fleet = built.AddMember<FleetController>(root, "Fleet");
    GameResourcesController* resources = built.AddMember<GameResourcesController>(root, "GameResources");
    built.AddMember<GameController>(root, "Game");
    built.AddMember<WaveController>(root, "Wave");
    built.AddMember<UIController>(root, "UIController");
    AddEffects(*root, built);
    built.AddMember<TutorialController>(root, "Tutorial");
    built.AddMember<NotificationController>(root, "Notification");
#if defined(TIDEWAR_DEV_TOOLS)
    built.AddMember<CheatCodeController>(root, "CheatCode");
#endif
    built.AddMember<IAPController>(root, "IAP");
    built.AddMember<IAPSuggestController>(root, "IAPSuggest");
    built.AddMember<RestorePurchaseController>(root, "RestorePurchase");
    // Comes last because it needs the nodes of all four aggregators. It adds to nodes that already
    // exist, so the walk order above stays as it is.
    AddContributors(*player, *fleet, *resources, *tap);
    return root;
}

// A separate step, so the report joins the walk after whatever members were added before this
// call. Its pointer is also kept in the built scene.
void SceneSteps::AddLevelFlow(engine::Node& root, BuiltScene& built) {
    built.report = built.AddMember<LevelReport>(&root, "LevelReport");
}

}  // namespace Drovik
