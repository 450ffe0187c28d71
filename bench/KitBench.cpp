// The UI kit's pooled grid: a frame scrolling 600 item cells, and building a screen's pool.
// "allocsPerFrame" counts the C++ allocations a frame makes.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocCount.h"
#include "app/scene/SceneSteps.h"
#include "engine/EventSystem.h"
#include "engine/LogSinks.h"
#include "engine/ManualClock.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/World.h"
#include "ui/kit/KitGrid.h"
#include "ui/kit/KitItemCell.h"
#include "ui/kit/KitLayout.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"

namespace {

using namespace Drovik;

constexpr double FRAME = 1.0 / 60.0;
constexpr int32_t ITEMS = 600;

const GridSpec& Spec() {
    static const GridSpec gridSpec{UiStyle::ITEM_GRID_COLUMNS, UiStyle::ITEM_GRID_CELL,
                               {UiStyle::GRID_SPACING, UiStyle::GRID_SPACING}, Padding::All(UiStyle::GRID_SPACING)};
    return gridSpec;
}

/// A bare UI canvas with a full-width region for a grid, as a screen has it.
struct Canvas {
    engine::World world{std::make_shared<engine::ManualClock>()};
    UiKit kit{world};
    engine::Node* region = nullptr;

    Canvas() {
        world.logSinks().SetStderr(false);
        engine::Node* ui = world.CreateNode("UI");
        SceneSteps::UiCanvas(*ui);
        world.CreateNode("EventSystem")->AddComponent<engine::EventSystem>();
        region = KitLayout::Box(*ui, "region", Align::Center, UiStyle::ITEM_GRID_VIEW);
    }
    KitGrid* Grid() {
        return kit.Grid(*region, "grid", Spec(), [this](engine::Node& cell) { kit.ItemCell(cell); });
    }
};

// A frame of the game's world while the grid scrolls 37 reference pixels, to its end and back:
// the rows that come into view are filled with their items' looks.
void BM_PooledGridScrollFrame(benchmark::State& state) {
    Canvas canvas;
    KitGrid* grid = canvas.Grid();
    grid->SetFill([](engine::Node& cell, int32_t item, bool selected) {
        KitItemCell::Look look;
        look.grade = item % 7;
        look.level = item + 1;
        look.dot = item % 5 == 0;
        look.locked = item % 11 == 0;
        look.selected = selected;
        cell.GetComponent<KitItemCell>()->Show(look);
    });
    grid->SetCount(ITEMS);
    engine::ScrollRect* scroll = grid->scroll.get();
    float step = 37;
    for (int i = 0; i < 3; ++i) canvas.world.Step(FRAME);
    const long before = benchalloc::Count();
    for (auto _ : state) {
        if (!scroll->ScrollBy({0, step})) {
            step = -step;
            scroll->ScrollBy({0, step});
        }
        canvas.world.Step(FRAME);
    }
    state.counters["allocsPerFrame"] = benchmark::Counter(static_cast<double>(benchalloc::Count() - before) /
                                                          static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PooledGridScrollFrame)->Unit(benchmark::kMicrosecond);


// Building the item-cell pool of a full-width grid (its view, its rows of cells and their parts).
void BM_ItemCellPoolBuild(benchmark::State& state) {
    Canvas canvas;
    size_t cells = 0;
    for (auto _ : state) {
        KitGrid* grid = canvas.Grid();
        state.PauseTiming();
        cells = grid->Cells().size();
        canvas.world.Destroy(grid->node());
        canvas.world.Step(FRAME);
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_ItemCellPoolBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
