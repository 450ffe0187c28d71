#include <benchmark/benchmark.h>

#include <memory>

#include "app/scene/GameScene.h"
#include "core/Pool.h"
#include "engine/HeadlessRunner.h"
#include "engine/LogSinks.h"
#include "engine/ManualClock.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "ui/EffectGold.h"
#include "ui/ToastGroup.h"
#include "ui/ToastNotify.h"
#include "ui/UIGroup.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

/// The game as it starts, a few seconds into its first level.
struct Play {
    Play() {
        engine::Resources::SetRoot(TIDEWAR_DATA_DIR);
        world.logSinks().SetStderr(false);
        world.random().InitState(2);
        world.LoadScene(Drovik::GameScene::Build);
        engine::HeadlessRunner::Run(world, 3.0);
        ui = Drovik::Pool::Get<Drovik::UIGroup>();
    }
    /// Keeps ten icons in the air and the toast on screen.
    void KeepFeedbackGoing() {
        Drovik::EffectGold* gold = ui->effectGold.get();
        if (gold && gold->FlyingCount() == 0) {
            const engine::Vector3 from = gold->transform().position() + engine::Vector3{0, -8, 0};
            gold->SpawnEffect(Drovik::UIGroup::FLYING_ICONS, from, ui->node());
        }
        if (auto* toasts = Drovik::Pool::Get<Drovik::ToastGroup>())
            if (Drovik::ToastNotify* toast = toasts->Notify(); toast && !toast->IsShowing()) toast->ShowAdsNotReady();
    }
    engine::World world{std::make_shared<engine::ManualClock>()};
    Drovik::UIGroup* ui = nullptr;
};

// One frame of play with the HUD and its widgets, ten icons flying and a toast showing.
void BM_PlayFrameWithHudFeedback(benchmark::State& state) {
    Play play;
    for (auto _ : state) {
        play.KeepFeedbackGoing();
        play.world.Step(FRAME);
    }
}
BENCHMARK(BM_PlayFrameWithHudFeedback)->Unit(benchmark::kMicrosecond);

// The same frame with the UI root switched off: the difference is what the UI adds.
void BM_PlayFrameWithoutUi(benchmark::State& state) {
    Play play;
    play.ui->node()->SetActive(false);
    for (auto _ : state) play.world.Step(FRAME);
}
BENCHMARK(BM_PlayFrameWithoutUi)->Unit(benchmark::kMicrosecond);

}  // namespace
