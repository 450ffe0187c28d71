#include <benchmark/benchmark.h>

#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/World.h"

namespace {

// 500 colliders, boxes and circles alternating, on a 25 x 20 grid one unit apart (a crowded
// battlefield), and rays across it from the left edge at varied heights and slopes.
void BM_RaycastAmong500Colliders(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 500; ++i) {
        engine::Node* n = world.CreateNode("Collider");
        n->transform().SetPosition({static_cast<float>(i % 25) * 1.0f, static_cast<float>(i / 25) * 1.0f, 0});
        if (i % 2) n->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
        else n->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
    }
    world.Step(0.02);
    std::vector<engine::Vector2> origins, directions;
    for (int k = 0; k < 64; ++k) {
        origins.push_back({-2.0f, static_cast<float>(k % 20) + 0.37f * static_cast<float>(k % 3)});
        directions.push_back({1.0f, 0.05f * static_cast<float>(k % 7 - 3)});
    }
    size_t k = 0;
    int hits = 0;
    for (auto _ : state) {
        engine::RaycastHit2D hit = engine::Physics2D::Raycast(origins[k], directions[k]);
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
        k = (k + 1) % origins.size();
    }
    state.counters["hitRate"] = benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RaycastAmong500Colliders)->Unit(benchmark::kNanosecond);

}  // namespace
