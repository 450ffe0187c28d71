/*
 * Times World::Step over a root, its groups and their leaves, each leaf carrying one trivial
 * component. The first step is left untimed to keep one-off start work out of the loop.
 */
#include <benchmark/benchmark.h>

#include "engine/Node.h"
#include "engine/World.h"

namespace {

// A component with a little per-frame work so the walk itself is what is measured.
struct Ticker : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
    void FixedUpdate() override { ++ticks; }
};

void BM_FrameWithComponents(benchmark::State& state) {
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    engine::Node* root = world.CreateNode("Root");
    // Ten leaves per group, so 1000 makes 100 groups; counts should be multiples of ten.
    for (int i = 0; i < count / 10; ++i) {
        engine::Node* group = root->AddChild("Group");
        for (int k = 0; k < 10; ++k) group->AddChild("Leaf")->AddComponent<Ticker>();
    }
    world.Step(1.0 / 60.0);
    for (auto _ : state) world.Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
