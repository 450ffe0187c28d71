/*
 * Google Tests that drive the in-game UI through a scene built in memory: flying reward icons, the
 * power pop, the speed booster, the energy bar, the boss hint, the advertisement button and the
 * hint hand. The fixture loads the scene on a manual clock, so time moves when a test steps the
 * world, and button presses go in as finger input followed by a frame. A test typically triggers a
 * widget directly, by event or by press, steps past the expected duration, then reads node
 * visibility, text or position. Many tests set the time scale to 0 first, to show that the widget
 * runs on real time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scene/SceneSteps.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/ManualClock.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/SpriteCatalog.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "modes/Game.h"
#include "modes/TapController.h"
#include "services/AdsMock.h"
#include "state/DateTimeController.h"
#include "state/PlayerSecret.h"
#include "engine/Screen.h"
#include "support/GameScene.h"
#include "support/SimulatedAds.h"
#include "ui/BossSuggest.h"
#include "ui/ButtonAdsCooldown.h"
#include "ui/EffectGold.h"
#include "ui/Energy.h"
#include "ui/EnergyBar.h"
#include "ui/HandSuggestion.h"
#include "ui/PowerChange.h"
#include "ui/ScreenInGame.h"
#include "ui/UIController.h"
#include "ui/UIGroup.h"
#include "ui/X2UI.h"

using namespace Drovik;

namespace {

constexpr double FRAME = 1.0 / 60;

/// The game's UI as the scene builder makes it, with the day clock and the UI's event listener,
/// on a manual clock.
struct Hud : ::testing::Test {
    // Declared before the scene, so it is destroyed after it: members go in reverse order.
    engine::World world{std::make_shared<engine::ManualClock>()};
    scenetest::GameScene scene;
    // Borrowed pointers into the loaded scene, null until SetUp fills them; the fixture never
    // deletes them.
    UIGroup* ui = nullptr;
    ScreenInGame* hud = nullptr;
    DateTimeController* day = nullptr;
    TapController* tap = nullptr;

    // The order matters: day and tap are set inside the callback that Load runs, the UI is looked
    // up after Load returns, and one frame passes before a test body begins.
    void SetUp() override {
        world.logSinks().SetStderr(false);
        scene.Load(world, [&](engine::World& w, engine::Node* root) {
            day = root->AddChild("DateTime")->AddComponent<DateTimeController>();
            root->AddChild("UIController")->AddComponent<UIController>();
            SceneSteps::AddScreens(*root);
            // Outside the event controller's walk: only its power bar is read.
            tap = w.CreateNode("Tap")->AddComponent<TapController>();
        });
        // Registered by hand, because this node is made apart from the root that holds the other
        // controllers. The energy bar tests change its power value through the same pointer.
        Controllers::Add<TapController>(tap);
        ui = Pool::Get<UIGroup>();
        hud = ui->ScreenInGame();
        world.Step(FRAME);
    }

    // Advances in whole frames, rounding up: 0.3 s in 0.25 s frames takes two steps, so 0.5 s
    // pass. The 1e-9 keeps accumulated floating-point error from adding an extra frame when the
    // time is an exact multiple. A coarser frame makes long waits cheap.
    void Step(double seconds, double frame = FRAME) {
        for (double t = 0; t < seconds - 1e-9; t += frame) world.Step(frame);
    }
    /// A finger down at the node's laid-out place, for one frame: the button acts in it.
    void PressAt(engine::Node& node) {
        // Layout must be settled before the position is read, or the finger could land where the
        // node used to be.
        engine::Canvas::ForceUpdateCanvases(world);
        const engine::Canvas* canvas = ui->node()->GetComponent<engine::Canvas>();
        // Kept in a member so that Lift releases at the point that was pressed; call Lift after
        // PressAt.
        m_finger = canvas->WorldToScreen(node.transform().position());
        world.input().Press(m_finger);
        world.Step(FRAME);
    }
    void Lift() {
        world.input().Release(m_finger);
        world.Step(FRAME);
    }
    engine::Vector2 m_finger;
    // A null node counts as hidden, and so does an active node under an inactive parent.
    static bool Shown(const engine::Node* node) { return node && node->activeInHierarchy(); }
    // The spawner's own position doubles as the counter where its icons land by default.
    static engine::Vector3 Place(const EffectGold& spawner) { return spawner.transform().position(); }
    /// Every pooled icon idle, lying where it landed.
    /// Every pooled icon idle; `flown` of them shrunk to nothing where they landed.
    static void ExpectLandedAt(const EffectGold& spawner, engine::Vector3 target, int flown) {
        EXPECT_EQ(spawner.FlyingCount(), 0) << "no icon lingers";
        int landed = 0;
        for (const auto& icon : spawner.Icons()) {
            // A failed ASSERT leaves this helper but not the test that called it.
            ASSERT_TRUE(icon);
            EXPECT_FALSE(icon->activeSelf());
            // An x scale of exactly 0 marks an icon that finished its shrink. Idle icons with
            // another scale are not counted, so a pool larger than the burst still passes.
            if (icon->transform().localScale().x != 0) continue;
            ++landed;
            EXPECT_NEAR(engine::Vector3::Distance(icon->transform().position(), target), 0, 1e-3);
        }
        EXPECT_EQ(landed, flown);
    }
};

// ------------------------------------------------------------ flying icons

struct KindCase {
    // Becomes the test's suffix, so it must be unique and made of letters, digits or underscores.
    const char* name;
    RewardType type;
};

class EveryKind : public Hud, public ::testing::WithParamInterface<KindCase> {};

// Flights run in real time: at time scale 0 every icon still lands, and the pool does not grow.
TEST_P(EveryKind, ItsTenIconsLandOnTheGoldCounterAndNoneLingers) {
    EffectGold& gold = *ui->effectGold;
    // Taken before the burst, so that the last check can tell whether the burst added icons.
    const size_t pool = gold.Icons().size();
    engine::Time::SetTimeScale(0);
    const engine::Vector3 from = Place(gold) + engine::Vector3{0, -10, 0};
    // The 1 is not the number of icons: the burst is expected to have FLYING_ICONS in the air
    // whatever the amount.
    ui->RewardCollect(GetParam().type, 1, from);
    world.Step(FRAME);
    EXPECT_EQ(gold.FlyingCount(), UIGroup::FLYING_ICONS);
    // A hop, at most a second over ten units, the random extra, the shrink.
    Step(EffectGold::HOP_SECONDS + 1 + EffectGold::MAX_EXTRA_SECONDS + EffectGold::SHRINK_SECONDS + 0.1);
    ExpectLandedAt(gold, Place(gold), UIGroup::FLYING_ICONS);
    EXPECT_EQ(gold.Icons().size(), pool);
}

// Every kind listed, gems and crystals included, is expected at the gold counter when it goes
// through RewardCollect; the collect events below use separate counters.
INSTANTIATE_TEST_SUITE_P(
    Rewards, EveryKind,
    ::testing::Values(KindCase{"Gem", RewardType::Gem}, KindCase{"Gold", RewardType::Gold},
                      KindCase{"Crystal", RewardType::Crystal}, KindCase{"BossKey", RewardType::BossKey},
                      KindCase{"CrystalKey", RewardType::CrystalKey}, KindCase{"Hook", RewardType::Hook},
                      KindCase{"Net", RewardType::Net}, KindCase{"Vaccum", RewardType::Vaccum},
                      KindCase{"TraitPoint", RewardType::TraitPoint}, KindCase{"Money", RewardType::Money},
                      KindCase{"Shell", RewardType::Shell}, KindCase{"Sphere", RewardType::Sphere},
                      KindCase{"Bullet", RewardType::Bullet}, KindCase{"Tool", RewardType::Tool},
                      KindCase{"Gear", RewardType::Gear}, KindCase{"GoldResearch", RewardType::GoldResearch}),
    [](const auto& info) { return std::string(info.param.name); });

struct EventCase {
    const char* name;
    std::string_view event;
    int spawner;  // 0 gold, 1 gem, 2 crystal
    // Selects both the payload and the expectation: a drop sends one icon, a collect here sends
    // four.
    bool drop;
};

class CollectEvent : public Hud, public ::testing::WithParamInterface<EventCase> {
protected:
    EffectGold& Spawner(int which) {
        // Any number other than 0 or 1 falls through to the crystal spawner.
        return *(which == 0 ? ui->effectGold : which == 1 ? ui->effectGem : ui->effectCrystal);
    }
};

TEST_P(CollectEvent, SendsItsIconsToItsOwnCounter) {
    const EventCase& c = GetParam();
    EffectGold& spawner = Spawner(c.spawner);
    const engine::Vector3 from = Place(spawner) + engine::Vector3{3, -6, 0};
    // The two payloads differ in position: a collect carries a count before the starting point, a
    // drop has none. Swapping them would put the wrong type in a slot.
    if (c.drop) EventController::RaiseEvent(c.event, EventParam(ui, from, ui->node()));
    else EventController::RaiseEvent(c.event, EventParam(ui, 4, from, ui->node()));
    EXPECT_EQ(spawner.FlyingCount(), c.drop ? 1 : 4);
    // The other two spawners must stay idle, which catches an event wired to the wrong counter.
    for (int other = 0; other < 3; ++other)
        if (other != c.spawner) {
            EXPECT_EQ(Spawner(other).FlyingCount(), 0);
        }
    if (c.drop) {
        // Drawn below the rest of the UI, smaller than a burst's icons.
        const engine::Node* icon = ui->node()->children().front().get();
        EXPECT_TRUE(icon->activeSelf());
        EXPECT_FLOAT_EQ(icon->transform().localScale().x, 0.5f);
    }
    // A dropped coin's base flight is fifty over its distance.
    const float distance = engine::Vector3::Distance(from, Place(spawner));
    // The start is offset by (3, -6), about 6.71 units away, so the flight term is about 0.15 s
    // for a collect and 7.45 s for a drop. The random extra is taken at its maximum, and 0.1 s is
    // spare.
    Step(EffectGold::HOP_SECONDS + (c.drop ? 50 : 1) / distance + EffectGold::MAX_EXTRA_SECONDS +
         EffectGold::SHRINK_SECONDS + 0.1);
    ExpectLandedAt(spawner, Place(spawner), c.drop ? 1 : 4);
}

INSTANTIATE_TEST_SUITE_P(Events, CollectEvent,
                         ::testing::Values(EventCase{"GoldCollect", EventName::GOLD_COLLECT, 0, false},
                                           EventCase{"GemCollect", EventName::GEM_COLLECT, 1, false},
                                           EventCase{"CrystalCollect", EventName::CRYSTAL_COLLECT, 2, false},
                                           EventCase{"GoldDrop", EventName::GOLD_DROP, 0, true},
                                           EventCase{"GemDrop", EventName::GEM_DROP, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hud, ACustomRewardShowsItsPictureAndLandsOnItsTarget) {
    auto shell = std::make_shared<engine::Sprite>();
    shell->name = "ui_icon_shell";
    // The event carries just the picture's name, so the sprite has to be in the catalog before the
    // event is raised.
    world.Local<engine::SpriteCatalog>().Add(shell);
    EffectGold& gold = *ui->effectGold;
    // The icons come from the gold spawner but head for the gem counter, so landing there proves
    // that the target came from the payload.
    engine::Node* target = ui->effectGem->node();
    const engine::Vector3 from = Place(gold) + engine::Vector3{0, -8, 0};
    EventController::RaiseEvent(EventName::CUSTOM_REWARD_COLLECT,
                                EventParam(ui, 10, from, ui->node(), std::string("ui_icon_shell"), target));
    ASSERT_EQ(gold.FlyingCount(), 10);
    // Walks the whole pool rather than the icons in flight, so each pooled icon must carry the
    // custom picture.
    for (const auto& icon : gold.Icons()) {
        const auto* image = icon->GetComponent<engine::Image>();
        ASSERT_TRUE(image->sprite);
        EXPECT_EQ(image->sprite->name, "ui_icon_shell");
    }
    // The flight term uses the eight units from the start to the gold counter, 1/8 = 0.125 s, even
    // though the icons go elsewhere.
    Step(EffectGold::HOP_SECONDS + 1.0 / 8 + EffectGold::MAX_EXTRA_SECONDS + EffectGold::SHRINK_SECONDS + 0.1);
    ExpectLandedAt(gold, target->transform().position(), 10);
}

// Without the floor an icon starting on its counter would divide by a zero distance.
TEST_F(Hud, AnIconStartingAtItsCounterStillLands) {
    EffectGold& gold = *ui->effectGold;
    gold.SpawnEffect(10, Place(gold), ui->node());
    Step(EffectGold::HOP_SECONDS + 1 / EffectGold::MIN_FLIGHT_DISTANCE + EffectGold::MAX_EXTRA_SECONDS +
         EffectGold::SHRINK_SECONDS + 0.1);
    ExpectLandedAt(gold, Place(gold), 10);
    // The overload without a count sends a single icon with the longer drop flight, hence the 50
    // in the wait and the coarse 0.25 s frames.
    gold.SpawnEffect(Place(gold), ui->node());
    Step(EffectGold::HOP_SECONDS + 50 / EffectGold::MIN_FLIGHT_DISTANCE + EffectGold::MAX_EXTRA_SECONDS +
             EffectGold::SHRINK_SECONDS + 0.1,
         0.25);
    // Still ten, not eleven: the single icon is one of those that had already landed, taken again
    // from the pool.
    ExpectLandedAt(gold, Place(gold), 10);
}

// ------------------------------------------------------------ the power pop

TEST_F(Hud, ThePowerPopShowsTheChangeInItsColourWithTheTagLeftOpen) {
    // The first argument is the new total and the second the change. Only a change above zero gets
    // a plus sign and green; zero is red and unsigned.
    EXPECT_EQ(PowerChange::PowerText(120, 20), "120<color=green>+20");
    EXPECT_EQ(PowerChange::PowerText(115, -5), "115<color=red>-5");
    EXPECT_EQ(PowerChange::PowerText(115, 0), "115<color=red>0");
}

TEST_F(Hud, ThePowerPopPlaysInRealTimeAndANewChangeRestartsIt) {
    PowerChange& pop = *hud->powerChange;
    // Read before the first Show, since the pop moves while it plays and must come back here.
    const engine::Vector3 place = pop.transform().position();
    engine::Time::SetTimeScale(0);
    pop.Show(120, 20);
    EXPECT_EQ(pop.powerTxt->text, "120<color=green>+20");
    Step(1.0);
    // Restarted at 1.0 s, the pop is still up at 2.0 s and gone at 2.7 s, so one showing lasts
    // more than 1.0 s and at most 1.7 s. An end left over from the first showing would fall before
    // the 2.0 s check.
    pop.Show(140, 20);
    Step(1.0);
    EXPECT_TRUE(pop.node()->activeSelf()) << "the first pop's end was cut off by the second";
    Step(0.7);
    EXPECT_FALSE(pop.node()->activeSelf());
    EXPECT_NEAR(pop.transform().position().y, place.y, 1e-3) << "it rests where the HUD laid it out";
    // On a screen 1000 high the pop must rest between 250 and 900.
    const engine::Screen& screen = world.screen();
    EXPECT_GT(place.y, 0.25f * static_cast<float>(screen.height)) << "on screen, above the board";
    EXPECT_LT(place.y, 0.9f * static_cast<float>(screen.height));
}

// ------------------------------------------------------------ the speed booster

struct TimerCase {
    float seconds;
    const char* text;
};

// Minutes are cut down and wrap at sixty, so 3600 reads 00:00, and negative time is held at zero.
// Seconds round on their own without carrying: 59.5 goes to the even 60 and gives 00:60, while
// 58.5 goes to the even 58.
TEST_F(Hud, TheTimerRoundsItsSecondsHalfToEvenApartFromTheMinutes) {
    for (const TimerCase& c : {TimerCase{900, "15:00"}, TimerCase{0, "00:00"}, TimerCase{-3, "00:00"},
                               TimerCase{59.5f, "00:60"}, TimerCase{58.5f, "00:58"}, TimerCase{61, "01:01"},
                               TimerCase{3600, "00:00"}})
        EXPECT_EQ(X2UI::TimerText(c.seconds), c.text) << c.seconds;
}

TEST_F(Hud, TheFreeBoosterRunsFifteenMinutesThenOffersThePaidOne) {
    X2UI& x2 = *ui->x2UI;
    engine::Node* free = x2.btnX2TimeFree->node();
    free->SetActive(true);  // as the tutorial shows it
    EXPECT_TRUE(Shown(x2.btnX2Time->node()));
    std::string shown;
    // Copies the text during the click itself, before the same frame's countdown changes it; after
    // PressAt returns, the full fifteen minutes can no longer be seen.
    x2.btnX2TimeFree->onClick.AddListener([&] { shown = x2.txtTimer->text; });
    PressAt(*free);
    EXPECT_EQ(shown, "15:00") << "right after the press";
    // The seconds are rounded apart from the minutes: 899.98 s left reads 14:60.
    EXPECT_EQ(x2.txtTimer->text, "14:60");
    Lift();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), DateTimeController::BOOSTER_SPEED);
    EXPECT_FALSE(Shown(x2.btnX2Time->node()));
    const RaisedEvent* tutorial = scene.recorder->Last(EventName::GAMEPLAY_TUTORIAL_UPDATE);
    // Last gives null if the event was never raised, so this must stop the test before the pointer
    // is used.
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->param.p0.GetBool());
    EXPECT_FALSE(day->DateTimeSaveData->isActivedX2Time) << "the free booster does not count as used";
    free->SetActive(false);
    // The press and the lift already used up two frames, so a full booster length from here runs
    // past the end. Quarter-second frames keep it to 3600 steps.
    Step(DateTimeController::BOOSTER_SECONDS, 0.25);
    EXPECT_EQ(x2.txtTimer->text, "00:00");
    EXPECT_TRUE(Shown(x2.btnX2Time->node()));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(Hud, ThePaidBoosterStartsInTheAdvertisementsRewardOnly) {
    X2UI& x2 = *ui->x2UI;
    {
        // Built with false, this advertisement closes without paying its reward. The block ends
        // its life before the next provider is installed.
        SimulatedAds closing(*scene.services, false);
        // The press is made once an advertisement is ready, so that a missing one cannot be
        // mistaken for a missing reward.
        ASSERT_TRUE(closing.WaitUntilReady(world));
        PressAt(*x2.btnX2Time->node());
        Lift();
        EXPECT_TRUE(closing.Showing());
        Step(SimulatedAds::SECONDS + 0.5);
        EXPECT_FALSE(closing.Showing());
        EXPECT_EQ(x2.txtTimer->text, "00:00") << "closed before its reward";
    }
    auto ads = std::make_shared<AdsMock>(true);
    scene.services->SetAds(ads);
    PressAt(*x2.btnX2Time->node());
    Lift();
    // PressAt and Lift each step one frame, so up to 2/60 s may already be gone from the full
    // time.
    EXPECT_NEAR(day->DateTimeSaveData->timeRemainX2, DateTimeController::BOOSTER_SECONDS, 2 * FRAME);
    EXPECT_FALSE(Shown(x2.btnX2Time->node()));
    // Unlike the free booster, the paid one is recorded as used.
    EXPECT_TRUE(day->DateTimeSaveData->isActivedX2Time);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), DateTimeController::BOOSTER_SPEED);
}

// ------------------------------------------------------------ the energy bar

struct FillCase {
    const char* name;
    float bar;
    // Number of segments lit from the left end of the list. A bar of 50 lights six, indices 0 to
    // 5, with the marker on index 5; an empty bar still lights the first, and a full one has no
    // marker.
    int lit;
    int current;  // -1 for none
};

class EnergyFill : public Hud, public ::testing::WithParamInterface<FillCase> {};

TEST_P(EnergyFill, LightsTheSegmentsUpToTheFill) {
    const FillCase& c = GetParam();
    EnergyBar& bar = *hud->energyBar;
    bar.node()->SetActive(true);
    // The value is set before Decrease, and the 1.5 s afterwards give the bar time to settle on
    // it.
    tap->currentPowerBarVal = c.bar;
    bar.Decrease();
    Step(1.5);
    const std::vector<Energy*> segments = bar.energys();
    ASSERT_FALSE(segments.empty());
    for (size_t i = 0; i < segments.size(); ++i) {
        const auto index = static_cast<int>(i);
        EXPECT_EQ(Shown(segments[i]->onImg->node()), index < c.lit) << i;
        EXPECT_EQ(Shown(segments[i]->currentObj.get()), index == c.current) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Bars, EnergyFill,
                         ::testing::Values(FillCase{"Empty", 0, 1, 0}, FillCase{"Half", 50, 6, 5},
                                           FillCase{"Full", 100, 10, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ the boss hint

TEST_F(Hud, TheBossHintShowsAfterAMinuteUnlessTheBossWasCalledFourTimes) {
    BossSuggest& hint = *hud->bossSuggest;
    // One call below the limit and one at it, so both sides of the comparison are covered.
    for (int clicks : {3, 4}) {
        Pool::Get<PlayerSecret>()->numberClickFightBoss = clicks;
        // Starts the minute over, so the second pass does not inherit the first pass's hint. The
        // checks fall at 59.5 s and 60.5 s, on either side of the minute.
        hint.ResetSuggest();
        Step(59.5, 0.25);
        EXPECT_FALSE(Shown(hint.obj.get()));
        Step(1, 0.25);
        EXPECT_EQ(Shown(hint.obj.get()), clicks < BossSuggest::MAX_CLICKS) << clicks;
        // Counting stops once the minute is up, whether or not the hint was shown.
        EXPECT_FALSE(hint.isCountingTime);
    }
}

// ------------------------------------------------------------ the advertisement cool-down

TEST_F(Hud, AnEligibleAdvertisementButtonIsOfferedSevenSecondsThenFifteenOffAndOn) {
    // The pool may already hold a game; one is added only if it does not, so an existing object is
    // kept and just its flag changes.
    auto game = Pool::Get<Game>();
    if (!game) {
        game = std::make_shared<Game>();
        Pool::Set(game);
    }
    // Set before Activate, as this flag is what makes the button eligible.
    game->isHaveAdsCooldown = true;
    ButtonAdsCooldown& cool = *hud->adsBuyShip;
    engine::Time::SetTimeScale(0);  // real time: it counts through a pause
    cool.Activate(true);
    EXPECT_TRUE(Shown(cool.adsAnimObj.get()));
    struct Phase {
        double seconds;
        bool shown;
    };
    // The checks fall at 6.9, 7.1, 21.9, 22.1, 36.9, 37.1, 51.9 and 52.1 s, just before and after
    // the switches at 7, 22, 37 and 52 s. The phases add up, so changing one length shifts all the
    // later checks.
    for (const Phase& p : {Phase{6.9, true}, Phase{0.2, false}, Phase{14.8, false}, Phase{0.2, true},
                           Phase{14.8, true}, Phase{0.2, false}, Phase{14.8, false}, Phase{0.2, true}}) {
        Step(p.seconds);
        EXPECT_EQ(Shown(cool.adsObj.get()), p.shown);
    }
}

// ------------------------------------------------------------ the hint hand

TEST_F(Hud, TheHintHandTapsOnRealTimeAndStartsOverAtItsNewPlace) {
    HandSuggestion* hand = ui->handSuggest.get();
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->node()->activeSelf());
    auto* picture = hand->handImage->node()->GetComponent<engine::RectTransform>();
    engine::Time::SetTimeScale(0);
    ui->SuggestHand({100, 200, 0});
    EXPECT_TRUE(hand->node()->activeSelf());
    EXPECT_EQ(hand->node()->parent()->children().back().get(), hand->node()) << "drawn over its siblings";
    // With no sorting override, the hand's place as last child is what puts it on top.
    EXPECT_FALSE(hand->node()->GetComponent<engine::Canvas>()->overrideSorting);
    Step(0.3);
    EXPECT_GT(picture->anchoredPosition().y, HandSuggestion::START_Y) << "it moves while the clock stands";
    // Endless by default: still tapping after many loops.
    Step(3.3);
    EXPECT_TRUE(hand->node()->activeSelf());
    // Called while the hand is still showing; the next checks run without a step, so the restart
    // and the move must happen inside the call.
    ui->SuggestHand({300, 400, 0});
    EXPECT_FLOAT_EQ(picture->anchoredPosition().y, HandSuggestion::START_Y);
    EXPECT_FLOAT_EQ(hand->transform().position().x, 300);
    engine::Time::SetTimeScale(1);
    ui->HideHandSuggest();
    EXPECT_FALSE(hand->node()->activeSelf());
    EXPECT_FALSE(ui->isHandSuggestShown);
}

TEST_F(Hud, AHintHandOfAFewLoopsHidesItselfAndIsOpaqueForTheNextShowing) {
    HandSuggestion* hand = ui->handSuggest.get();
    // Set before the showing starts. Two loops end between 1.5 s and 2.1 s after it.
    hand->loop = 2;
    ui->SuggestHand({0, 0, 0});
    Step(1.5);
    EXPECT_TRUE(hand->node()->activeSelf());
    Step(0.6);
    EXPECT_FALSE(hand->node()->activeSelf());
    // Alpha must be back at 1 once the hand is hidden, or the next showing would start out faded.
    EXPECT_FLOAT_EQ(hand->handImage->color.a, 1);
}

}  // namespace
