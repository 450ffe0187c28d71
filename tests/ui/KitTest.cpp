/*
 * Builds small pieces of UI with the kit on a real canvas, steps a manual clock and compares what
 * results with numbers worked out by hand: pixel rectangles, label texts, colours, active flags
 * and event counts. The base fixture owns the world, the canvas and the kit, and the pooled grid
 * fixture adds a 600-item grid on top of it. Layout checks go through one helper that brings the
 * canvases up to date before measuring, so a test can add nodes and measure them at once.
 * Behaviour that depends on time or on a per-frame check needs frames stepped between the change
 * and the expectation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scene/SceneSteps.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/GridLayout.h"
#include "engine/Image.h"
#include "engine/LogSinks.h"
#include "engine/ManualClock.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/UiPress.h"
#include "ui/BannerAdsUI.h"
#include "ui/UILimitReach.h"
#include "ui/kit/KitButton.h"
#include "ui/kit/KitControls.h"
#include "ui/kit/KitGrid.h"
#include "ui/kit/KitItemCell.h"
#include "ui/kit/KitLayout.h"
#include "ui/kit/KitTabBar.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"

using namespace Drovik;

namespace {

// Length of one simulated frame in seconds, used for single steps and as the slice in Step.
constexpr double FRAME = 1.0 / 60;

/// A bare UI canvas as the scene has it, with an event system, on a manual clock.
struct Kit : ::testing::Test {
    // Must stay declared above the kit, which is constructed from it: members are initialised in
    // declaration order and destroyed in reverse.
    engine::World world{std::make_shared<engine::ManualClock>()};
    engine::Node* ui = nullptr;
    engine::Canvas* canvas = nullptr;
    UiKit kit{world};

    void SetUp() override {
        world.logSinks().SetStderr(false);
        ui = world.CreateNode("UI");
        // The canvas pointer below is read from the node after this call, so the order matters.
        // The tests then use it to turn world corners into pixels and to aim presses.
        SceneSteps::UiCanvas(*ui);
        canvas = ui->GetComponent<engine::Canvas>();
        world.CreateNode("EventSystem")->AddComponent<engine::EventSystem>();
    }
    void Resize(int width, int height) {
        world.screen().SetResolution(width, height);
        // Lays the canvases out for the new size at once, so a test can measure without stepping a
        // frame.
        engine::Canvas::ForceUpdateCanvases(world);
    }
    /// The node's rectangle in screen pixels: left, bottom, right, top.
    engine::Rect OnScreen(engine::Node& node) {
        // Nodes added or moved since the last frame have no settled rectangle yet, so the layout
        // is forced before the corners are read.
        engine::Canvas::ForceUpdateCanvases(world);
        engine::Vector3 corners[4];
        node.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        // Corner 0 is the bottom left and corner 2 the top right, which is enough for a rectangle
        // that is not rotated.
        const engine::Vector2 lo = canvas->WorldToScreen(corners[0]);
        const engine::Vector2 hi = canvas->WorldToScreen(corners[2]);
        // The last two values are differences, so callers get the right and top edges by adding: x
        // + width and y + height.
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    void Step(double seconds) {
        // The small tolerance absorbs rounding in the repeated addition. Without it, sixty
        // additions of 1/60 could end a hair below 1 and Step(1) would run a 61st frame.
        for (double t = 0; t < seconds - 1e-9; t += FRAME) world.Step(FRAME);
    }
};

// ---------------------------------------------------------------- layout

TEST_F(Kit, AGridPlacesEachCellAtItsRowAndColumnWithTheSpacing) {
    struct Case {
        int cells, columns;
        float spacing, padding;
    };
    // The cases cover a single cell, a part-filled last row, full rows, and fewer cells than
    // columns. Five cells in 7 columns still measure 2 * 4 + 7 * 100 + 6 * 8 = 756 wide, in one
    // row.
    for (const Case c : {Case{1, 1, 0, 0}, Case{7, 3, 10, 0}, Case{12, 4, 24, 16}, Case{5, 7, 8, 4}}) {
        SCOPED_TRACE(std::to_string(c.cells) + " in " + std::to_string(c.columns));
        const GridSpec gridSpec{c.columns, {100, 80}, {c.spacing, c.spacing}, Padding::All(c.padding)};
        engine::GridLayout* grid = KitLayout::Grid(*ui, "grid", gridSpec, Align::TopLeft);
        std::vector<engine::Node*> cells;
        for (int i = 0; i < c.cells; ++i) cells.push_back(UiKit::Box(*grid->node(), "c", {0, 0}, {1, 1}));
        const engine::Rect box = OnScreen(*grid->node());
        // As wide as all its columns, however few cells fill them.
        const int rows = (c.cells + c.columns - 1) / c.columns;
        // For 12 cells in 4 columns with spacing 24 and padding 16: 32 + 400 + 72 = 504 wide, and
        // with 3 rows 32 + 240 + 48 = 320 high.
        EXPECT_FLOAT_EQ(box.width, 2 * c.padding + c.columns * 100 + (c.columns - 1) * c.spacing);
        EXPECT_FLOAT_EQ(box.height, 2 * c.padding + rows * 80 + (rows - 1) * c.spacing);
        // Pinned to the canvas's top left corner.
        EXPECT_FLOAT_EQ(box.x, 0);
        EXPECT_FLOAT_EQ(box.y + box.height, static_cast<float>(world.screen().height));
        for (int i = 0; i < c.cells; ++i) {
            const engine::Rect cell = OnScreen(*cells[static_cast<size_t>(i)]);
            // Cells fill row by row from the top left. With 3 columns, cell 6 is in row 2, column
            // 0, so with spacing 10 and no padding its top lies 2 * 90 = 180 below the grid's top.
            const int row = i / c.columns, column = i % c.columns;
            EXPECT_FLOAT_EQ(cell.width, 100);
            EXPECT_FLOAT_EQ(cell.x, box.x + c.padding + column * (100 + c.spacing)) << "cell " << i;
            // Screen y grows upwards, so the distance down from the grid's top is taken between
            // the two top edges.
            EXPECT_FLOAT_EQ(box.y + box.height - (cell.y + cell.height), c.padding + row * (80 + c.spacing))
                << "cell " << i;
        }
        // The next case builds a grid of the same name in the same corner, so this one is removed
        // and a frame run first.
        world.Destroy(grid->node());
        world.Step(FRAME);
    }
}

TEST_F(Kit, RowsAndColumnsGrowAlongTheirAxisAroundTheirAnchor) {
    engine::GridLayout* row = KitLayout::Row(*ui, "row", {100, 100}, 20, Align::Bottom, {0, 30});
    engine::GridLayout* column = KitLayout::Column(*ui, "column", {100, 100}, 20, Align::Right);
    for (int i = 0; i < 3; ++i) {
        UiKit::Box(*row->node(), "r", {0, 0}, {1, 1});
        UiKit::Box(*column->node(), "c", {0, 0}, {1, 1});
    }
    const engine::Rect r = OnScreen(*row->node());
    // Three cells of 100 and two gaps of 20 make 340 along the axis; across it the size stays that
    // of one cell.
    EXPECT_FLOAT_EQ(r.width, 340);
    EXPECT_FLOAT_EQ(r.height, 100);
    EXPECT_FLOAT_EQ(r.x + r.width / 2, 540);  // centred across
    EXPECT_FLOAT_EQ(r.y, 30);                 // the inset lifts it off the bottom edge
    const engine::Rect c = OnScreen(*column->node());
    EXPECT_FLOAT_EQ(c.height, 340);
    // Held to the right edge of a canvas 1080 wide and centred on half its height, 960.
    EXPECT_FLOAT_EQ(c.x + c.width, 1080);
    EXPECT_FLOAT_EQ(c.y + c.height / 2, 960);
}

TEST_F(Kit, AnchorsHoldToTheSafeAreaAndTheBannerAtBothScreenSizes) {
    engine::Node* safe = KitLayout::SafeArea(*ui, "safe");
    engine::Node* topRight = KitLayout::Box(*safe, "topRight", Align::TopRight, {200, 120}, {24, 0});
    engine::Node* bottom = KitLayout::Box(*safe, "bottom", Align::Bottom, {400, 120});
    engine::Node* spacerNode = UiKit::Place(*ui->AddChild("spacer"), {0, 0}, {1, 0}, {0, 0}, {0, 0})->node();
    // With the pivot on the bottom edge, a height given to the spacer later extends upwards from
    // the screen's bottom.
    spacerNode->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0});
    auto* spacer = spacerNode->AddComponent<BannerAdsUI>();
    engine::Node* above = KitLayout::AboveBanner(*ui, "above", spacer);
    engine::Node* onBanner = KitLayout::Box(*above, "onBanner", Align::Bottom, {400, 120});
    struct Case {
        int width, height;
    };
    // The two sizes differ in scale and in shape. At 540 wide the scale is 0.5, so the 200 wide
    // box measures 100 pixels and its right edge sits at 540 - 12 = 528; at 1080 the scale is 1
    // and the edge is at 1056.
    for (const Case c : {Case{540, 960}, Case{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Resize(c.width, c.height);
        const float scale = static_cast<float>(c.width) / UiStyle::REFERENCE.x;
        const auto top = static_cast<float>(c.height);
        const engine::Rect tr = OnScreen(*topRight);
        EXPECT_NEAR(tr.y + tr.height, top - UiStyle::SAFE_MARGIN * scale, 0.01);
        EXPECT_NEAR(tr.x + tr.width, static_cast<float>(c.width) - 24 * scale, 0.01);
        EXPECT_NEAR(tr.width, 200 * scale, 0.01);
        EXPECT_NEAR(OnScreen(*bottom).y, UiStyle::SAFE_MARGIN * scale, 0.01);
        EXPECT_NEAR(OnScreen(*above).y + OnScreen(*above).height, top - UiStyle::SAFE_MARGIN * scale, 0.01);
    }
    // Before the banner's size is known the region keeps the margin; then it follows it up,
    // and keeps its room when the banner shrinks or hides.
    Resize(540, 960);
    // Canvas units are halved in these checks because the 540 wide screen shows the 1080 wide
    // reference at half scale.
    EXPECT_NEAR(OnScreen(*onBanner).y, UiStyle::SAFE_MARGIN / 2, 0.01);
    spacer->SetSize(BannerAdsUI::MIN_HEIGHT);
    world.Step(FRAME);
    EXPECT_NEAR(OnScreen(*onBanner).y, BannerAdsUI::MIN_HEIGHT / 2, 0.01);
    spacer->SetSize(300);
    world.Step(FRAME);
    // 300 units of banner lift the box to 150 pixels.
    EXPECT_NEAR(OnScreen(*onBanner).y, 300 / 2, 0.01);
    spacer->SetSize(BannerAdsUI::MIN_HEIGHT);
    spacerNode->SetActive(false);
    world.Step(FRAME);
    // Still 150 pixels: the region remembers the largest height it was given, so the content above
    // does not jump when the banner goes.
    EXPECT_NEAR(OnScreen(*onBanner).y, 300 / 2, 0.01);
}

// ---------------------------------------------------------------- the pooled grid

/// A grid of 600 items in 4 columns in a view of 1000 x 1200, recording each fill.
struct PooledGrid : Kit {
    KitGrid* grid = nullptr;
    // Key of each item by index. Tests edit this list and then call SetCount, since the grid reads
    // it through the callback.
    std::vector<int64_t> keys;
    struct Filled {
        engine::Node* cell;
        int32_t item;
        bool selected;
    };
    // Grows with each fill until a test clears it, so checks that concern one action clear it
    // first.
    std::vector<Filled> fills;

    void SetUp() override {
        // This override hides the base one, so it must be called, and first: the region below
        // needs the canvas node.
        Kit::SetUp();
        engine::Node* region = KitLayout::Box(*ui, "region", Align::Center, {1000, 1200});
        // Four columns need 2 * 16 + 4 * 220 + 3 * 24 = 984 units, which fits the 1000 wide
        // region.
        const GridSpec gridSpec{4, {220, 220}, {24, 24}, Padding::All(16)};
        grid = kit.Grid(*region, "grid", gridSpec, [this](engine::Node& cell) { kit.ItemCell(cell); });
        // Keys run from 1000 to 1599, which leaves small numbers free for items a test inserts
        // later.
        for (int i = 0; i < 600; ++i) keys.push_back(1000 + i);
        grid->SetKey([this](int32_t index) { return keys[static_cast<size_t>(index)]; });
        grid->SetFill([this](engine::Node& cell, int32_t item, bool selected) {
            fills.push_back({&cell, item, selected});
        });
        // Comes after both callbacks are set, so the first fills already use the keys and are
        // recorded.
        grid->SetCount(600);
    }
    /// The cell's top and bottom in the view's space (0 at the view's top, downwards negative).
    std::pair<float, float> InView(engine::Node& cell) {
        const engine::Rect view = OnScreen(*grid->node());
        const engine::Rect r = OnScreen(cell);
        // A cell wholly inside the 1200 high view has a top of at most 0 and a bottom of at least
        // -1200.
        return {r.y + r.height - (view.y + view.height), r.y - (view.y + view.height)};
    }
};

TEST_F(PooledGrid, SixHundredItemsKeepAFewRowsOfCellsFilledOncePerItem) {
    const size_t pool = grid->Cells().size();
    // The pool is made of whole rows, so scrolling can hand over a complete row of cells at a
    // time.
    EXPECT_EQ(pool % 4, 0u);
    EXPECT_LT(pool, 60u);
    // The cells of the first rows show, each its own item.
    for (int32_t i = 0; i < static_cast<int32_t>(pool); ++i) EXPECT_NE(grid->CellOf(i), nullptr) << i;
    fills.clear();
    grid->Refresh();
    EXPECT_TRUE(fills.empty()) << "a cell that stays on its item is not filled again";
    // A scroll of one row refills one row's worth of cells.
    auto* content = grid->scroll->content.get();
    // Rows are 220 + 24 = 244 apart and the first begins after 16 of padding. At 261 the first
    // row, which ends at 236, is out of view, and the second, which begins at 260, is still mostly
    // showing.
    content->SetAnchoredPosition({0, 16 + 244.0f + 1});
    grid->Refresh();
    EXPECT_EQ(fills.size(), 4u);
    // The four cells freed by row 0 take the items just past those the pool held before, while
    // item 4 stays on its cell.
    for (const Filled& f : fills) EXPECT_GE(f.item, static_cast<int32_t>(pool));
    EXPECT_EQ(grid->CellOf(0), nullptr);
    EXPECT_NE(grid->CellOf(4), nullptr);
}

TEST_F(PooledGrid, ScrollingToAnItemAnswersTheCellShowingItInsideTheView) {
    // A middle item, the first, the last, and 598, which shares the last row with 599.
    for (int32_t item : {437, 0, 599, 598}) {
        SCOPED_TRACE(item);
        engine::Node* cell = grid->ScrollTo(item);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell, grid->CellOf(item));
        ASSERT_FALSE(fills.empty());
        bool filled = false;
        // The fills are not cleared between items, so a cell filled by an earlier scroll counts.
        // Item 598 may need no new fill after 599 brought its row into view.
        for (const Filled& f : fills) filled |= f.cell == cell && f.item == item;
        EXPECT_TRUE(filled);
        const auto [top, bottom] = InView(*cell);
        EXPECT_LE(top, 0.01f);
        EXPECT_GE(bottom, -1200.01f);
    }
    // The last rows cannot come to the top: the content stops at its end.
    grid->ScrollTo(599);
    // 600 items make 150 rows: 32 + 150 * 220 + 149 * 24 = 36608 high, so the furthest offset is
    // 36608 - 1200 = 35408.
    EXPECT_NEAR(grid->scroll->content->anchoredPosition().y, KitLayout::GridSize(grid->gridSpec, 600).y - 1200, 0.01);
    // Valid items run from 0 to count - 1; an index outside that answers null.
    EXPECT_EQ(grid->ScrollTo(600), nullptr);
    EXPECT_EQ(grid->ScrollTo(-1), nullptr);
}

TEST_F(PooledGrid, RefillingAfterTheDataChangedKeepsTheSelectionByItem) {
    // Brings the item into view first, so that it has a cell which the selection can fill again.
    grid->ScrollTo(437);
    grid->Select(437);
    EXPECT_TRUE(fills.back().selected);
    EXPECT_EQ(fills.back().item, 437);
    // Three new items arrive in front: the chosen one is now the 441st.
    keys.insert(keys.begin(), {1, 2, 3});
    fills.clear();
    grid->SetCount(603);
    // The selection follows the key 1437, which the insertion moved from index 437 to 440.
    EXPECT_EQ(grid->Selected(), 440);
    for (const Filled& f : fills)
        if (f.item == 440) {
            EXPECT_TRUE(f.selected);
        }
    // The chosen item leaves the data: nothing is chosen.
    keys.erase(keys.begin() + 440);
    grid->SetCount(602);
    EXPECT_EQ(grid->Selected(), -1);
    // Fewer items than the view holds: back at the top.
    grid->SetCount(3);
    EXPECT_FLOAT_EQ(grid->scroll->content->anchoredPosition().y, 0);
    // Shrinking the data leaves the spare cells in the pool: they are switched off and marked with
    // item -1.
    EXPECT_EQ(grid->Items()[3], -1);
    EXPECT_FALSE(grid->Cells()[3]->activeSelf());
    EXPECT_TRUE(grid->Cells()[2]->activeSelf());
}

// ---------------------------------------------------------------- the item cell

TEST_F(Kit, TheItemCellShowsEachPartOfItsLook) {
    engine::Node* node = KitLayout::Box(*ui, "cell", Align::Center, UiStyle::ITEM_GRID_CELL);
    KitItemCell* cell = kit.ItemCell(*node);
    struct Case {
        const char* name;
        KitItemCell::Look look;
        engine::Color frame;
    };
    // Starts from the default look and changes only what a case is about.
    auto look = [](auto&& change) {
        KitItemCell::Look l;
        change(l);
        return l;
    };
    using L = KitItemCell::Look;
    const std::vector<Case> cases = {
        {"plain", {}, UiStyle::GRADE[0]},
        {"epic with a level", look([](L& l) { l.grade = 3, l.level = 12; }), UiStyle::GRADE[3]},
        {"exotic, shards and bar", look([](L& l) { l.grade = 6, l.count = "3/10", l.bar = 0.3f; }), UiStyle::GRADE[6]},
        {"no such grade", look([](L& l) { l.grade = 9; }), UiStyle::GRADE[0]},
        {"locked", look([](L& l) { l.locked = true; }), UiStyle::GRADE[0]},
        {"equipped and selected", look([](L& l) { l.selected = l.equipped = true; }), UiStyle::GRADE[0]},
        {"greyed with a dot", look([](L& l) { l.grade = 1, l.dot = l.greyed = true; }), UiStyle::GRADE[1]},
        {"a missing picture", look([](L& l) { l.sprite = "no_such_picture", l.grade = 2; }), UiStyle::GRADE[2]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One cell goes through all the looks in turn, so Show must also undo what the look before
        // it switched on, such as the lock after the locked case.
        cell->Show(c.look);
        EXPECT_EQ(cell->frame->color, c.frame);
        // A level or bar below 0 hides its part; 0 itself is a value and shows.
        EXPECT_EQ(cell->txtLevel->node()->activeSelf(), c.look.level >= 0);
        if (c.look.level >= 0) {
            EXPECT_EQ(cell->txtLevel->text, "Lv." + std::to_string(c.look.level));
        }
        EXPECT_EQ(cell->txtCount->node()->activeSelf(), !c.look.count.empty());
        EXPECT_EQ(cell->txtCount->text, c.look.count);
        EXPECT_EQ(cell->bar->activeSelf(), c.look.bar >= 0);
        if (c.look.bar >= 0) {
            EXPECT_FLOAT_EQ(cell->barFill->fillAmount(), c.look.bar);
        }
        EXPECT_EQ(cell->dot->activeSelf(), c.look.dot);
        EXPECT_EQ(cell->lockObj->activeSelf(), c.look.locked);
        EXPECT_EQ(cell->selectObj->activeSelf(), c.look.selected);
        EXPECT_EQ(cell->equipObj->activeSelf(), c.look.equipped);
        EXPECT_EQ(cell->icon->isGrey(), c.look.greyed);
        // Greying also stops presses, whereas a locked look alone leaves the button pressable.
        EXPECT_EQ(cell->button->interactable, !c.look.greyed);
        // A missing picture is its plain square in the grade's colour, never nothing.
        if (!cell->icon->sprite) {
            EXPECT_EQ(cell->icon->color, c.frame);
        }
    }
}

// ---------------------------------------------------------------- controls

TEST_F(Kit, AToggleFlipsOnAPressAndReportsOnlyPresses) {
    engine::Node* row = KitLayout::Row(*ui, "row", UiStyle::TOGGLE, 0)->node();
    KitToggle* toggle = kit.Toggle(*row, "toggle");
    std::vector<bool> reported;
    toggle->onValueChanged.AddListener([&](bool on) { reported.push_back(on); });
    // Setting the value from code changes the state and colour but raises no event, so the list at
    // the end holds just the press that turned it off.
    toggle->SetIsOn(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(toggle->background->color, UiStyle::CAN_AFFORD);
    scenetest::PressAt(world, *canvas, *toggle->node());
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(toggle->background->color, UiStyle::CANNOT_AFFORD);
    EXPECT_EQ(reported, std::vector<bool>{false});
}

TEST_F(Kit, ACountdownRunsOnItsClockAndWritesItsFormat) {
    KitCountdown* game = kit.Countdown(*ui, "game", KitClock::Game, KitTimeFormat::Letters);
    KitCountdown* real = kit.Countdown(*ui, "real", KitClock::Real, KitTimeFormat::DigitsFull);
    int done = 0;
    game->onDone.AddListener([&] { ++done; });
    game->Begin(65);
    // 3661 seconds are one hour, one minute and one second.
    real->Begin(3661);
    EXPECT_EQ(game->label->text, "01m05s");
    EXPECT_EQ(real->label->text, "01:01:01");
    // The time scale is set through static calls, which act on the current world, so this world is
    // made current first.
    world.MakeCurrent();
    engine::Time::SetTimeScale(0);
    Step(2);
    EXPECT_EQ(game->label->text, "01m05s") << "game time stops with the game";
    // Real time ignores the time scale: 3661 - 2 = 3659 seconds, or 59 seconds past the hour.
    EXPECT_EQ(real->label->text, "01:00:59");
    engine::Time::SetTimeScale(1);
    Step(64.5);
    // 65 - 64.5 leaves half a second, which is rounded up, so zero appears only once the time is
    // really over.
    EXPECT_EQ(game->label->text, "00m01s") << "a second begun still shows";
    Step(1);
    EXPECT_EQ(game->label->text, "00m00s");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(game->IsRunning());
    Step(1);
    // Frames after the end do not raise the event again.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(KitCountdown::Text(61, KitTimeFormat::Digits), "01:01");
    // A negative time is written as zero.
    EXPECT_EQ(KitCountdown::Text(-5, KitTimeFormat::Letters), "00m00s");
}

TEST_F(Kit, APriceButtonGreysItselfFromItsOwnersCheck) {
    bool afford = false;
    // The check reads the local by reference, so changing it below changes the button's next
    // answer.
    KitPriceButton* buy = kit.PriceButton(*ui, "buy", UiStyle::BUTTON, "Buy", UiStyle::SPRITE_ICON_GEM, "100",
                                          [&] { return afford; });
    int pressed = 0;
    buy->button->button->onClick.AddListener([&] { ++pressed; });
    // Grey from creation, before a frame has run, so there is no moment at which an unaffordable
    // button takes a press.
    EXPECT_TRUE(buy->button->IsGreyed());
    scenetest::PressAt(world, *canvas, *buy->node());
    EXPECT_EQ(pressed, 0);
    afford = true;
    // The check is asked again as frames run, so the button needs one to notice the change.
    world.Step(FRAME);
    EXPECT_FALSE(buy->button->IsGreyed());
    scenetest::PressAt(world, *canvas, *buy->node());
    EXPECT_EQ(pressed, 1);
}

TEST_F(Kit, AConfirmDialogRunsItsAnswerOnceOnYesAndNeverOnNo) {
    KitConfirm* confirm = kit.Confirm(*ui, "confirm", "Sure?", "Yes", "No");
    int yes = 0;
    // Without the animation, showing and hiding take effect at once and the test need not step
    // frames.
    confirm->isHaveAnim = false;
    confirm->Ask("Spend 100 gems?", [&] { ++yes; });
    EXPECT_TRUE(confirm->node()->activeSelf());
    EXPECT_EQ(confirm->txtMessage->text, "Spend 100 gems?");
    scenetest::PressAt(world, *canvas, *confirm->btnNo->node());
    EXPECT_FALSE(confirm->node()->activeSelf());
    EXPECT_EQ(yes, 0);
    confirm->Ask("Spend 100 gems?", [&] { ++yes; });
    scenetest::PressAt(world, *canvas, *confirm->btnYes->node());
    EXPECT_FALSE(confirm->node()->activeSelf());
    // Calls the answer directly on the closed dialog. The first yes used up the callback, so the
    // count stays at 1.
    confirm->Yes();
    EXPECT_EQ(yes, 1);
}

TEST_F(Kit, TheLimitLabelPopsHoldsAndFadesAndStartsOverWhenShownAgain) {
    UILimitReach* limit = kit.LimitReach(*ui, "limit", "Not enough");
    engine::CanvasGroup* group = limit->canvasGroup();
    // The label lies over the UI without catching presses meant for what is beneath it.
    EXPECT_FALSE(group->blocksRaycasts);
    limit->Show();
    Step(0.3);
    EXPECT_FLOAT_EQ(limit->node()->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    // 2.2 seconds after the showing began, which falls within the fade.
    Step(1.9);
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1);
    limit->Show();
    // Showing again restarts from scale 0 and full opacity at once, and the fade already under way
    // must not carry on into the new showing.
    EXPECT_FLOAT_EQ(limit->node()->transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    Step(3);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(Kit, ALockedTabTakesNoPressAndItsDotShowsApart) {
    KitTabBar* bar = kit.TabBar(*ui, "tabs", {0, 0}, 900, {"A", "B", "C"});
    std::vector<int32_t> chosen;
    // Attached after the bar is built, with its first tab already chosen, so only later choices
    // are recorded.
    bar->onSelect.AddListener([&](int32_t i) { chosen.push_back(i); });
    bar->SetLocked(1, true);
    bar->SetDot(2, true);
    EXPECT_TRUE(bar->IsLocked(1));
    EXPECT_TRUE(bar->HasDot(2));
    EXPECT_FALSE(bar->HasDot(1));
    scenetest::PressAt(world, *canvas, *bar->tabs[1]->node());
    // The lock holds against code as well as presses: the selection stays on the first tab.
    bar->Select(1);
    EXPECT_EQ(bar->Selected(), 0);
    scenetest::PressAt(world, *canvas, *bar->tabs[2]->node());
    EXPECT_EQ(bar->Selected(), 2);
    bar->SetLocked(1, false);
    scenetest::PressAt(world, *canvas, *bar->tabs[1]->node());
    // Neither refused attempt on the locked tab is reported; after unlocking, the same press goes
    // through.
    EXPECT_EQ(chosen, (std::vector<int32_t>{2, 1}));
}

}  // namespace
