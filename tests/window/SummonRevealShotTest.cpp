#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/BigInteger.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Screen.h"
#include "features/equipment/GearConfig.h"
#include "features/shop/SummonGear.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "engine/window/WindowRunner.h"
#include "support/Png.h"
#include "support/SummonUi.h"
#include "window/VirtualDisplay.h"
#include "ui/kit/UiStyle.h"

namespace {

// The box of a cell in the picture (PNG rows run down, the canvas's y up).
struct Box {
    int x0, y0, x1, y1;
};
Box CellBox(const engine::Node& cell, int height) {
    const engine::Vector3 at = cell.transform().position();
    const int half = static_cast<int>(Drovik::UiStyle::ITEM_CELL.x * 0.4f);
    const int x = static_cast<int>(at.x), y = height - static_cast<int>(at.y);
    return {x - half, y - half, x + half, y + half};
}

// The grades' colours: their frames' and the item placeholders' (data/sprites.json).
constexpr Rgb GRADE_COLOUR[] = {{0x9A, 0xA4, 0xAE}, {0x5C, 0xC4, 0x5C}, {0x3D, 0x8B, 0xFF}, {0xA5, 0x5B, 0xFF},
                                {0xFF, 0xA6, 0x2B}, {0xFF, 0x4D, 0x5A}, {0xFF, 0x5C, 0xE1}};

}  // namespace

// A player's x11 gear summon, drawn: while the popup reveals the eleven cells only those shown
// so far are drawn, and once it is done each of the eleven shows its frame and picture while
// the slots past the count stay empty.
TEST(WindowSummon, AnX11SummonsRevealedCellsAreDrawn) {
    if (!windowtest::OnVirtualDisplay()) return windowtest::RerunOnVirtualDisplay("summon-shot");
    scenetest::SummonUi run;
    const int width = run.world.screen().width, height = run.world.screen().height;
    auto view = engine::WindowView::Open(width, height, "summon");
    ASSERT_TRUE(view) << "no window on the virtual display";
    const auto shot = [&](const char* name, Png& png) {
        const auto file = std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(::getpid()) + ".png");
        view->Draw(run.world);
        ASSERT_TRUE(view->SaveScreenshot(file.string()));
        ASSERT_TRUE(ReadPng(file.string(), png));
        std::filesystem::remove(file);
    };
    // Pixels of the cell's box within a few steps of `colour`.
    const auto near = [&](const Png& png, size_t cell, Rgb colour) {
        const Box box = CellBox(*run.popup->listItemSummon[cell]->node(), height);
        return CountNear(png, box.x0, box.y0, box.x1, box.y1, colour, 6);
    };
    const auto& gear = *run.scene.config->dataConfig->gearConfig;
    const auto gradeOf = [&](const Drovik::ItemSummonData& item) {
        return item.type == Drovik::GearType::Weapon ? gear.GetWeaponRarity(item.id) : gear.GetArmorRarity(item.id);
    };

    run.player().gem = Drovik::BigInteger(500);
    run.panel->Show();
    run.PressAt(*run.panel->summonGear->btnSumX11->node());
    ASSERT_TRUE(run.popup->IsShow());
    ASSERT_LT(run.ShownCells(), 11);
    Png revealing;
    ASSERT_NO_FATAL_FAILURE(shot("summon-revealing-", revealing));
    run.Step(run.popup->waitTime + run.FRAME);
    ASSERT_EQ(run.ShownCells(), 11);
    Png revealed;
    ASSERT_NO_FATAL_FAILURE(shot("summon-revealed-", revealed));
    ASSERT_EQ(revealed.width, static_cast<uint32_t>(width));

    // The panel behind the cells, as the last cell's place shows it before its turn.
    const Box last = CellBox(*run.popup->listItemSummon[10]->node(), height);
    const uint8_t* middle = &revealing.rgba[(static_cast<size_t>((last.y0 + last.y1) / 2) * revealing.width +
                                             static_cast<size_t>((last.x0 + last.x1) / 2)) * 4];
    const Rgb panel{middle[0], middle[1], middle[2]};
    const int area = (last.x1 - last.x0) * (last.y1 - last.y0);
    EXPECT_GT(near(revealing, 10, panel), area * 9 / 10) << "the last cell is not drawn before its turn";
    EXPECT_GT(near(revealed, 11, panel), area * 9 / 10) << "the slot past the count stays empty";
    ASSERT_EQ(run.popup->items.size(), 11u);
    for (size_t cell = 0; cell < 11; ++cell) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        const auto grade = gradeOf(run.popup->items[cell]);
        ASSERT_TRUE(grade.has_value());
        EXPECT_LT(near(revealed, cell, panel), area / 5) << "the cell is drawn";
        EXPECT_GT(near(revealed, cell, GRADE_COLOUR[static_cast<size_t>(*grade)]), area / 10)
            << "in its grade's colour";
    }
}
