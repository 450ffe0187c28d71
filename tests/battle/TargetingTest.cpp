#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/AutoTargetController.h"
#include "battle/AutoTargetsController.h"
#include "battle/IFighter.h"
#include "battle/IGetTargetAuto.h"
#include "battle/IGetTargetsAuto.h"
#include "battle/Target.h"
#include "core/Tags.h"
#include "support/BattleScene.h"

using Drovik::Tags;

namespace {

// A fighter with the battle's side rule: the enemy side attacks the player's, the player's
// side (main ship and merge ships) attacks enemies.
struct SideFighter : engine::Component, IFighter {
    engine::Vector3 FighterPos() override { return transform().position(); }
    // Goes by tags and ignores typeShip, so a test can change either one and see which of them
    // excluded an entity.
    bool CheckCanAttack(EntityController* entity) override {
        const std::string& own = node()->tag();
        const engine::Node* other = entity->node();
        // A MergeShip tag is not accepted here, so merge ships attack without being targets.
        // EnemyCantBeAttack is the same on the other side: it attacks, but the rule below does not
        // accept it as a target.
        if (own == Tags::Enemy || own == Tags::EnemyCantBeAttack) return other->CompareTag(Tags::Player);
        if (own == Tags::Player || own == Tags::MergeShip) return other->CompareTag(Tags::Enemy);
        return false;
    }
};

// Records one entry per delivery, so the size of received tells how many frames delivered a
// target.
struct SingleTaker : engine::Component, IGetTargetAuto {
    float minRange = 0, maxRange = 100;
    std::vector<EntityController*> received;
    float MinTargetRange() override { return minRange; }
    float MaxTargetRange() override { return maxRange; }
    void GetTarget(EntityController* entity) override { received.push_back(entity); }
};

// Stores each delivered list as a copy of its own, so a later delivery cannot alter an earlier
// record. A count of -1 asks for all candidates.
struct MultiTaker : engine::Component, IGetTargetsAuto {
    int32_t count = 2;
    float minRange = 0, maxRange = 100;
    std::vector<std::vector<EntityController*>> received;
    int32_t numTarget() override { return count; }
    float MinTargetRange() override { return minRange; }
    float MaxTargetRange() override { return maxRange; }
    void GetTarget(const std::vector<EntityController*>& entities) override { received.push_back(entities); }
};

class Targeting : public ::testing::Test {
protected:
    // The fighter has no EntityController, so it is not itself among the entities searched.
    Targeting() {
        engine::Node* node = scene.world.CreateNode("MainShip");
        node->SetTag(Tags::Player);
        fighter = node->AddComponent<SideFighter>();
    }
    // The type stays Enemy whatever tag is passed, so a different tag changes the side and nothing
    // else.
    EntityController* Enemy(float distance, const std::string& tag = Tags::Enemy) {
        std::string name = "E";  // appended, not "E" + ...: GCC 12 warns falsely on that form
        name += std::to_string(distance);
        return scene.AddEntity(name, TypeShip::Enemy, tag, {distance, 0, 0});
    }

    BattleScene scene;
    SideFighter* fighter = nullptr;
};

// No result and an empty list both come out empty here; a test that must tell them apart checks
// has_value itself.
std::vector<float> Distances(const std::optional<std::vector<EntityController*>>& found) {
    std::vector<float> out;
    if (found)
        for (EntityController* e : *found) out.push_back(e->transform().position().x);
    return out;
}

}  // namespace

TEST_F(Targeting, TheSingleSearchTakesTheNearestEntityOfTheOtherSide) {
    SingleTaker taker;
    Enemy(9);
    EntityController* near = Enemy(4);
    Enemy(2, Tags::Player);     // nearer, but on the fighter's own side
    Enemy(1, Tags::MergeShip);  // not attackable by tag either
    EntityController* invincible = Enemy(3);
    invincible->isInvincible = true;
    // Its Enemy tag passes the fighter's side rule, so at 3.5, nearer than the expected 4, it can
    // be left out only because of its type.
    EntityController* board = Enemy(3.5f);
    board->typeShip = TypeShip::MergeShip;
    scene.Step();
    EXPECT_EQ(EntityController::getTarget(fighter, &taker), near);
}

// First and Twin are both 5 away on opposite sides, and an equal distance does not displace the
// one already found. The limits 5 and 7 are each met exactly, while 4.9 falls outside. A minimum
// of 7.5 above the maximum of 7 leaves no range, and the search gives null.
TEST_F(Targeting, TiesGoToTheEarlierRegisteredAndRangesAreInclusive) {
    SingleTaker taker;
    taker.minRange = 5;
    taker.maxRange = 7;
    Enemy(4.9f);
    EntityController* first = Enemy(5);
    scene.AddEntity("Twin", TypeShip::Enemy, Tags::Enemy, {-5, 0, 0});
    EntityController* outer = Enemy(7);
    scene.Step();
    EXPECT_EQ(EntityController::getTarget(fighter, &taker), first);
    taker.minRange = 6;
    EXPECT_EQ(EntityController::getTarget(fighter, &taker), outer);
    taker.minRange = 7.5f;
    EXPECT_EQ(EntityController::getTarget(fighter, &taker), nullptr);
}

TEST_F(Targeting, DeadAndDestroyingEntitiesAreNoLongerFound) {
    SingleTaker taker;
    EntityController* dead = Enemy(1);
    EntityController* destroying = Enemy(2);
    EntityController* alive = Enemy(3);
    scene.Step();
    dead->hpController->TakeDamage(1000);
    // No step follows, so the node is still waiting for its removal; the search must skip it from
    // the moment Destroy is called.
    scene.world.Destroy(destroying->node());
    EXPECT_EQ(EntityController::getTarget(fighter, &taker), alive);
    MultiTaker many;
    many.count = -1;
    EXPECT_EQ(Distances(EntityController::getTargets(fighter, &many)), (std::vector<float>{3}));
}

// Distances are listed in the order the entities are added, and expected holds those of the result
// in its own order, which need not be sorted.
struct MultiCase {
    const char* name;
    int32_t numTarget;
    std::vector<float> distances;
    std::vector<float> expected;
};

class TargetingMany : public Targeting, public ::testing::WithParamInterface<MultiCase> {};

TEST_P(TargetingMany, KeepsFillsAndOrdersAsTheListDoes) {
    const MultiCase& c = GetParam();
    for (float d : c.distances) Enemy(d);
    scene.Step();
    MultiTaker taker;
    taker.count = c.numTarget;
    auto found = EntityController::getTargets(fighter, &taker);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(Distances(found), c.expected);
    // The per-frame form answers the same into a list that held an earlier answer, and again
    // after another search has used the shared scratch list.
    std::vector<EntityController*> reused = *found;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(EntityController::getTargets(fighter, &taker, reused));
        EXPECT_EQ(Distances(reused), c.expected) << "round " << round;
    }
}

// The list first fills in registration order. After that, a nearer candidate removes the last kept
// entry that is farther than itself and is appended. With three places, 5, 2, 7 are kept; 1
// removes 7, giving 5, 2, 1; 3 then passes over 1 and 2 and removes 5, giving 2, 1, 3. So the
// result is not simply the nearest ones: 9, 6, 5 with two places keeps 9, because 6 comes later in
// the list. Too few candidates are repeated from the start until the count is reached, except for
// -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TargetingMany,
    ::testing::Values(MultiCase{"LastFartherKeptMakesRoom", 2, {9, 6, 5}, {9, 5}},
                      MultiCase{"ReplacementsAppendAtTheEnd", 3, {5, 2, 7, 1, 3}, {2, 1, 3}},
                      MultiCase{"TooFewRepeatFromTheStart", 4, {8, 3}, {8, 3, 8, 3}},
                      MultiCase{"OddFillUp", 5, {8, 3}, {8, 3, 8, 3, 8}},
                      MultiCase{"ATargetAtZeroIsNeverReplaced", 2, {0, 4, 1}, {0, 1}},
                      MultiCase{"MinusOneTakesEveryCandidateUnfilled", -1, {6, 2, 9}, {6, 2, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Targeting, EveryCandidateIncludesInvincibleEntitiesButOneTargetSkipsThem) {
    EntityController* invincible = Enemy(1);
    invincible->isInvincible = true;
    Enemy(2);
    scene.Step();
    MultiTaker taker;
    taker.count = -1;
    EXPECT_EQ(Distances(EntityController::getTargets(fighter, &taker)), (std::vector<float>{1, 2}));
    // A count of one behaves like the single search and skips the invincible entity at 1, which -1
    // includes.
    taker.count = 1;
    EXPECT_EQ(Distances(EntityController::getTargets(fighter, &taker)), (std::vector<float>{2}));
    taker.count = 0;
    EXPECT_FALSE(EntityController::getTargets(fighter, &taker).has_value());
}

TEST_F(Targeting, NoCandidateGivesNoneOrForOneTargetAnEmptyList) {
    Enemy(50);
    scene.Step();
    MultiTaker taker;
    taker.maxRange = 10;
    taker.count = 3;
    EXPECT_FALSE(EntityController::getTargets(fighter, &taker).has_value());
    // One null entry stands for an old answer, so the test can see that a failed search clears the
    // list.
    std::vector<EntityController*> stale{nullptr};
    EXPECT_FALSE(EntityController::getTargets(fighter, &taker, stale));
    EXPECT_TRUE(stale.empty()) << "the list is emptied even when nothing is found";
    // With a count of one the optional holds a value even when nothing was found, so callers must
    // also check for an empty list.
    taker.count = 1;
    auto one = EntityController::getTargets(fighter, &taker);
    ASSERT_TRUE(one.has_value());
    EXPECT_TRUE(one->empty());
}

TEST_F(Targeting, TheFindersFeedTheirTakersEveryFrameAndStopWhenSwitchedOff) {
    EntityController* enemy = Enemy(3);
    engine::Node* ship = fighter->node();
    // Supplies the attack switch the finders obey. It also makes the ship an entity, but its
    // Player tag keeps it from being its own target.
    auto* entity = ship->AddComponent<EntityController>();
    auto* single = ship->AddComponent<SingleTaker>();
    // This taker sits on a child while its finder goes on the ship, so the finder has to look
    // below its own node.
    auto* many = ship->AddChild("Guns")->AddComponent<MultiTaker>();
    ship->AddComponent<AutoTargetController>();
    ship->AddComponent<AutoTargetsController>();
    scene.Step();
    scene.Step();
    EXPECT_EQ(single->received, (std::vector<EntityController*>{enemy, enemy}));
    ASSERT_EQ(many->received.size(), 2u);
    EXPECT_EQ(many->received[1], (std::vector<EntityController*>{enemy, enemy})) << "filled up to two";

    EXPECT_TRUE(entity->IsCanAttack());
    entity->SetIsCanAttack(false);
    EXPECT_FALSE(entity->IsCanAttack());
    // A frame with attacking off adds no delivery, so both records stay at two.
    scene.Step();
    EXPECT_EQ(single->received.size(), 2u);
    EXPECT_EQ(many->received.size(), 2u);

    entity->SetIsCanAttack(true);
    // The enemy at 3 is now beyond this taker's range of 1, and a count of one turns that into an
    // empty list. The single taker keeps its own range of 100 and gets a third delivery.
    many->count = 1;
    many->maxRange = 1;  // an empty list is not delivered
    scene.Step();
    EXPECT_EQ(single->received.size(), 3u);
    EXPECT_EQ(many->received.size(), 2u);
}

TEST(TargetResults, LeaveOutEntitiesThatAreGone) {
    BattleScene scene;
    EntityController* a = scene.AddEntity("A", TypeShip::Enemy, Tags::Enemy, {0, 0, 0});
    EntityController* b = scene.AddEntity("B", TypeShip::Enemy, Tags::Enemy, {0, 0, 0});
    std::vector<Target> targets{Target(1, a), Target(2, b), Target(3, a)};
    // Both entries for A must go although the node still awaits removal, since no step follows.
    scene.world.Destroy(a->node());
    EXPECT_EQ(Target::GetEntities(targets), (std::vector<EntityController*>{b}));
}
