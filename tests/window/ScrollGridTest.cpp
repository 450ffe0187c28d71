// A pooled grid of 600 item cells in a window on a virtual display, turned by the X server's
// own wheel and dragged by its pointer: the turn and the drag travel through SDL, the window
// runner's input and the event system like a player's, and the view clips what scrolls out.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/scene/SceneSteps.h"
#include "engine/EventSystem.h"
#include "engine/LogSinks.h"
#include "engine/ManualClock.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/ScrollRect.h"
#include "engine/WaitSeconds.h"
#include "engine/World.h"
#include "engine/window/WindowRunner.h"
#include "support/Png.h"
#include "support/TempFolder.h"
#include "ui/kit/KitGrid.h"
#include "ui/kit/KitItemCell.h"
#include "ui/kit/KitLayout.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"
#include "window/VirtualDisplay.h"
#include "window/XPointer.h"

using namespace Drovik;

namespace {

constexpr int WIDTH = 540, HEIGHT = 960;
constexpr const char* TITLE = "tidewar scroll test";
// The grid's view: 1000 x 1200 reference pixels in the middle, half that in the window.
constexpr engine::Vector2 VIEW{1000, 1200};
constexpr int VIEW_LEFT = 20, VIEW_TOP = 180, VIEW_RIGHT = 520, VIEW_BOTTOM = 780;
constexpr int MIDDLE_X = WIDTH / 2, MIDDLE_Y = HEIGHT / 2;
// The window's clear colour where nothing is drawn (no camera): sea blue.
constexpr Rgb CLEAR{13, 56, 97};

/// A bare UI canvas holding the grid, every cell in its grade's plain colour.
struct GridScene {
    engine::World world{std::make_shared<engine::ManualClock>()};
    UiKit kit{world};
    KitGrid* grid = nullptr;

    GridScene() {
        world.logSinks().SetStderr(false);
        engine::Node* ui = world.CreateNode("UI");
        SceneSteps::UiCanvas(*ui);
        world.CreateNode("EventSystem")->AddComponent<engine::EventSystem>();
        engine::Node* region = KitLayout::Box(*ui, "region", Align::Center, VIEW);
        const GridSpec gridSpec{UiStyle::ITEM_GRID_COLUMNS, UiStyle::ITEM_GRID_CELL,
                            {UiStyle::GRID_SPACING, UiStyle::GRID_SPACING}, Padding::All(UiStyle::GRID_SPACING)};
        grid = kit.Grid(*region, "grid", gridSpec, [this](engine::Node& cell) { kit.ItemCell(cell); });
        grid->SetFill([](engine::Node& cell, int32_t item, bool selected) {
            KitItemCell::Look look;
            look.grade = item % 7;
            look.level = item;
            look.selected = selected;
            cell.GetComponent<KitItemCell>()->Show(look);
        });
        grid->SetCount(600);
    }
    float Offset() const { return grid->scroll->content->anchoredPosition().y; }
};

struct Scrolling {
    windowtest::XPointer* pointer = nullptr;
    GridScene* scene = nullptr;
    std::string problem;
    bool done = false;
    float afterWheel = -1, afterDrag = -1;
};

engine::Routine TurnAndDrag(Scrolling* run) {
    co_await engine::WaitSeconds(0.3f);
    // Three notches towards the player: further down the grid.
    if (!run->pointer->Wheel(TITLE, MIDDLE_X, MIDDLE_Y, -3, run->problem)) co_return;
    co_await engine::WaitSeconds(0.3f);
    run->afterWheel = run->scene->Offset();
    // A finger's slow drag upwards, a frame a step, then a rest before the lift: no glide.
    if (!run->pointer->Press(TITLE, MIDDLE_X, MIDDLE_Y + 150, run->problem)) co_return;
    for (int step = 1; step <= 8; ++step) {
        co_await engine::NextFrame{};
        if (!run->pointer->MoveTo(TITLE, MIDDLE_X, MIDDLE_Y + 150 - 25 * step, run->problem)) co_return;
    }
    co_await engine::WaitSeconds(0.2f);
    run->pointer->Release();
    co_await engine::WaitSeconds(0.3f);
    run->afterDrag = run->scene->Offset();
    // Half a row on, so the view's edges cut through the cells of the last frame.
    run->scene->grid->scroll->ScrollBy({0, (UiStyle::ITEM_GRID_CELL.y + UiStyle::GRID_SPACING) / 2});
    run->done = true;
}

}  // namespace

TEST(WindowScroll, AWheelTurnAndADragMoveThePooledGridAndItsViewClipsItsCells) {
    if (!windowtest::OnVirtualDisplay()) return windowtest::RerunOnVirtualDisplay("scroll-grid");
    std::string problem;
    auto pointer = windowtest::XPointer::Connect(problem);
    ASSERT_TRUE(pointer) << problem;
    TempFolder folder;
    const std::string shot = (folder.path() / "grid.png").string();
    GridScene scene;
    Scrolling run;
    run.pointer = pointer.get();
    run.scene = &scene;
    engine::StartRoutine(scene.world, TurnAndDrag(&run));
    engine::WindowRunner::Settings settings;
    settings.width = WIDTH;
    settings.height = HEIGHT;
    settings.seconds = 2.5;
    settings.fixedStep = true;
    settings.title = TITLE;
    settings.screenshot = shot;
    bool written = false;
    ASSERT_TRUE(engine::WindowRunner::Run(scene.world, settings, &written)) << "no window on the virtual display";
    ASSERT_TRUE(written);
    ASSERT_TRUE(run.done) << run.problem;
    // Each notch is the scroll view's step, in reference pixels.
    EXPECT_NEAR(run.afterWheel, 3 * scene.grid->scroll->scrollSensitivity, 0.5);
    // 200 window pixels up are 400 reference pixels, less the few before the drag took hold.
    EXPECT_GT(run.afterDrag - run.afterWheel, 400 - 2 * engine::EventSystem::DRAG_THRESHOLD - 60);
    EXPECT_LT(run.afterDrag - run.afterWheel, 400.5);
    // The cells showing now are the ones of that offset.
    EXPECT_EQ(scene.grid->CellOf(0), nullptr);
    Png png;
    ASSERT_TRUE(ReadPng(shot, png));
    // Bands just above and below the view: the cells cut by its edges draw nothing there.
    const int band = 20, across = VIEW_RIGHT - VIEW_LEFT;
    EXPECT_EQ(CountNear(png, VIEW_LEFT, VIEW_TOP - band - 2, VIEW_RIGHT, VIEW_TOP - 2, CLEAR, 4), band * across);
    EXPECT_EQ(CountNear(png, VIEW_LEFT, VIEW_BOTTOM + 2, VIEW_RIGHT, VIEW_BOTTOM + band + 2, CLEAR, 4), band * across);
    // Inside, the cells show in their colours.
    EXPECT_LT(CountNear(png, VIEW_LEFT, VIEW_TOP, VIEW_RIGHT, VIEW_BOTTOM, CLEAR, 4), across * 10);
}
