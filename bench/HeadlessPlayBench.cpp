#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "app/scene/GameScene.h"
#include "app/scene/LevelReport.h"
#include "engine/HeadlessRunner.h"
#include "engine/LogSinks.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace {

// Resident and peak resident memory of this process in kB, from the kernel's own accounting.
long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return 0;
}

struct HeadlessGame {
    HeadlessGame() {
        engine::Resources::SetRoot(TIDEWAR_DATA_DIR);
        world.logSinks().SetStderr(false);
        world.random().InitState(2);
        world.LoadScene(Drovik::GameScene::Build);
    }
    engine::World world{std::make_shared<engine::ManualClock>()};
};

// Ten minutes of play on the shipped tables, the fleet fighting on its own, from a fresh save.
void BM_HeadlessTenMinutes(benchmark::State& state) {
    double gameSeconds = 0;
    double wallSeconds = 0;
    int levels = 0;
    for (auto _ : state) {
        HeadlessGame game;
        const auto start = std::chrono::steady_clock::now();
        engine::HeadlessRunner::Run(game.world, 600.0);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += 600.0;
        if (const Drovik::LevelReport* report = Drovik::GameScene::Report(game.world))
            levels += report->wins + report->losses;
    }
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    state.counters["levels_decided"] = benchmark::Counter(levels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HeadlessTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(3);

// Thirty minutes of play: resident memory after the first and the last ten minutes, and the peak.
void BM_HeadlessThirtyMinutesMemory(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessGame game;
        engine::HeadlessRunner::Run(game.world, 600.0);
        const long afterFirst = StatusKb("VmRSS");
        engine::HeadlessRunner::Run(game.world, 1200.0);
        const long afterLast = StatusKb("VmRSS");
        state.counters["rss_kb_at_10_min"] = static_cast<double>(afterFirst);
        state.counters["rss_kb_at_30_min"] = static_cast<double>(afterLast);
        state.counters["growth_kb"] = static_cast<double>(afterLast - afterFirst);
    }
    state.counters["peak_rss_kb"] = static_cast<double>(StatusKb("VmHWM"));
}
BENCHMARK(BM_HeadlessThirtyMinutesMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
