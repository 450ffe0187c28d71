// Where the developer panel and the frame-rate read-out put their widgets, recorded through the
// immediate-mode layer with a fixed text measure (development builds only).
#if defined(TIDEWAR_DEV_TOOLS)
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/EventSystem.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/LogCapture.h"
#include "support/RecordingGui.h"
#include "support/TempFolder.h"
#include "tools/CheatCode.h"
#include "tools/ShowFPS.h"

using namespace Drovik;
using Rect = engine::ImmediateGui::Rect;

namespace {

constexpr float W = 540, H = 960;  // font 20, rows 40 high

// The null check leaves only this helper, so a widget that was not drawn is reported and the
// calling test goes on to its next rectangle.
void ExpectRect(const RecordingGui::Widget* widget, Rect expected, const std::string& what) {
    ASSERT_NE(widget, nullptr) << what;
    EXPECT_FLOAT_EQ(widget->rect.x, expected.x) << what;
    EXPECT_FLOAT_EQ(widget->rect.y, expected.y) << what;
    EXPECT_FLOAT_EQ(widget->rect.width, expected.width) << what;
    EXPECT_FLOAT_EQ(widget->rect.height, expected.height) << what;
}

// Members are built before the constructor's body runs, so the temporary folder exists when the
// variable is pointed at it, and that happens before the cheat component is created. The log comes
// after the world it is given and so is destroyed first.
struct Panel {
    Panel() {
        setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
        events = world.CreateNode("EventSystem")->AddComponent<engine::EventSystem>();
        cheat = world.CreateNode("Cheat")->AddComponent<CheatCode>();
    }
    ~Panel() { unsetenv("XDG_CONFIG_HOME"); }
    // Clearing first means that Find sees only the widgets of the latest pass.
    void Pass() {
        gui.Clear();
        cheat->OnGUI(gui, W, H);
    }
    TempFolder config;
    engine::World world;
    LogCapture log{world};
    engine::EventSystem* events = nullptr;
    CheatCode* cheat = nullptr;
    RecordingGui gui;
};

}  // namespace

TEST(CheatPanelDraw, ThePromptAndThePanelKeepTheirRectangles) {
    Panel p;
    p.cheat->SetCheatCodeState(ShowCheatCodeState::ShowPasswordInput);
    EXPECT_FALSE(p.events->enabled()) << "the game's UI takes no input while the prompt is up";
    p.Pass();
    // Centred across 540: (540 - 270) / 2 = 135 for the field and (540 - 90) / 2 = 225 for Send,
    // which sits 20 below the field's end at 350.
    ExpectRect(p.gui.Find("field", ""), {135, 50, 270, 300}, "the code field");
    ExpectRect(p.gui.Find("button", "Send"), {225, 370, 90, 40}, "Send, centred below the field");
    ExpectRect(p.gui.Find("button", ""), {0, 240, 540, 720}, "the invisible button below");

    p.gui.typing = true;
    // The blanks around the code must be ignored, and no press is set, so typing alone opens the
    // panel.
    p.gui.typed = " " + CheatCode::GetOTPPassword() + " ";
    p.Pass();
    ASSERT_EQ(p.cheat->showCheatCodeState(), ShowCheatCodeState::ShowCheatCode);

    p.cheat->AddCheatCodeButton("zz Button", {});
    p.cheat->AddCheatCodeButtonWithInput("zz Input", {}, {InputParam{"Id", "7"}});
    int chosen = -1;
    p.cheat->AddCheatCodeButtonWithDropdown("zz Drop", [&](CheatCodeParam& row) { chosen = row.dropdownParam.value; },
                                            {"a", "bb", "ccc"}, 0);
    // An upper-case search finds the lower-case labels. It leaves the zz rows at the top of the
    // list, so their positions do not depend on the built-in commands: 96, 144 and 192, each a row
    // of 40 and a gap of 8 further down.
    p.cheat->SetSearch("ZZ");
    p.Pass();
    ExpectRect(p.gui.Find("box", ""), {0, 0, 540, 960}, "the dark box");
    ExpectRect(p.gui.Find("button", "Close"), {20, 20, 100, 40}, "Close");
    ExpectRect(p.gui.Find("field", "ZZ"), {220, 20, 300, 40}, "the search field");
    ExpectRect(p.gui.Find("label", "Search"), {70, 20, 150, 40}, "its label");
    ExpectRect(p.gui.Find("scroll", "864.000000 27.000000"), {0, 96, 540, 864}, "the rows' scroll view");
    ExpectRect(p.gui.Find("button", "zz Button"), {200, 96, 140, 40}, "a button row, centred");
    // Input and dropdown rows are laid out around the middle, x = 270: the field spans 135 to 270,
    // its label ends where the field starts (95 + 40 = 135), and the button begins 10 past the
    // middle.
    ExpectRect(p.gui.Find("button", "zz Input"), {280, 144, 130, 40}, "an input row's button");
    ExpectRect(p.gui.Find("field", "7"), {135, 144, 135, 40}, "its field, ending at the middle");
    ExpectRect(p.gui.Find("label", "Id: "), {95, 144, 40, 40}, "its label, left of the field");
    ExpectRect(p.gui.Find("button", "a"), {270, 192, 120, 40}, "a dropdown, at least three rows wide");
    ExpectRect(p.gui.Find("label", "zz Drop: "), {180, 192, 90, 40}, "its label, ending at the middle");

    // Two passes: the click falls in the first, and the open list is looked for in what the second
    // draws.
    p.gui.press = {"a"};
    p.Pass();
    p.Pass();
    ASSERT_TRUE(p.gui.Find("button", "Close") && p.gui.Find("button", "ccc")) << "the open list";
    p.gui.press = {"ccc"};
    p.Pass();
    EXPECT_EQ(chosen, 2);

    p.gui.press = {"Close"};
    p.Pass();
    EXPECT_EQ(p.cheat->showCheatCodeState(), ShowCheatCodeState::Hide);
    EXPECT_TRUE(p.events->enabled()) << "closed: the game's UI has its input back";
    p.Pass();
    EXPECT_TRUE(p.gui.widgets.empty()) << "hidden: nothing drawn";
}

TEST(CheatPanelDraw, AnActionsErrorIsLoggedAndTheNullRowThrowsItsOwn) {
    Panel p;
    auto row = [&](const std::string& text) {
        for (const auto& r : p.cheat->rows())
            if (r->buttonText == text) return r;
        // An empty Row rather than nullptr: a lambda without a stated return type needs its
        // returns to have the same type.
        return CheatCode::Row();
    };
    CheatCode::Row exception = row("Create Exception!!!!!");
    ASSERT_TRUE(exception);
    for (int kind : {0, 1, 2}) {
        exception->dropdownParam.value = kind;
        p.cheat->Press(exception);
    }
    // Each press logs the common text once and must not let the exception out, since that would
    // end the test. One of the three kinds also reports a null reference.
    EXPECT_EQ(p.log.Count(engine::LogKind::Error, "Cheat Code Exception"), 3);
    EXPECT_EQ(p.log.Count(engine::LogKind::Error, "null reference"), 1);
}

TEST(ShowFPSTest, TheReadOutFollowsTheRealFrameTimeAtAnyTimeScaleInTheTopLeftCorner) {
    for (float scale : {0.25f, 1.0f, 4.0f}) {
        engine::World world;
        ShowFPS* fps = world.CreateNode("FPS")->AddComponent<ShowFPS>();
        engine::Time::SetTimeScale(scale);
        // Half a second at 60 fps, then two seconds at 30: a reading stuck at its first rate would
        // be 0.0167, not 0.0333. Scaled time would miss too, as a frame at scale 4 would count as
        // 0.133, far outside the 5 % allowed.
        for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
        for (int i = 0; i < 60; ++i) world.Step(1.0 / 30);
        EXPECT_NEAR(fps->deltaTime, 1.0f / 30, 0.05f / 30) << "time scale " << scale;
        RecordingGui gui;
        fps->OnGUI(gui, W, H);
        ASSERT_FALSE(gui.widgets.empty());
        const RecordingGui::Widget& text = gui.widgets.back();
        ExpectRect(&text, {0, 0, 540, 19}, "the read-out");
        EXPECT_EQ(text.style.fontSize, 19);
        // Only the part from the bracket on is compared. Without a bracket substr throws and the
        // test fails.
        EXPECT_EQ(text.text.substr(text.text.find('(')), "(30 fps)");
        EXPECT_EQ(gui.widgets.size(), 9u) << "eight outline copies, then the text";
    }
}

#endif
