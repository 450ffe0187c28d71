// The falling crates: the drop timer past the level gate, where a crate falls from, which
// template it is, and how it falls and goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Pool.h"
#include "core/TemplateHelper.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "features/crate/Crate.h"
#include "features/crate/CrateController.h"
#include "modes/GamePlayGroup.h"
#include "state/PlayerSecret.h"
#include "support/LogCapture.h"

using namespace Drovik;

namespace {

constexpr double FRAME = 0.25;  // exact in binary, so 720 frames are 180 s to the bit
// The camera: centred at y 1, 16 units high, 9 wide.
constexpr float CAMERA_Y = 1;
constexpr float HALF_HEIGHT = 8;
constexpr float TOP = CAMERA_Y + HALF_HEIGHT;

/// A battle group with its orthographic camera and a crate controller with two crate templates.
class Crates : public ::testing::Test {
protected:
    Crates() {
        world.logSinks().SetStderr(false);
        Build();
    }

    /// The scene anew (the default screen is 9:16).
    void Build() {
        world.LoadScene([this](engine::World& w) {
            for (const auto& kind : {std::pair{"Crate/A", RewardType::Gem}, std::pair{"Crate/B", RewardType::Gold}})
                w.templates().Register(kind.first, [type = kind.second](engine::Node& root) {
                    root.AddComponent<Crate>()->rewardType = type;
                    root.AddComponent<engine::BoxCollider2D>();
                });
            engine::Node* battle = w.CreateNode("GamePlay");
            group = battle->AddComponent<GamePlayGroup>();
            engine::Node* lens = battle->AddChild("Camera");
            lens->transform().SetPosition({0, CAMERA_Y, -10});
            auto* camera = lens->AddComponent<engine::Camera>();
            camera->orthographic = true;
            camera->orthographicSize = HALF_HEIGHT;
            group->mainCamera = camera;
            controller = battle->AddChild("Crates")->AddComponent<CrateController>();
            controller->cratePrefabs = {"Crate/A", "Crate/B"};
        });
        Pool::Set(group);
        Pool::Get<PlayerSecret>()->level = CrateController::GATE_LEVEL + 1;
    }

    void Step(int frames, double seconds = FRAME) {
        for (int i = 0; i < frames; ++i) world.Step(seconds);
    }
    /// The crates in play, in spawn order of their objects.
    std::vector<Crate*> Falling() const {
        std::vector<Crate*> out;
        for (const auto& child : controller->node()->children())
            if (auto* crate = child->GetComponent<Crate>(); crate && crate->IsFalling()) out.push_back(crate);
        return out;
    }

    engine::World world;
    LogCapture log{world};
    GamePlayGroup* group = nullptr;
    CrateController* controller = nullptr;
};

}  // namespace

// ---------------------------------------------------------------- the drop timer

TEST_F(Crates, TheFirstFallsAfterTheIntervalOfPlayAboveTheGateOnly) {
    struct Case {
        const char* name;
        int32_t level;
        float timeScale;
        int frames;  // the frames of 180 s of play at that scale
        size_t after;  // crates one frame later
    };
    const Case cases[] = {
        {"above the gate", CrateController::GATE_LEVEL + 1, 1, 720, 1},
        {"at the gate", CrateController::GATE_LEVEL, 1, 720 * 3, 0},
        {"paused play", CrateController::GATE_LEVEL + 1, 0, 720 * 3, 0},
        {"double speed: play time, not real time", CrateController::GATE_LEVEL + 1, 2, 360, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        Pool::Get<PlayerSecret>()->level = c.level;
        engine::Time::SetTimeScale(c.timeScale, "test");
        Step(1, 0);  // the scale holds from the next frame on
        Step(c.frames);
        EXPECT_TRUE(Falling().empty());
        Step(1);
        EXPECT_EQ(Falling().size(), c.after);
    }
}

// ---------------------------------------------------------------- where and which

TEST_F(Crates, ACrateStartsAtTheTopWithinTheEdgesLessTheMarginAndNeverThreeAlikeInARow) {
    const float half = HALF_HEIGHT * 9 / 16;
    std::vector<int32_t> kinds;
    int runsOfTwo = 0;
    for (int i = 0; i < 300; ++i) {
        engine::Node* crate = controller->SpawnCrate();
        ASSERT_NE(crate, nullptr);
        const engine::Vector3 at = crate->transform().position();
        EXPECT_GE(at.x, -half + CrateController::EDGE_MARGIN);
        EXPECT_LE(at.x, half - CrateController::EDGE_MARGIN);
        EXPECT_FLOAT_EQ(at.y, TOP);
        kinds.push_back(crate->GetComponent<Crate>()->rewardType == RewardType::Gem ? 0 : 1);
        if (kinds.size() >= 3) {
            const size_t n = kinds.size();
            EXPECT_FALSE(kinds[n - 1] == kinds[n - 2] && kinds[n - 2] == kinds[n - 3]) << "crate " << i;
            runsOfTwo += kinds[n - 1] == kinds[n - 2];
        }
        TemplateHelper::Destroy(crate);
    }
    EXPECT_GT(runsOfTwo, 30) << "two alike in a row still happen";
}

TEST_F(Crates, AThirdIdenticalDrawTurnsIntoTheOtherTemplate) {
    struct Case {
        const char* name;
        size_t templates;
        std::vector<int32_t> draws, spawned;
    };
    const Case cases[] = {
        {"0 0 0", 2, {0, 0, 0}, {0, 0, 1}},
        {"1 1 1", 2, {1, 1, 1}, {1, 1, 0}},
        {"the turned crate counts toward the next run", 2, {0, 0, 0, 1, 1}, {0, 0, 1, 1, 0}},
        {"two alike, then the other", 2, {1, 1, 0, 0, 1}, {1, 1, 0, 0, 1}},
        {"one template: no other to turn to", 1, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->ListTrack.clear();
        controller->cratePrefabs.resize(c.templates);
        std::vector<int32_t> spawned;
        for (int32_t draw : c.draws) spawned.push_back(controller->TrackTemplate(draw));
        EXPECT_EQ(spawned, c.spawned);
        EXPECT_LE(controller->ListTrack.size(), CrateController::TRACK_LENGTH);
    }
}

TEST_F(Crates, WithOneTemplateEveryCrateIsThatOneAndWithNoneNoCrateFalls) {
    controller->cratePrefabs = {"Crate/B"};
    for (int i = 0; i < 5; ++i) {
        engine::Node* crate = controller->SpawnCrate();
        ASSERT_NE(crate, nullptr);
        EXPECT_EQ(crate->GetComponent<Crate>()->rewardType, RewardType::Gold);
    }
    controller->cratePrefabs.clear();
    EXPECT_EQ(controller->SpawnCrate(), nullptr);
    EXPECT_EQ(log.Count(engine::LogKind::Error, "no crate template"), 1);
}

// ---------------------------------------------------------------- falling and going

TEST_F(Crates, ACrateFallsOnPlayTimeAndGoesBackToItsPoolAfterThirtySeconds) {
    controller->cratePrefabs = {"Crate/A"};  // so the next crate reuses this one's object
    controller->time = 0;
    Step(1, 0);  // spawned on this frame, before its first step
    ASSERT_EQ(Falling().size(), 1u);
    Crate* crate = Falling().front();
    // In its 30 s it falls one and a half times the top edge's height.
    const float speed = TOP * Crate::FALL_SHARE / Crate::LIFE_SECONDS;
    Step(40);  // 10 s
    EXPECT_NEAR(crate->transform().position().y, TOP - 10 * speed, 1e-3);
    EXPECT_NEAR(crate->time, 20, 1e-4);

    engine::Time::SetTimeScale(0, "test");
    Step(41);
    EXPECT_NEAR(crate->transform().position().y, TOP - 10 * speed, 1e-3) << "paused, it hangs";
    engine::Time::SetTimeScale(1, "test");
    Step(1, 0);

    Step(80);  // 20 s: its time is up, it leaves on the next frame
    EXPECT_TRUE(crate->IsFalling());
    Step(1);
    EXPECT_FALSE(crate->IsFalling());
    EXPECT_TRUE(Falling().empty());

    // The pool hands the same object out as a new crate, at the top again with its full time.
    const uint32_t spawn = crate->spawn();
    engine::Node* next = controller->SpawnCrate();
    ASSERT_EQ(next, crate->node());
    EXPECT_NE(crate->spawn(), spawn);
    EXPECT_FLOAT_EQ(crate->time, Crate::LIFE_SECONDS);
    EXPECT_FLOAT_EQ(next->transform().position().y, TOP);
}
