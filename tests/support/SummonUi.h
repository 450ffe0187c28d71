/*
 * Sets up a complete summon shop on the shipped data and gives tests short ways to drive and
 * inspect it. The constructor does all the setup: it loads sprites and tables, builds the scene
 * and its interface, lets a second of frames pass and then swaps in the mock advertisement
 * service. After that a test presses nodes or steps time, and reads the result from the popup or
 * from the pooled records. The component pointers are borrowed from the scene, while the world,
 * the scene and the mock belong to this struct.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Pool.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/ManualClock.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "features/shop/ShopController.h"
#include "features/shop/ShopSaveData.h"
#include "services/AdsMock.h"
#include "services/ServicesController.h"
#include "state/BattleSaveData.h"
#include "state/ConfigLoader.h"
#include "state/PlayerSecret.h"
#include "support/GameScene.h"
#include "support/ShippedData.h"
#include "support/UiPress.h"
#include "ui/ScreenPanelSummon.h"
#include "ui/ScreenShop.h"
#include "ui/UIGroup.h"
#include "ui/kit/KitShell.h"
#include "ui/kit/UiKit.h"
#include "ui/popups/ItemSummon.h"
#include "ui/popups/PopupSummon.h"
#include "ui/popups/PopupSummonInfo.h"

namespace scenetest {

// The shipped tables, the summon shop, and the shop container with the summon panel and both
// popups made by their builders on a 1080 × 1920 canvas with an event system.
struct SummonUi {
    static constexpr double FRAME = 1.0 / 60;

    SummonUi() {
        world.logSinks().SetStderr(false);
        // A fixed seed makes the random draws repeat from run to run; a test that counts on
        // certain results depends on this number.
        engine::Random::Current().InitState(5);
        // Sprites and tables are loaded before `scene.Load`, so they are in place when the
        // builders run.
        world.Local<engine::SpriteCatalog>().Load(ShippedDataText("sprites.json"), "sprites.json");
        scene.config = Drovik::ConfigLoader(Drovik::ConfigLoader::FromFolder(TIDEWAR_DATA_DIR)).Load();
        scene.Load(world, [&](engine::World& w, engine::Node* root) {
            root->AddChild("Shop")->AddComponent<Drovik::ShopController>();
            root->AddChild("EventSystem")->AddComponent<engine::EventSystem>();
            engine::Node* uiNode = root->AddChild("UI");
            auto* canvas = uiNode->AddComponent<engine::Canvas>();
            canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
            uiNode->AddComponent<engine::CanvasScaler>();
            // Sits on the same node as the canvas, and `PressAt` relies on that: it finds the
            // canvas through `ui->node()`.
            ui = uiNode->AddComponent<Drovik::UIGroup>();
            Drovik::UiKit kit(w);
            shop = Drovik::ShellScreen<Drovik::ScreenShop>(kit, *uiNode, "ScreenShop", "Shop").get();
            panel = Drovik::ScreenPanelSummon::Build(kit, *shop->node()).get();
            // The shop refers to the panel twice, by its own field and in its panel list; both
            // have to be set because no builder call here links them.
            shop->screenPanelSummon = panel;
            shop->listScreenPanel.emplace_back(panel);
            ui->listPanel.emplace_back(shop->node());
            popup = Drovik::PopupSummon::Build(kit, *uiNode).get();
            info = Drovik::PopupSummonInfo::Build(kit, *uiNode).get();
        });
        // The consent form settles first: the hub then puts in the mediation module, which the
        // test's advertisement service replaces.
        for (double t = 0; t < 1; t += FRAME) world.Step(FRAME);
        // Shares ownership with the `ads` member, so the test can go on steering the same object
        // the services use.
        scene.services->SetAds(ads);
    }

    // Runs whole frames, rounding up: 0.02 seconds takes 2 frames. The small tolerance absorbs the
    // error of adding 1/60 repeatedly, so 0.05 seconds takes 3 frames and not 4. Zero runs none.
    void Step(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += FRAME) world.Step(FRAME);
    }
    // Takes two frames, one for the press and one for the release. The namespace is needed because
    // this method hides the free function of the same name.
    void PressAt(engine::Node& node) {
        scenetest::PressAt(world, *ui->node()->GetComponent<engine::Canvas>(), node);
    }
    // Goes by each cell's own active flag, so cells that stay in the list but are switched off are
    // not counted.
    int32_t ShownCells() const {
        int32_t shown = 0;
        for (const auto& cell : popup->listItemSummon) shown += cell->node()->activeSelf() ? 1 : 0;
        return shown;
    }
    bool ButtonsShown() const { return popup->btnGroup->activeSelf(); }
    // Hands the popup equal weapon results directly, without a purchase or a draw. `quantity` must
    // not be negative, since the cast would turn -1 into an enormous size.
    void Fill(int32_t quantity) {
        popup->SetData(std::vector<Drovik::ItemSummonData>(static_cast<size_t>(quantity),
                                                           {0, Drovik::GearType::Weapon, Drovik::SummonType::Gear}),
                       Drovik::SummonType::Gear);
    }
    // The three record getters ask the pool at each call and return a reference, so what a test
    // writes through them changes the pooled record itself.
    Drovik::ShopSaveData& record() { return *Drovik::Pool::Get<Drovik::ShopSaveData>(); }
    Drovik::PlayerSecret& player() { return *Drovik::Pool::Get<Drovik::PlayerSecret>(); }
    Drovik::BattleSaveData& battle() { return *Drovik::Pool::Get<Drovik::BattleSaveData>(); }
    // Adds up shards, not entries: two weapons with 3 and 1 shards and one armor with 2 give 6.
    // Comparing the sum before and after a summon shows how many were gained, even when they were
    // duplicates.
    int32_t GearItems() {
        int32_t total = 0;
        for (const auto& item : battle().weaponOwns) total += item->shard;
        for (const auto& item : battle().armorOwns) total += item->shard;
        return total;
    }

    // Declared before the scene and the mock, so it is built before them and destroyed after them.
    engine::World world{std::make_shared<engine::ManualClock>()};
    GameScene scene;
    std::shared_ptr<Drovik::AdsMock> ads = std::make_shared<Drovik::AdsMock>(true);
    Drovik::UIGroup* ui = nullptr;
    Drovik::ScreenShop* shop = nullptr;
    Drovik::ScreenPanelSummon* panel = nullptr;
    Drovik::PopupSummon* popup = nullptr;
    Drovik::PopupSummonInfo* info = nullptr;
};

}  // namespace scenetest
