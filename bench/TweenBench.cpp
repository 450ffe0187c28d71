#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Node.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace {

// Steady state: many endless move tweens advanced once a frame.
void BM_TweenUpdate(benchmark::State& state) {
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    auto& tweens = world.tweens();
    for (int i = 0; i < count; ++i) {
        engine::Node* n = world.CreateNode("N");
        tweens.LocalMove(n, {1, 2, 0}, 1.0f + static_cast<float>(i % 7) * 0.1f).SetLoops(-1);
    }
    for (auto _ : state) tweens.Update(1.0f / 60, 1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenUpdate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Churn as a pooled game makes it: each target gets a tween and a timer, then is recycled.
void BM_TweenStartAndKillTarget(benchmark::State& state) {
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    auto& tweens = world.tweens();
    std::vector<engine::Node*> nodes;
    for (int i = 0; i < count; ++i) nodes.push_back(world.CreateNode("N"));
    for (auto _ : state) {
        for (engine::Node* n : nodes) {
            tweens.Scale(n, 2.0f, 0.3f);
            tweens.DelayedCall(1.0f, [] {}).SetTarget(n);
        }
        tweens.Update(1.0f / 60, 1.0f / 60);
        for (engine::Node* n : nodes) tweens.KillTarget(n);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenStartAndKillTarget)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
