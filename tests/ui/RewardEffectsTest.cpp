#include <gtest/gtest.h>

#include <vector>

#include "engine/LogSinks.h"
#include "engine/ManualClock.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "ui/ConfettiGroup.h"
#include "ui/EffectCoinGroup.h"

using namespace Drovik;

namespace {

constexpr double FRAME = 1.0 / 60;

struct RewardEffects : ::testing::Test {
    engine::World world{std::make_shared<engine::ManualClock>()};

    void SetUp() override {
        world.logSinks().SetStderr(false);
        world.templates().Register("Coin", [](engine::Node&) {});
    }
    void Step(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += FRAME) world.Step(FRAME);
    }
};

}  // namespace

// The coins spread, fly to the end one after another, hide there and hand over the amount; a
// second burst reuses them from the start point.
TEST_F(RewardEffects, ACoinBurstFliesItsCoinsToTheEndAndASecondOneReusesThem) {
    auto* group = world.CreateNode("Coins")->AddComponent<EffectCoinGroup>();
    group->coinPrefab = "Coin";
    std::vector<int32_t> added;
    group->actionAddGold = [&](int32_t amount) { added.push_back(amount); };
    const engine::Vector3 from{0, 0, 0}, to{3, 4, 0};
    group->ShowEffect(25, 4, from, to);
    ASSERT_EQ(group->coins().size(), 4u);
    for (const auto& coin : group->coins()) EXPECT_TRUE(coin->activeSelf());
    Step(group->timeFly * EffectCoinGroup::SPREAD_SHARE + FRAME);
    for (const auto& coin : group->coins()) {
        const engine::Vector3 at = coin->transform().position();
        EXPECT_LE(at.x * at.x + at.y * at.y, group->spawnRadius * group->spawnRadius + 1e-3f) << "spread about the start";
    }
    EXPECT_TRUE(added.empty());
    Step(group->timeFly + 5 * EffectCoinGroup::COIN_GAP + 0.1);
    EXPECT_EQ(added, std::vector<int32_t>{25});
    for (const auto& coin : group->coins()) {
        EXPECT_FALSE(coin->activeSelf()) << "hidden on arrival";
        EXPECT_NEAR(coin->transform().position().x, to.x, 1e-3);
    }

    group->ShowEffect(0, 2, from, to);
    EXPECT_EQ(group->coins().size(), 4u) << "the same coins";
    EXPECT_TRUE(group->coins()[0]->activeSelf());
    EXPECT_FALSE(group->coins()[3]->activeSelf()) << "only as many as asked";
    EXPECT_NEAR(group->coins()[0]->transform().position().x, from.x, 1e-3);
}

// The emitters play half a second apart; an area too small to keep them apart still places
// and plays every one. A stop ends the burst and every emitter.
TEST_F(RewardEffects, TheConfettiPlayOneAfterAnotherEvenInATooSmallArea) {
    engine::Node* root = world.CreateNode("Confetti");
    auto* group = root->AddComponent<ConfettiGroup>();
    group->areaX = {1, 1};
    group->areaY = {2, 2};
    std::vector<engine::ParticleSystem*> emitters;
    for (int i = 0; i < 3; ++i) emitters.push_back(root->AddChild("Emitter")->AddComponent<engine::ParticleSystem>());
    root->AddChild("NoEmitter");
    for (auto* emitter : emitters) {
        emitter->loop = true;  // so a play is still on when the last one starts
        emitter->Stop();
    }
    group->ShowConfetti();
    world.Step(FRAME);
    EXPECT_TRUE(emitters[0]->isPlaying());
    EXPECT_FALSE(emitters[1]->isPlaying());
    Step(ConfettiGroup::STEP_SECONDS * 2 + FRAME);
    for (auto* emitter : emitters) {
        EXPECT_TRUE(emitter->isPlaying());
        EXPECT_EQ(emitter->node()->transform().localPosition().x, 1);
        EXPECT_EQ(emitter->node()->transform().localPosition().z, ConfettiGroup::DEPTH);
    }
    group->StopConfetti();
    for (auto* emitter : emitters) EXPECT_FALSE(emitter->isPlaying());
}
