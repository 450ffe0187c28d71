#include <benchmark/benchmark.h>

#include "core/Controllers.h"
#include "core/Pool.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace {

// A class tree like the game's: a few levels deep, with an interface on the side, so a cast
// has classes to walk.
struct Part : engine::Component {};
struct Hull : Part {};
struct Engine : Part {};
struct Radar : Part {};
struct Armour : Hull {};
struct IFires {
    virtual ~IFires() = default;
};
struct Gun : Armour, IFires {};
struct Sail : Engine {};
struct Crew : Radar {};
struct Helm : Crew {};

// A node with eight components; the one asked for is the last.
engine::Node* EightComponents(engine::World& world) {
    engine::Node* ship = world.CreateNode("Ship");
    ship->AddComponent<Hull>();
    ship->AddComponent<Engine>();
    ship->AddComponent<Radar>();
    ship->AddComponent<Armour>();
    ship->AddComponent<Sail>();
    ship->AddComponent<Crew>();
    ship->AddComponent<Part>();
    ship->AddComponent<Helm>();
    return ship;
}

void BM_GetComponentOfEight(benchmark::State& state) {
    engine::World world;
    engine::Node* ship = EightComponents(world);
    for (auto _ : state) benchmark::DoNotOptimize(ship->GetComponent<Helm>());
}
BENCHMARK(BM_GetComponentOfEight);

// A base-class query: every component that is a Part.
void BM_GetComponentsBaseOfEight(benchmark::State& state) {
    engine::World world;
    engine::Node* ship = EightComponents(world);
    for (auto _ : state) benchmark::DoNotOptimize(ship->GetComponents<Part>());
}
BENCHMARK(BM_GetComponentsBaseOfEight);

void BM_PoolGetComponent(benchmark::State& state) {
    engine::World world;
    engine::Node* ship = EightComponents(world);
    Drovik::Pool::Set(ship->GetComponent<Helm>());
    for (auto _ : state) benchmark::DoNotOptimize(Drovik::Pool::Get<Helm>());
}
BENCHMARK(BM_PoolGetComponent);

void BM_ControllersGet(benchmark::State& state) {
    engine::World world;
    engine::Node* ship = EightComponents(world);
    Drovik::Controllers::Add(ship->GetComponent<Helm>());
    for (auto _ : state) benchmark::DoNotOptimize(Drovik::Controllers::Get<Helm>());
}
BENCHMARK(BM_ControllersGet);

// A handle held by an interface, read as the game's behaviours read theirs each frame.
void BM_RefOfInterfaceGet(benchmark::State& state) {
    engine::World world;
    engine::Ref<IFires> gun(world.CreateNode("Gun")->AddComponent<Gun>());
    for (auto _ : state) benchmark::DoNotOptimize(gun.get());
}
BENCHMARK(BM_RefOfInterfaceGet);

// The world pose of a node four levels down whose parents stay put.
void BM_WorldPoseOfStillChild(benchmark::State& state) {
    engine::World world;
    engine::Node* n = world.CreateNode("Fleet");
    for (int depth = 0; depth < 4; ++depth) {
        n = n->AddChild("Level");
        n->transform().SetLocalPosition({1, 2, 0});
        n->transform().SetLocalEulerAngles({0, 0, 15});
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(n->transform().position());
        benchmark::DoNotOptimize(n->transform().rotation());
    }
}
BENCHMARK(BM_WorldPoseOfStillChild);

}  // namespace
