// One window frame of a busy battle drawn from the pictures: 100 enemies, 20 merge ships and 300
// bullets with their hit-point bars over the sea. Needs a display: under `xvfb-run` (the virtual
// display), else SDL's offscreen driver. "allocsPerFrame" counts the C++ allocations a frame makes.
#ifdef TIDEWAR_WINDOW
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "AllocCount.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/SpriteCatalog.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/window/WindowRunner.h"

namespace {

void Place(engine::World& world, const std::string& sprite, engine::Vector3 at, int order) {
    engine::Node* node = world.CreateNode(sprite);
    node->transform().SetPosition(at);
    auto* renderer = node->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = world.Local<engine::SpriteCatalog>().Find(sprite);
    renderer->sortingOrder = order;
}

// A ship with its bar's background and fill above it, as the templates build them.
void Ship(engine::World& world, const std::string& sprite, engine::Vector3 at, const char* fill) {
    Place(world, sprite, at, 10);
    Place(world, "hp_bar_back", at + engine::Vector3{0, 0.9f, 0}, 30);
    Place(world, fill, at + engine::Vector3{0, 0.9f, 0}, 31);
}

void BM_WindowFrameOfPictures(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Resources::SetRoot(TIDEWAR_DATA_DIR);
    engine::World world;
    world.logSinks().SetStderr(false);
    auto text = engine::Resources::LoadText("sprites.json");
    if (!text) {
        state.SkipWithError("no sprites.json");
        return;
    }
    world.Local<engine::SpriteCatalog>().Load(*text);
    engine::Node* cameraNode = world.CreateNode("Camera");
    cameraNode->transform().SetPosition({0, 0, -10});
    auto* camera = cameraNode->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 8;
    camera->SetMain();
    Place(world, "sea", {0, 0, 0}, -20);
    for (int i = 0; i < 100; ++i)
        Ship(world, i % 2 ? "ship_enemy_rammer" : "ship_enemy_gunship",
             {-4.0f + static_cast<float>(i % 10) * 0.9f, 0.5f + static_cast<float>(i / 10) * 0.7f, 0}, "hp_bar_enemy");
    for (int i = 0; i < 20; ++i)
        Ship(world, "ship_merge_" + std::to_string(1 + i), {-3.6f + static_cast<float>(i % 5) * 1.8f,
                                                              -4.5f - static_cast<float>(i / 5) * 1.0f, 0},
             "hp_bar_player");
    for (int i = 0; i < 300; ++i)
        Place(world, i % 3 ? "bullet_merge" : "bullet_enemy",
              {-4.2f + static_cast<float>(i % 30) * 0.29f, -3.0f + static_cast<float>(i / 30) * 0.35f, 0}, 20);
    world.screen().width = 540;
    world.screen().height = 960;
    auto view = engine::WindowView::Open(540, 960, "bench");
    if (!view) {
        state.SkipWithError("no window");
        return;
    }
    // The first frame loads the pictures; the measured ones only draw.
    view->Draw(world);
    view->Present();
    const long before = benchalloc::Count();
    for (auto _ : state) {
        view->Draw(world);
        view->Present();
    }
    state.counters["allocsPerFrame"] =
        benchmark::Counter(static_cast<double>(benchalloc::Count() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WindowFrameOfPictures)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
