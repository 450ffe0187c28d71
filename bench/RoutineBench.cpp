#include <benchmark/benchmark.h>

#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/World.h"

namespace {

struct Host : engine::Component {};

engine::Routine EveryFrame(int* resumes) {
    for (;;) {
        co_await engine::NextFrame();
        ++*resumes;
    }
}

// One frame with N routines each resumed once, hosted by components (so each resume checks
// its host); the time per iteration is the cost of a frame.
void BM_RoutinesResumedPerFrame(benchmark::State& state) {
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    int resumes = 0;
    engine::Node* root = world.CreateNode("Root");
    for (int i = 0; i < count / 10; ++i) {
        Host* host = root->AddChild("Host")->AddComponent<Host>();
        for (int k = 0; k < 10; ++k) engine::StartRoutine(host, EveryFrame(&resumes));
    }
    world.Step(1.0 / 60.0);
    for (auto _ : state) world.Step(1.0 / 60.0);
    benchmark::DoNotOptimize(resumes);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RoutinesResumedPerFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kNanosecond);

// The same frame without routines, to read the routines' share off the difference.
void BM_EmptyFrameWithHosts(benchmark::State& state) {
    engine::World world;
    engine::Node* root = world.CreateNode("Root");
    for (int i = 0; i < 100; ++i) root->AddChild("Host")->AddComponent<Host>();
    world.Step(1.0 / 60.0);
    for (auto _ : state) world.Step(1.0 / 60.0);
}
BENCHMARK(BM_EmptyFrameWithHosts)->Unit(benchmark::kNanosecond);

// Starting a routine that runs to its first wait, then stopping it: the frame is made and freed.
void BM_StartAndStop(benchmark::State& state) {
    engine::World world;
    Host* host = world.CreateNode("Host")->AddComponent<Host>();
    int resumes = 0;
    for (auto _ : state) {
        engine::RoutineHandle handle = engine::StartRoutine(host, EveryFrame(&resumes));
        world.routines().Stop(handle);
    }
}
BENCHMARK(BM_StartAndStop)->Unit(benchmark::kNanosecond);

}  // namespace
