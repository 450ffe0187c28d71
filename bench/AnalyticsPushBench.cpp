#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/EventController.h"
#include "core/StaticObjectsContainer.h"
#include "engine/Application.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "services/ServicesController.h"

namespace {

// The services hub started on a data folder of its own, its four sinks ready: every push goes
// through the placeholder, social, analytics and attribution sinks, and the last three append
// a line each to analytics.jsonl.
struct PushScene {
    PushScene() {
        std::random_device entropy;  // the folder's name only
        folder = std::filesystem::temp_directory_path() / ("tidewar-bench-" + std::to_string(entropy()));
        std::filesystem::create_directories(folder);
        world.logSinks().SetStderr(false);
        world.application().persistentDataPath = folder.string();
        world.LoadScene([this](engine::World& w) {
            engine::Node* container = w.CreateNode("Static");
            auto* statics = container->AddComponent<Drovik::StaticObjectsContainer>();
            statics->staticControllersParent = container->AddChild("Controllers");
            services =
                statics->staticControllersParent.get()->AddChild("Services")->AddComponent<Drovik::ServicesController>();
            w.CreateNode("EventController")->AddComponent<Drovik::EventController>();
        });
        // The simulated services answer within a second or so.
        for (int frame = 0; frame < 180; ++frame) world.Step(1.0 / 60);
    }
    ~PushScene() {
        world.Quit();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
    engine::World world;
    Drovik::ServicesController* services = nullptr;
};

void BM_AnalyticsPushToJournal(benchmark::State& state) {
    PushScene scene;
    for (auto _ : state) {
        Drovik::AnalyticEvent::Params params;
        params["level"] = 12;
        params["placement"] = "lose_screen";
        scene.services->PushEvent("bench_push", 1, std::move(params));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["journal_bytes"] =
        static_cast<double>(std::filesystem::file_size(scene.folder / "analytics.jsonl"));
}
BENCHMARK(BM_AnalyticsPushToJournal)->Unit(benchmark::kMicrosecond);

}  // namespace
