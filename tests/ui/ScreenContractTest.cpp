/*
 * Builds a small UI scene on a hand-driven clock and pins down what the screens, kit widgets,
 * toasts and rewards do as frames go by. Tests act through direct calls or simulated presses, step
 * the world for a given time, then read state, the journal of screen events or the recorder of
 * game events. Simulated time passes only through the step calls, so an expectation placed before
 * a step sees the immediate effect and one after it sees the finished transition. Two
 * parameterised suites cover the event order of showing and hiding and the crediting of each
 * reward kind.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/LogSinks.h"
#include "engine/ManualClock.h"
#include "engine/Node.h"
#include "engine/ScrollRect.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "features/research/ResearchSaveData.h"
#include "features/reward/RewardConfig.h"
#include "features/traits/TraitSaveData.h"
#include "features/provision/ProvisionSaveData.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "modes/TapDamgeSaveData.h"
#include "state/BattleSaveData.h"
#include "state/GameConfig.h"
#include "state/PlayerSecret.h"
#include "support/EventRecorder.h"
#include "support/UiPress.h"
#include "ui/CommonButton.h"
#include "ui/EffectUI.h"
#include "ui/ScreenUI.h"
#include "engine/CanvasGroup.h"
#include "ui/ToastGroup.h"
#include "ui/UIGroup.h"
#include "ui/kit/KitButton.h"
#include "ui/kit/KitList.h"
#include "ui/kit/KitShell.h"
#include "ui/kit/UiKit.h"
#include "ui/popups/PopupCrate.h"
#include "ui/popups/PopupDailySpin.h"

using namespace Drovik;

namespace {

constexpr double FRAME = 1.0 / 60;

/// A full-screen screen that stays under the popups, as the HUD does.
class Hud : public ScreenUI {
public:
    // Keeps the shown HUD from counting as a pause, so a test can tell that a popup is what turns
    // the group's pause state on.
    bool IS_PAUSE_GAME() const override { return false; }
};

/// The UI root on a 1080 × 1920 overlay canvas with an event system, a HUD shown and two
/// popups built with their builders, hidden; every screen event is written into `journal`.
struct UiScene : ::testing::Test {
    // The clock is manual, so timings come from the stepped frames and do not depend on the speed
    // of the machine.
    engine::World world{std::make_shared<engine::ManualClock>()};
    UIGroup* ui = nullptr;
    Hud* hud = nullptr;
    PopupCrate* crate = nullptr;
    PopupDailySpin* spin = nullptr;
    ToastNotify* toast = nullptr;
    EventRecorder* recorder = nullptr;
    std::vector<std::string> journal;

    void SetUp() override {
        world.logSinks().SetStderr(false);
        world.LoadScene([&](engine::World& w) {
            engine::Node* root = w.CreateNode("EventController");
            root->AddComponent<EventController>();
            recorder = root->AddChild("Recorder")->AddComponent<EventRecorder>();
            root->AddChild("EventSystem")->AddComponent<engine::EventSystem>();
            engine::Node* uiNode = root->AddChild("UI");
            auto* canvas = uiNode->AddComponent<engine::Canvas>();
            canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
            uiNode->AddComponent<engine::CanvasScaler>();
            ui = uiNode->AddComponent<UIGroup>();
            UiKit kit(w);
            hud = UiKit::Fill(*uiNode, "Hud")->AddComponent<Hud>();
            crate = PopupCrate::Build(kit, *uiNode).get();
            spin = PopupDailySpin::Build(kit, *uiNode).get();
            engine::Node* toasts = UiKit::Fill(*uiNode, "Toasts");
            toasts->AddComponent<ToastGroup>();
            toast = kit.Toast(*toasts, "Toast");
        });
        // One frame runs before the test body. The tests count on the HUD being shown by then,
        // with both popups still hidden.
        world.Step(FRAME);
    }

    // Listeners hear only what happens after this call, so a test puts the screen in its starting
    // state first. Two screens may share the journal, which does not record which of them raised
    // an event.
    void Journal(ScreenUI& screen) {
        screen.onShow.AddListener([this] { journal.push_back("onShow"); });
        screen.onHide.AddListener([this] { journal.push_back("onHide"); });
        screen.onShowDone.AddListener([this] { journal.push_back("onShowDone"); });
        screen.onHideDone.AddListener([this] { journal.push_back("onHideDone"); });
        screen.onHaveFocus.AddListener([this](bool v) { journal.push_back(std::string("onHaveFocus(") + (v ? "true)" : "false)")); });
        screen.onLostFocus.AddListener([this](bool v) { journal.push_back(std::string("onLostFocus(") + (v ? "true)" : "false)")); });
    }
    void Step(double seconds) {
        // The small margin absorbs rounding in the summed frames: 0.5 s gives 30 steps, where a
        // sum a hair under 0.5 could otherwise add a 31st. A part of a frame still costs a whole
        // one.
        for (double t = 0; t < seconds - 1e-9; t += FRAME) world.Step(FRAME);
    }
    // Goes through the canvas and the event system's input path instead of invoking the button, so
    // locks and greying get their say.
    void PressAt(engine::Node& node) {
        scenetest::PressAt(world, *ui->node()->GetComponent<engine::Canvas>(), node);
    }
    engine::Node& CloseOf(BasePopup& popup) { return *popup.btnClose->node(); }
};

// ------------------------------------------------------------ the order of the six events

struct OrderCase {
    const char* name;
    bool popup;
    bool animated;
    bool show;
    // Order matters as well as content. An instant transition raises its done event first, before
    // onShow or onHide, while an animated one raises it last.
    std::vector<std::string> expected;  // up to the end of the transition
};

class EventOrder : public UiScene, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(EventOrder, FollowsTheTable) {
    const OrderCase& c = GetParam();
    // Set before the preparatory Show below, so the hide cases also enter in the mode under test.
    crate->isHaveAnim = c.animated;
    // Hide cases need a screen that is already shown: the popup is shown here and given half a
    // second to finish its entrance, while the HUD is up since SetUp. The HUD's show case needs
    // the reverse and is switched off first.
    if (!c.show) {
        if (c.popup) crate->Show();
        Step(0.5);
    } else if (!c.popup) {
        hud->SetActive(false);
    }
    ScreenUI& screen = c.popup ? static_cast<ScreenUI&>(*crate) : *hud;
    // Attached after the preparation, otherwise the events of the preparatory Show would stand in
    // front of the expected ones.
    Journal(screen);
    if (c.show) screen.Show();
    else screen.Hide();
    // Long enough for the animated cases to reach their done event; the instant ones must add
    // nothing more during this time.
    Step(0.5);
    EXPECT_EQ(journal, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EventOrder,
    ::testing::Values(
        OrderCase{"PopupShowAnimated", true, true, true, {"onShow", "onHaveFocus(true)", "onShowDone"}},
        OrderCase{"PopupShowInstant", true, false, true, {"onShowDone", "onShow", "onHaveFocus(true)"}},
        OrderCase{"PopupHideAnimated", true, true, false, {"onHide", "onLostFocus(true)", "onHideDone"}},
        OrderCase{"PopupHideInstant", true, false, false, {"onHideDone", "onHide", "onLostFocus(true)"}},
        OrderCase{"ScreenShowInstant", false, false, true, {"onShowDone", "onShow", "onHaveFocus(true)"}},
        OrderCase{"ScreenHideInstant", false, false, false, {"onHideDone", "onHide", "onLostFocus(true)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiScene, ShowingAShownScreenDoesNothingButAShownPopupReplaysItsEntrance) {
    Journal(*hud);
    Journal(*crate);
    hud->Show();
    EXPECT_TRUE(journal.empty());
    crate->Show();
    Step(0.5);
    journal.clear();
    crate->Show();
    // No frame has run since the second Show, so the replayed entrance has not reached onShowDone
    // yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"onShow", "onHaveFocus(true)"}));
}

// ------------------------------------------------------------ the click lock and real time

TEST_F(UiScene, ACloseDuringTheScaleInIsIgnoredAndAShowDuringTheScaleOutIsDropped) {
    crate->Show();
    world.Step(FRAME);
    // The lock is on from the start of the scale-in until its end, and the press below falls
    // inside that window.
    ASSERT_TRUE(crate->isLockClick);
    PressAt(CloseOf(*crate));
    EXPECT_TRUE(crate->IsShow());
    Step(0.4);
    EXPECT_FALSE(crate->isLockClick);
    EXPECT_FLOAT_EQ(crate->mainPanel->transform().localScale().x, 1);

    PressAt(CloseOf(*crate));  // the scale-out starts
    EXPECT_TRUE(crate->isLockClick);
    // Called in the middle of the scale-out: the request is neither queued nor able to turn the
    // hide around, so the popup still ends inactive.
    crate->Show();
    Step(0.4);
    EXPECT_FALSE(crate->IsShow());
    EXPECT_FALSE(crate->node()->activeSelf());
}

TEST_F(UiScene, PopupsScaleInAndOutOnRealTimeWhileTheGameIsStopped) {
    engine::Time::SetTimeScale(0);
    world.Step(FRAME);
    crate->Show();
    // The duration comes from a default-built popup, and two spare frames leave room for the tween
    // to start and finish. With the time scale at 0, a tween on game time would not advance at all
    // and the lock would stay on.
    Step(BasePopup().TWEEN_TIME + 2 * FRAME);
    EXPECT_FALSE(crate->isLockClick);
    EXPECT_FLOAT_EQ(crate->mainPanel->transform().localScale().x, 1);
    PressAt(CloseOf(*crate));
    Step(crate->TWEEN_TIME + 2 * FRAME);
    EXPECT_FALSE(crate->node()->activeSelf());
}

// ------------------------------------------------------------ focus and show order

TEST_F(UiScene, APopupOverTheHudTakesTheFocusAndGivesItBackWhenItsHideCompletes) {
    crate->Show();
    // The HUD was shown first, so the crate comes second; a further popup would get 3, as the next
    // test shows.
    EXPECT_EQ(crate->ShowOrder(), 2);
    EXPECT_FALSE(hud->IsFocus());
    EXPECT_TRUE(crate->IsFocus());
    Step(0.5);
    PressAt(CloseOf(*crate));
    EXPECT_FALSE(hud->IsFocus());  // not before the scale-out ends
    Step(0.5);
    EXPECT_TRUE(hud->IsFocus());
}

TEST_F(UiScene, ClosingTheFirstOfTwoPopupsFocusesTheSecond) {
    crate->Show();
    spin->Show();
    EXPECT_EQ(spin->ShowOrder(), 3);
    Step(0.5);
    // Hides the older popup while the newer one is on top. Focus must stay among the popups and
    // not fall back to the HUD.
    crate->Hide();
    Step(0.5);
    EXPECT_TRUE(spin->IsFocus());
    EXPECT_FALSE(hud->IsFocus());
    // The two are the HUD and the spin popup; the crate stops counting once its hide is complete.
    EXPECT_EQ(ui->CountScreenShowing(), 2);
}

TEST_F(UiScene, EveryScreenIsRegisteredUnderItsOwnClass) {
    EXPECT_EQ(ui->PopupCrate(), crate);
    EXPECT_EQ(ui->PopupDailySpin(), spin);
    EXPECT_EQ(Pool::Get<Hud>(), hud);
    EXPECT_FALSE(ui->IsPauseGame());
    crate->Show();
    // The HUD answers false for itself, so the crate alone brings the group to true.
    EXPECT_TRUE(ui->IsPauseGame());
}

TEST_F(UiScene, HideAllPopupLeavesAPopupInItsScaleInShown) {
    spin->Show();
    Step(0.5);
    crate->Show();
    // No frame separates this from the crate's Show, so the crate is still locked and ignores the
    // hide. The spin popup finished its entrance earlier and goes away.
    ui->HideAllPopup();
    Step(0.5);
    EXPECT_TRUE(crate->IsShow());
    EXPECT_FALSE(spin->IsShow());
}

TEST_F(UiScene, AButtonThatHidesOnClickIsBackAtTheNextShow) {
    UiKit kit(world);
    KitButton* claim = kit.Button(*spin->mainPanel, "btnClaim", {0, -200}, UiStyle::BUTTON, "Claim");
    // Being in this list makes the button vanish after its click; the next Show of the popup turns
    // it on again, so a claim can be offered once per opening.
    spin->listButtonHideOnClick.emplace_back(claim->button);
    int claims = 0;
    spin->SetEvent(claim->button.get(), [&] { ++claims; });
    spin->Show();
    Step(0.5);
    PressAt(*claim->node());
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(claim->node()->activeSelf());
    spin->Hide();
    Step(0.5);
    spin->Show();
    EXPECT_TRUE(claim->node()->activeSelf());
}

// ------------------------------------------------------------ the kit

// A bound button raises its event name on a press, in place of what it did before.
TEST_F(UiScene, ACommonButtonRaisesTheEventNameItIsBoundTo) {
    engine::Node* node = UiKit::Box(*ui->node(), "Bound", {0, 0}, {300, 200});
    node->AddComponent<engine::Image>();
    auto* button = node->AddComponent<engine::Button>();
    int before = 0;
    button->onClick.AddListener([&] { ++before; });
    auto* common = node->AddComponent<CommonButton>();
    common->SetEvent(std::string(EventName::CURRENCY_CHANGE));
    EXPECT_EQ(common->m_EventName, EventName::CURRENCY_CHANGE);
    // The test compares against this baseline, so events raised while the scene was set up do not
    // disturb the result.
    const int raised = recorder->Count(EventName::CURRENCY_CHANGE);
    PressAt(*node);
    EXPECT_EQ(recorder->Count(EventName::CURRENCY_CHANGE), raised + 1);
    EXPECT_EQ(before, 0) << "the earlier listener is gone";
}

// An editor aid plays its own transition; a transition whose component goes stops with it.
TEST_F(UiScene, ATransitionStopsWithItsComponentAndTestEffectPlaysItsOwnDirection) {
    engine::Node* node = UiKit::Fill(*ui->node(), "Faded");
    auto* show = node->AddComponent<EffectUI>();
    show->effect = EffectUI::EffectType::GROUP_CANVAS_FADE;
    show->time = 1;
    bool called = false;
    show->onDone = [&](bool) { called = true; };
    // Clears onDone before playing, which is why the flag set by the callback must still be false
    // at the end.
    show->TestEffect();
    EXPECT_FALSE(show->onDone) << "with no callback";
    Step(0.5);
    // Half of a one-second fade has passed. The wide bounds accept different easings and either
    // direction, yet rule out a fade that has not moved or has already ended.
    const float half = node->GetComponent<engine::CanvasGroup>()->alpha;
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.8f);
    world.Destroy(show);
    Step(FRAME);
    // Sampled one frame after the destroy. A fade still running would reach its end during the
    // following second and change this value.
    const float left = node->GetComponent<engine::CanvasGroup>()->alpha;
    Step(1);
    EXPECT_FLOAT_EQ(node->GetComponent<engine::CanvasGroup>()->alpha, left) << "killed with its component";
    EXPECT_LT(left, 0.8f);
    EXPECT_FALSE(called);
}

TEST_F(UiScene, AGreyedButtonTakesNoPressAndALitOneDoes) {
    UiKit kit(world);
    KitButton* buy = kit.Button(*hud->node(), "btnBuy", {0, 0}, UiStyle::BUTTON, "Buy", "ui_icon_gold", "100");
    int presses = 0;
    buy->button->onClick.AddListener([&] { ++presses; });
    buy->SetGreyed(true);
    PressAt(*buy->node());
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(buy->background->isGrey());
    buy->SetGreyed(false);
    // The advertisement caption takes over the price label, replacing the "100" given at creation.
    buy->SetAdvertisement(true, "3/10");
    PressAt(*buy->node());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(buy->price->text, "3/10");
}

TEST_F(UiScene, AListOfManyRowsKeepsAFewCellsAndRefillsThemAsItScrolls) {
    UiKit kit(world);
    std::vector<int32_t> filled;
    KitList* list = kit.List(*hud->node(), "list", {0, 0}, {800, 600}, 200, nullptr);
    // Set before the count, because SetCount fills the cells at once; the rows expected below are
    // there without a frame being stepped.
    list->SetFill([&](engine::Node&, int32_t row) { filled.push_back(row); });
    list->SetCount(500);
    // A view of 600 with rows of 200 shows three whole rows, and a fourth cell covers the case
    // where scrolling cuts the top and bottom rows.
    EXPECT_EQ(list->Cells().size(), 4u);
    EXPECT_EQ(filled, (std::vector<int32_t>{0, 1, 2, 3}));
    filled.clear();
    // An offset of 2050 lies 50 into row 10, so the view spans 2050 to 2650 and touches rows 10 to
    // 13. Refresh is called by hand since no frame runs here.
    list->scroll->content->SetAnchoredPosition({0, 10 * 200 + 50});
    list->Refresh();
    EXPECT_EQ(list->Rows(), (std::vector<int32_t>{10, 11, 12, 13}));
    // 500 rows of 200 end at 100000, so the view starts past the last row. Cells without a row
    // must be switched off, not left showing old content.
    list->scroll->content->SetAnchoredPosition({0, 500 * 200});
    list->Refresh();
    for (size_t i = 0; i < list->Cells().size(); ++i) EXPECT_FALSE(list->Cells()[i]->activeSelf()) << i;
}

// ------------------------------------------------------------ toasts

TEST_F(UiScene, TwoQuickRequestsShowOneToastThatKeepsItsGrownScale) {
    toast->ShowAdsNotReady();
    Step(0.6);
    toast->ShowAdsNotReady();
    EXPECT_EQ(toast->TxtContent()->text, ToastNotify::ADS_NOT_READY);
    // This ends 1.3 s after the first request and 0.7 s after the second; the toast must be gone
    // by now.
    Step(0.7);
    EXPECT_FALSE(toast->IsShowing());
    EXPECT_FALSE(toast->node()->activeSelf());
    // Hiding does not reset the scale, so the inactive toast keeps the size it grew to.
    EXPECT_NEAR(toast->node()->transform().localScale().x, ToastNotify::GROW_TO, 1e-4);
}

TEST_F(UiScene, AToastStaysFrozenAtTimeScaleZero) {
    engine::Time::SetTimeScale(0);
    world.Step(FRAME);
    toast->ShowAdsNotReady();
    // Unlike the popups, toasts run on game time. Three seconds is well beyond the 1.3 s after
    // which the previous test finds the toast gone.
    Step(3);
    EXPECT_TRUE(toast->IsShowing());
}

// ------------------------------------------------------------ rewards

struct CreditCase {
    const char* name;
    RewardType type;
    int64_t amount;
    // Called before and after the reward, so a case depends on the change in the balance and not
    // on what a new game starts with.
    std::function<int64_t()> read;
    // May differ from the amount: the Tool kind is accepted and sends its icons, yet credits 0.
    int64_t credited;
};

class RewardCredit : public UiScene, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(RewardCredit, CreditsItsRecordAndSendsTheIconsFlying) {
    const CreditCase& c = GetParam();
    const int64_t before = c.read();
    ui->RewardCollect(c.type, c.amount, {1, 2, 0});
    EXPECT_EQ(c.read() - before, c.credited);
    const RaisedEvent* flight = recorder->Last(EventName::CUSTOM_REWARD_COLLECT);
    ASSERT_NE(flight, nullptr);
    // The number of flying icons is fixed and does not follow the amount: 500 gold and 2 boss keys
    // send the same count.
    EXPECT_EQ(flight->param.p0.GetInt(), UIGroup::FLYING_ICONS);
}

int64_t Big(const BigInteger& value) { return value.ToInt64(); }

// Salvage tools given as rewards pass their research cap; the stocks are those of a new game.
int64_t Tools(SalvageToolType tool) {
    // Runs on both reads, before and after the reward, so it has to leave existing stocks alone;
    // if it reset them, the difference would come out as 0.
    Pool::Get<ResearchSaveData>()->InitFirstTime();
    const auto stock = Pool::Get<ResearchSaveData>()->GetSalvageToolCountData(tool);
    return stock ? stock->count : -1;
}

// The read functions touch the save records only when a test calls them, after SetUp has built the
// scene; the values themselves are created earlier, when no world exists. A new kind needs a row
// here with its own balance to read.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, RewardCredit,
    ::testing::Values(
        CreditCase{"Gem", RewardType::Gem, 7, [] { return Big(_BaseBehaviour::PlayerData()->gem); }, 7},
        CreditCase{"Gold", RewardType::Gold, 500, [] { return Big(_BaseBehaviour::PlayerData()->gold); }, 500},
        CreditCase{"Crystal", RewardType::Crystal, 3, [] { return Big(_BaseBehaviour::BattleData()->cyrstal); }, 3},
        CreditCase{"BossKey", RewardType::BossKey, 2,
                   [] { return int64_t{_BaseBehaviour::BattleData()->expeditionSave.bossKey.key}; }, 2},
        CreditCase{"CrystalKey", RewardType::CrystalKey, 2,
                   [] { return int64_t{_BaseBehaviour::BattleData()->expeditionSave.crystalKey.key}; }, 2},
        CreditCase{"TraitPoint", RewardType::TraitPoint, 4, [] { return Big(Pool::Get<TraitSaveData>()->point); }, 4},
        CreditCase{"Money", RewardType::Money, 9, [] { return int64_t{Pool::Get<ProvisionSaveData>()->money}; }, 9},
        CreditCase{"Shell", RewardType::Shell, 5, [] { return Big(_BaseBehaviour::accessoriesData()->shell); }, 5},
        CreditCase{"Sphere", RewardType::Sphere, 6, [] { return Big(_BaseBehaviour::TapData()->ammunitionGem); }, 6},
        CreditCase{"Bullet", RewardType::Bullet, 8, [] { return Big(_BaseBehaviour::TapData()->bullet); }, 8},
        CreditCase{"Hook", RewardType::Hook, 40, [] { return Tools(SalvageToolType::Hook); }, 40},
        CreditCase{"Net", RewardType::Net, 3, [] { return Tools(SalvageToolType::Nest); }, 3},
        CreditCase{"Vaccum", RewardType::Vaccum, 2, [] { return Tools(SalvageToolType::Vacuum); }, 2},
        CreditCase{"Tool", RewardType::Tool, 1, [] { return int64_t{0}; }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiScene, TheFlightCarriesTheRewardTablesIconWhenNoneIsGiven) {
    // The shared configuration is handed out as read-only, so the test casts that away to put its
    // own reward table in place.
    auto config = std::const_pointer_cast<GameConfig>(_BaseBehaviour::Config());
    config->rewardConfig = std::make_shared<RewardConfig>();
    // Two rows carry the same kind to show that the first match wins: the flight must bring
    // ui_icon_gold and not later_row.
    for (const char* sprite : {"ui_icon_gold", "later_row"}) {
        RewardData row;
        row.type = RewardType::Gold;
        row.sprite = sprite;
        config->rewardConfig->datas.push_back(row);
    }
    ui->RewardCollect(RewardType::Gold, 500, {});
    const RaisedEvent* flight = recorder->Last(EventName::CUSTOM_REWARD_COLLECT);
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->param.p3.Get<std::string>(), "ui_icon_gold");
    // With no source node given, the flight falls back to the UI root.
    EXPECT_EQ(flight->param.p2.Get<engine::Node*>(), ui->node());
}

TEST_F(UiScene, AnUnknownKindOrAnAmountBeyondA32BitKindIsRefusedCreditingNothing) {
    const int32_t keys = _BaseBehaviour::BattleData()->expeditionSave.bossKey.key;
    ui->RewardCollect(static_cast<RewardType>(99), 5, {});
    // One more than a 32-bit integer holds, 2147483648. The limit is widened to 64 bits before the
    // addition, which would overflow otherwise.
    ui->RewardCollect(RewardType::BossKey, BigInteger(int64_t{std::numeric_limits<int32_t>::max()} + 1), {});
    EXPECT_EQ(_BaseBehaviour::BattleData()->expeditionSave.bossKey.key, keys);
    // A refusal comes before the event is raised, so no icons fly for a reward that was not
    // credited.
    EXPECT_EQ(recorder->Count(EventName::CUSTOM_REWARD_COLLECT), 0);
    // The kinds held as big numbers take it whole.
    ui->RewardCollect(RewardType::Shell, BigInteger(int64_t{1} << 40), {});
    // 2 to the power of 40 is 1099511627776, far above the 32-bit limit, and must arrive without
    // being cut.
    EXPECT_EQ(_BaseBehaviour::accessoriesData()->shell.ToInt64(), int64_t{1} << 40);
}

}  // namespace
