#include <benchmark/benchmark.h>

#include <memory>

#include "core/BigInteger.h"
#include "core/EventController.h"
#include "core/Pool.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "features/shop/ShopController.h"
#include "features/shop/SummonGear.h"
#include "services/ServicesController.h"
#include "state/BattleSaveData.h"
#include "state/ConfigLoader.h"
#include "state/DataController.h"
#include "state/PlayerSecret.h"
#include "ui/ScreenPanelSummon.h"
#include "ui/ScreenShop.h"
#include "ui/UIGroup.h"
#include "ui/kit/UiKit.h"
#include "ui/popups/PopupSummon.h"

namespace {

using namespace Drovik;

// The shipped tables, the shop, the summon panel with its gear block and the result popup.
struct SummonScene {
    explicit SummonScene(engine::World& world) {
        world.logSinks().SetStderr(false);
        ConfigLoader loader(ConfigLoader::FromFolder(TIDEWAR_DATA_DIR));
        auto config = loader.Load();
        world.LoadScene([&](engine::World& w) {
            engine::Node* root = w.CreateNode("EventController");
            root->AddComponent<EventController>();
            root->AddChild("Data")->AddComponent<DataController>(config);
            root->AddChild("Shop")->AddComponent<ShopController>();
            engine::Node* uiNode = root->AddChild("UI");
            uiNode->AddComponent<UIGroup>();
            auto* screen = uiNode->AddChild("ScreenShop")->AddComponent<ScreenShop>();
            engine::Node* panelNode = screen->node()->AddChild("Panel");
            panel = panelNode->AddComponent<ScreenPanelSummon>();
            screen->screenPanelSummon = panel;
            engine::Node* blockNode = panelNode->AddChild("Gear");
            block = blockNode->AddComponent<SummonGear>();
            block->btnSumX11 = blockNode->AddChild("X11")->AddComponent<engine::Button>();
            block->btnSumX35 = blockNode->AddChild("X35")->AddComponent<engine::Button>();
            block->btnSumX35Free = blockNode->AddChild("Free")->AddComponent<engine::Button>();
            block->txtLevel = blockNode->AddChild("Level")->AddComponent<engine::Text>();
            block->txtExp = blockNode->AddChild("Exp")->AddComponent<engine::Text>();
            block->txtSummonAds = blockNode->AddChild("Ads")->AddComponent<engine::Text>();
            block->txtFreeSummonAds = blockNode->AddChild("Left")->AddComponent<engine::Text>();
            block->bar = blockNode->AddChild("Bar")->AddComponent<engine::Image>();
            panel->summonGear = block;
            popup = uiNode->AddChild("Popup")->AddComponent<PopupSummon>();
        });
        world.Step(1.0 / 60);
    }
    ScreenPanelSummon* panel = nullptr;
    SummonGear* block = nullptr;
    PopupSummon* popup = nullptr;
};

// One x35 gear press: the payment, the 35 draws into the inventory, the filled result popup,
// the summon level and the refreshed panel. The inventory is emptied outside the timing so
// every press adds new items.
void BM_GearSummonX35Press(benchmark::State& state) {
    engine::World world;
    SummonScene scene(world);
    auto player = Pool::Get<PlayerSecret>();
    auto battle = Pool::Get<BattleSaveData>();
    for (auto _ : state) {
        state.PauseTiming();
        battle->weaponOwns.clear();
        battle->armorOwns.clear();
        player->gem = BigInteger(1500);
        state.ResumeTiming();
        scene.block->btnSumX35->onClick.Invoke();
        benchmark::DoNotOptimize(scene.popup->items.size());
    }
    state.counters["items"] = static_cast<double>(scene.popup->items.size());
}
BENCHMARK(BM_GearSummonX35Press)->Unit(benchmark::kMicrosecond);

// One frame of a 35-cell reveal in the built popup: the cells due appear and every growing cell
// scales. Each 40 frames (past the last cell and the buttons) the popup is filled afresh outside
// the timing, so every measured frame is one of a running reveal.
void BM_SummonRevealFrame(benchmark::State& state) {
    engine::World world;
    SummonScene scene(world);
    PopupSummon* popup = nullptr;
    world.LoadScene([&](engine::World& w) {
        engine::Node* root = w.CreateNode("EventController");
        root->AddComponent<EventController>();
        engine::Node* uiNode = root->AddChild("UI");
        UiKit kit(w);
        popup = PopupSummon::Build(kit, *uiNode).get();
    });
    const std::vector<ItemSummonData> items(35, {0, GearType::Weapon, SummonType::Gear});
    int32_t frame = 0;
    for (auto _ : state) {
        if (frame++ % 40 == 0) {
            state.PauseTiming();
            popup->SetData(items, SummonType::Gear);
            state.ResumeTiming();
        }
        world.Step(1.0 / 60);
        benchmark::DoNotOptimize(popup->RevealedCount());
    }
    state.counters["revealed"] = static_cast<double>(popup->RevealedCount());
}
BENCHMARK(BM_SummonRevealFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
