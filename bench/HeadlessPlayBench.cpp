#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/scene/GameScene.h"
#include "app/scene/LevelReport.h"
#include "core/_BaseBehaviour.h"
#include "engine/Application.h"
#include "engine/HeadlessRunner.h"
#include "engine/SqlitePrefs.h"
#include "engine/LogSinks.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "services/ServicesController.h"

namespace {

// Resident and peak resident memory of this process in kB, from the kernel's own accounting.
long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return 0;
}

struct HeadlessGame {
    HeadlessGame() { Load(); }
    /// Saving into `folder`, where the simulated services also write their analytics journal.
    explicit HeadlessGame(const std::filesystem::path& folder) {
        world.SetPrefs(std::make_unique<engine::SqlitePrefs>(folder));
        world.application().persistentDataPath = folder.string();
        Load();
    }
    void Load() {
        engine::Resources::SetRoot(TIDEWAR_DATA_DIR);
        world.logSinks().SetStderr(false);
        world.random().InitState(2);
        world.LoadScene(Drovik::GameScene::Build);
    }
    engine::World world{std::make_shared<engine::ManualClock>()};
};

// Plays thirty minutes: resident memory after the first and the last ten minutes.
void ThirtyMinutesMemory(benchmark::State& state, HeadlessGame& game) {
    engine::HeadlessRunner::Run(game.world, 600.0);
    const long afterFirst = StatusKb("VmRSS");
    engine::HeadlessRunner::Run(game.world, 1200.0);
    const long afterLast = StatusKb("VmRSS");
    state.counters["rss_kb_at_10_min"] = static_cast<double>(afterFirst);
    state.counters["rss_kb_at_30_min"] = static_cast<double>(afterLast);
    state.counters["growth_kb"] = static_cast<double>(afterLast - afterFirst);
}

/// A fresh data folder for one run, removed after it.
struct RunFolder {
    RunFolder() : path(std::filesystem::temp_directory_path() / ("tidewar-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~RunFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// What the services did in a run: interstitials and rewarded advertisements shown, journal size.
void ServiceCounters(benchmark::State& state, const std::filesystem::path& folder) {
    Drovik::ServicesController* services = Drovik::_BaseBehaviour::Services();
    if (!services) return;
    state.counters["interstitials"] = services->GetEventCount("show_full_ad");
    std::error_code error;
    const auto journal = std::filesystem::file_size(folder / "analytics.jsonl", error);
    state.counters["journal_kb"] = error ? 0.0 : static_cast<double>(journal) / 1024;
}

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
        ThirtyMinutesMemory(state, game);
    }
    state.counters["peak_rss_kb"] = static_cast<double>(StatusKb("VmHWM"));
}
BENCHMARK(BM_HeadlessThirtyMinutesMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same ten minutes saving into a data folder, with every simulated service writing its
// journal there: advertisements load, interstitials play after their cool-down, analytics flow.
void BM_HeadlessTenMinutesServices(benchmark::State& state) {
    double wallSeconds = 0;
    for (auto _ : state) {
        RunFolder folder;
        HeadlessGame game(folder.path);
        const auto start = std::chrono::steady_clock::now();
        engine::HeadlessRunner::Run(game.world, 600.0);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ServiceCounters(state, folder.path);
    }
    state.counters["game_s_per_wall_s"] = 600.0 * static_cast<double>(state.iterations()) / wallSeconds;
}
BENCHMARK(BM_HeadlessTenMinutesServices)->Unit(benchmark::kMillisecond)->Iterations(3);

// Thirty minutes with the services writing into a data folder: resident memory at 10 and 30
// game minutes.
void BM_HeadlessThirtyMinutesServicesMemory(benchmark::State& state) {
    for (auto _ : state) {
        RunFolder folder;
        HeadlessGame game(folder.path);
        ThirtyMinutesMemory(state, game);
        ServiceCounters(state, folder.path);
    }
}
BENCHMARK(BM_HeadlessThirtyMinutesServicesMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
