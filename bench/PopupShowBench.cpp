#include <benchmark/benchmark.h>

#include <memory>

#include "core/EventController.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/LogSinks.h"
#include "engine/ManualClock.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "ui/BasePopup.h"
#include "ui/UIGroup.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"
#include "ui/popups/PopupSetting.h"
#include "ui/popups/PopupSummon.h"

namespace {

using namespace Drovik;

constexpr double FRAME = 1.0 / 60.0;

/// A canvas with the UI root and one popup made by its builder; the game itself is absent, so
/// a frame's time is the popup's and the canvas's.
template <class Popup>
struct PopupScene {
    PopupScene() {
        world.logSinks().SetStderr(false);
        world.LoadScene([this](engine::World& w) {
            engine::Node* root = w.CreateNode("EventController");
            root->AddComponent<EventController>();
            root->AddChild("EventSystem")->AddComponent<engine::EventSystem>();
            engine::Node* uiNode = root->AddChild("UI");
            auto* canvas = uiNode->AddComponent<engine::Canvas>();
            canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
            uiNode->AddComponent<engine::CanvasScaler>()->referenceResolution = UiStyle::REFERENCE;
            uiNode->AddComponent<UIGroup>();
            UiKit kit(w);
            popup = Popup::Build(kit, *uiNode).get();
        });
        world.Step(FRAME);
    }
    engine::World world{std::make_shared<engine::ManualClock>()};
    BasePopup* popup = nullptr;
};

/// One frame of a popup's show: each time its scale-in has ended it is put away at once and
/// shown again, so every measured frame is part of a show.
template <class Popup>
void BM_PopupShowFrame(benchmark::State& state) {
    PopupScene<Popup> scene;
    BasePopup& popup = *scene.popup;
    for (auto _ : state) {
        if (!popup.isLockClick) {
            popup.SetActive(false);
            popup.Show();
        }
        scene.world.Step(FRAME);
    }
}
BENCHMARK_TEMPLATE(BM_PopupShowFrame, PopupSetting)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PopupShowFrame, PopupSummon)->Unit(benchmark::kMicrosecond);

}  // namespace
