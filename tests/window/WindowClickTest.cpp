// Real clicks in the game's window on a virtual display: the X server's pointer presses where a
// player would, and the press travels from the server through SDL's queue, the window runner's
// input translation and the event system like a player's; nothing calls a button or a crate.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider2D.h"
#include "engine/EventSystem.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/window/WindowRunner.h"
#include "features/crate/Crate.h"
#include "features/crate/CrateController.h"
#include "modes/GamePlayGroup.h"
#include "state/BattleSaveData.h"
#include "state/PlayerSecret.h"
#include "support/GameWorld.h"
#include "support/Png.h"
#include "support/TempFolder.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"
#include "ui/kit/KitButton.h"
#include "ui/popups/PopupCrate.h"
#include "window/VirtualDisplay.h"
#include "window/XPointer.h"

using namespace Drovik;

namespace {

constexpr int WIDTH = 540, HEIGHT = 960;
// The window is found on the display by its caption.
constexpr const char* TITLE = "tidewar click test";

struct Pixel {
    int x = -1, y = -1;
};

// The window pixel (origin top left) of a screen point (origin bottom left).
Pixel ToPixel(engine::Vector2 screen) {
    return {static_cast<int>(std::lround(screen.x)), HEIGHT - static_cast<int>(std::lround(screen.y))};
}

// Well inside the window, not at its edge.
bool InWindow(engine::Vector2 screen) {
    constexpr float MARGIN = 40;
    return screen.x >= MARGIN && screen.x < WIDTH - MARGIN && screen.y >= MARGIN && screen.y < HEIGHT - MARGIN;
}

// Where a widget's rectangle has its middle on the screen, from the layout as the canvas has it.
engine::Vector2 MiddleOf(engine::World& world, const engine::Node& widget) {
    engine::Canvas::ForceUpdateCanvases(world);
    engine::Vector3 corners[4];
    widget.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    return widget.GetComponentInParent<engine::Canvas>()->rootCanvas()->WorldToScreen(middle);
}

engine::Vector2 ScreenOf(engine::World& world, const engine::Node& thing) {
    const engine::Vector3 at = engine::Camera::main(world)->WorldToScreenPoint(thing.transform().position());
    return {at.x, at.y};
}

int Fleet() { return static_cast<int>(_BaseBehaviour::BattleData()->dictSaveMergeShip.size()); }

// Plays the game in a window on fixed steps for `seconds` of game time, or until it quits; the
// last frame is written to `shot` when one is named.
void PlayInWindow(GameWorld& game, double seconds, const std::string& shot = {}) {
    engine::WindowRunner::Settings settings;
    settings.width = WIDTH;
    settings.height = HEIGHT;
    settings.seconds = seconds;
    settings.fixedStep = true;
    settings.title = TITLE;
    settings.screenshot = shot;
    bool written = false;
    ASSERT_TRUE(engine::WindowRunner::Run(game.world, settings, &written)) << "no window on the virtual display";
    if (!shot.empty()) {
        ASSERT_TRUE(written) << "no screenshot";
    }
}

// What a script playing inside the window's frames did, for the test to check afterwards.
struct Clicking {
    windowtest::XPointer* pointer = nullptr;
    std::string problem;
    Pixel at;
    bool clicked = false;

    void Click(engine::Vector2 screen) {
        at = ToPixel(screen);
        clicked = pointer->Click(TITLE, at.x, at.y, problem);
    }
};

struct BuyClick : Clicking {
    int fleetBefore = -1;
    bool bought = false;
};

// Once the HUD has settled, a click in the middle of the buy button; then waits for the ship.
engine::Routine ClickTheBuyButton(BuyClick* run) {
    co_await engine::WaitSeconds(0.5f);
    run->fleetBefore = Fleet();
    run->Click(MiddleOf(*engine::World::Current(), *_BaseBehaviour::UI()->ScreenInGame()->btnBuyShip->node()));
    co_await engine::WaitUntil([run] { return Fleet() > run->fleetBefore; });
    run->bought = true;
}

struct CrateClick : Clicking {
    engine::Node* crate = nullptr;
    RewardType crateReward = RewardType::Gem;
    bool shown = false;
    engine::Node* held = nullptr;
    RewardType heldReward = RewardType::Gold;
};

// No widget within a few pixels of a screen point: a click there, rounded to a pixel and made a
// frame later, still misses the interface.
bool ClearOfWidgets(const engine::EventSystem& events, engine::Vector2 screen) {
    constexpr float NEAR = 8;
    for (float dx : {-NEAR, 0.0f, NEAR})
        for (float dy : {-NEAR, 0.0f, NEAR})
            if (!events.RaycastAll({screen.x + dx, screen.y + dy}).empty()) return false;
    return true;
}

// A falling crate that a press on its middle reaches: in the window, clear of the widgets, and
// with no other collider there.
Crate* CrateToClick(engine::World& world, engine::Vector2& screen) {
    const engine::EventSystem* events = engine::EventSystem::current(world);
    for (Crate* crate : world.FindObjectsOfType<Crate>()) {
        if (!crate->IsFalling()) continue;
        screen = ScreenOf(world, *crate->node());
        if (!InWindow(screen) || !events || !ClearOfWidgets(*events, screen)) continue;
        const engine::Vector3 at = crate->transform().position();
        const auto there = engine::Physics2D::OverlapPointAll({at.x, at.y});
        if (there.size() == 1 && there[0]->node() == crate->node()) return crate;
    }
    return nullptr;
}

// Drops the first crate at once instead of after three minutes of play, waits until it has
// fallen clear of the HUD, clicks it and waits for the popup; then ends the run.
engine::Routine ClickAFallingCrate(CrateClick* run) {
    co_await engine::NextFrame();
    engine::World& world = *engine::World::Current();
    world.FindObjectOfType<CrateController>()->time = 0;
    Crate* crate = nullptr;
    engine::Vector2 screen;
    co_await engine::WaitUntil([&] { return (crate = CrateToClick(world, screen)) != nullptr; });
    run->crate = crate->node();
    run->crateReward = crate->rewardType;
    run->Click(screen);
    PopupCrate* popup = _BaseBehaviour::UI()->PopupCrate();
    co_await engine::WaitUntil([popup] { return popup->IsShow(); });
    run->shown = true;
    run->held = popup->TappedCrate();
    run->heldReward = popup->rewardType;
    world.application().Quit();
}

std::unique_ptr<windowtest::XPointer> Pointer() {
    std::string problem;
    auto pointer = windowtest::XPointer::Connect(problem);
    EXPECT_TRUE(pointer) << problem;
    return pointer;
}

// The deck's flat colour in the level-1 merge ship's picture (data/sprites/ship_merge_1.png).
constexpr Rgb MERGE_DECK{0xB9, 0x8B, 0x5A};

}  // namespace

// A save with the gold for a ship; a click at the buy button's place in the window buys one:
// the picture shows it in its slot, and the saved board holds one ship more.
TEST(WindowClick, AClickOnTheBuyButtonPutsAMergeShipOnTheSavedBoard) {
    if (!windowtest::OnVirtualDisplay()) return windowtest::RerunOnVirtualDisplay("click-buy");
    TempFolder folder;
    BigInteger gold;
    int32_t buys = 0;
    {
        GameWorld game(folder.path());
        game.Step(1);
        gold = _BaseBehaviour::BattleData()->buyShipCost * 3;
        buys = _BaseBehaviour::BattleData()->buyShipCount;
        PlayerSecret& player = *_BaseBehaviour::PlayerData();
        player.AddGold(gold - player.gold);
        ASSERT_LT(Fleet(), _BaseBehaviour::BattleData()->numSlotMergeShips) << "room for a ship";
        game.world.Quit();
    }
    auto pointer = Pointer();
    ASSERT_TRUE(pointer);
    BuyClick run;
    run.pointer = pointer.get();
    const std::string shot = (folder.path() / "bought.png").string();
    int slot = -1;
    engine::Vector2 ship, empty;
    {
        GameWorld game(folder.path());
        ASSERT_EQ(_BaseBehaviour::PlayerData()->gold, gold) << "the prepared save";
        engine::StartRoutine(game.world, ClickTheBuyButton(&run));
        ASSERT_NO_FATAL_FAILURE(PlayInWindow(game, 2.5, shot));
        ASSERT_TRUE(run.clicked) << run.problem;
        ASSERT_TRUE(run.bought) << "no ship bought after the click at (" << run.at.x << ", " << run.at.y << ")";
        EXPECT_EQ(Fleet(), run.fleetBefore + 1);
        // The new ship's slot and an empty one, on the screen.
        const auto& slots = game.Group()->mergeShipTrans;
        for (size_t k = 0; k < slots.size(); ++k) {
            if (!slots[k]) continue;
            if (slots[k]->children().empty()) {
                empty = ScreenOf(game.world, *slots[k]);
            } else if (slot < 0) {
                slot = static_cast<int>(k);
                ship = ScreenOf(game.world, *slots[k]->GetChild(0));
            }
        }
        game.world.Quit();
    }
    {
        GameWorld saved(folder.path());
        saved.world.Step(1.0 / 60);
        EXPECT_EQ(Fleet(), run.fleetBefore + 1) << "the saved board";
        EXPECT_EQ(_BaseBehaviour::BattleData()->buyShipCount, buys + 1) << "bought once";
    }
    ASSERT_GE(slot, 0) << "no ship in any slot";
    Png png;
    ASSERT_TRUE(ReadPng(shot, png));
    const auto deck = [&png](engine::Vector2 at) {
        const Pixel p = ToPixel(at);
        return CountNear(png, p.x - 20, p.y - 30, p.x + 20, p.y + 30, MERGE_DECK, 4);
    };
    EXPECT_GT(deck(ship), 300) << "the bought ship is drawn in its slot";
    EXPECT_LT(deck(empty), 30) << "an empty slot shows no ship";
}

// A save past the crate gate; the first crate falls, a click on it in the window opens the crate
// popup holding that crate.
TEST(WindowClick, AClickOnAFallingCrateOpensTheCratePopupWithIt) {
    if (!windowtest::OnVirtualDisplay()) return windowtest::RerunOnVirtualDisplay("click-crate");
    TempFolder folder;
    {
        GameWorld game(folder.path());
        game.Step(1);
        _BaseBehaviour::PlayerData()->level = CrateController::GATE_LEVEL + 1;
        game.world.Quit();
    }
    auto pointer = Pointer();
    ASSERT_TRUE(pointer);
    CrateClick run;
    run.pointer = pointer.get();
    GameWorld game(folder.path());
    ASSERT_EQ(_BaseBehaviour::PlayerData()->level, CrateController::GATE_LEVEL + 1) << "the prepared save";
    engine::StartRoutine(game.world, ClickAFallingCrate(&run));
    // A crate falls for 30 seconds from the view's top edge; the top bar hides its first part.
    ASSERT_NO_FATAL_FAILURE(PlayInWindow(game, 30));
    ASSERT_NE(run.crate, nullptr) << "no crate fell clear of the HUD";
    ASSERT_TRUE(run.clicked) << run.problem;
    ASSERT_TRUE(run.shown) << "the click at (" << run.at.x << ", " << run.at.y << ") opened no crate popup";
    EXPECT_EQ(run.held, run.crate) << "the popup holds the crate clicked";
    EXPECT_EQ(run.heldReward, run.crateReward);
}
