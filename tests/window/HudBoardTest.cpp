// The battle HUD over the merge board in a window: the berth where a bought ship lands looks as
// an empty berth of the last row does, so no widget is drawn over it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/_BaseBehaviour.h"
#include "engine/Camera.h"
#include "engine/window/WindowRunner.h"
#include "modes/GamePlayGroup.h"
#include "support/GameWorld.h"
#include "support/Png.h"
#include "support/TempFolder.h"
#include "window/VirtualDisplay.h"

using namespace Drovik;

namespace {

constexpr int WIDTH = 540, HEIGHT = 960;

struct Pixel {
    int x, y;
};

Pixel BerthPixel(engine::World& world, size_t slot) {
    const engine::Vector3 at = engine::Camera::main(world)->WorldToScreenPoint(
        _BaseBehaviour::GamePlay()->mergeShipTrans[slot]->transform().position());
    return {static_cast<int>(std::lround(at.x)), HEIGHT - static_cast<int>(std::lround(at.y))};
}

}  // namespace

TEST(WindowHud, TheFirstBerthShowsAsAnEmptyBerthWithNoWidgetOverIt) {
    if (!windowtest::OnVirtualDisplay()) return windowtest::RerunOnVirtualDisplay("hud-board");
    TempFolder folder;
    const std::string shot = (folder.path() / "board.png").string();
    GameWorld game;
    engine::WindowRunner::Settings settings;
    settings.width = WIDTH;
    settings.height = HEIGHT;
    settings.seconds = 0.5;
    settings.fixedStep = true;
    settings.title = "tidewar board test";
    settings.screenshot = shot;
    bool written = false;
    ASSERT_TRUE(engine::WindowRunner::Run(game.world, settings, &written)) << "no window on the virtual display";
    ASSERT_TRUE(written);
    ASSERT_EQ(_BaseBehaviour::GamePlay()->mergeShipTrans.size(), 15u);
    const Pixel first = BerthPixel(game.world, 0), last = BerthPixel(game.world, 10);
    Png png;
    ASSERT_TRUE(ReadPng(shot, png));
    const uint8_t* p = &png.rgba[(static_cast<size_t>(last.y) * png.width + static_cast<size_t>(last.x)) * 4];
    const Rgb empty{p[0], p[1], p[2]};
    // A 20 x 20 box in the middle of each berth: the empty tile's colour fills both.
    const int half = 10, box = 4 * half * half;
    EXPECT_GT(CountNear(png, last.x - half, last.y - half, last.x + half, last.y + half, empty, 6), box * 9 / 10);
    EXPECT_GT(CountNear(png, first.x - half, first.y - half, first.x + half, first.y + half, empty, 6), box * 9 / 10)
        << "something is drawn over the first berth at (" << first.x << ", " << first.y << ")";
}
