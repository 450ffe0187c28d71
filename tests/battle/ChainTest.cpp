/*
 * Drives a chain that draws itself along cubic Bezier curves on a line renderer. Every test builds
 * a fresh scene and takes one step before asking for anything, then moves time on by hand, so the
 * waits are exact. Expanding and retreating are requested by writing the chain's state; a routine
 * then changes the line one point per wait, with isExpand or isRetreat set while it runs, and puts
 * the state back to None at its end. Spinning is not requested that way: the test calls it after
 * each step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/Chain.h"
#include "engine/Time.h"
#include "engine/World.h"

using engine::Node;
using engine::Vector3;

namespace {

// Compares axis by axis within 1e-4, since curve points and rotated offsets are float results and
// need not match bit for bit.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Seven control points: two curves sharing the fourth point.
const std::vector<Vector3> POINTS = {{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}, {3, -3, 0}, {6, -3, 0}, {6, 0, 0}};

// Members are initialised in the order they are declared, so the world must stay first, the node
// before its components, and the line renderer before the chain that draws on it.
struct ChainScene {
    engine::World world;
    Node* node = world.CreateNode("Chain");
    engine::LineRenderer* line = node->AddComponent<engine::LineRenderer>();
    Chain* chain = node->AddComponent<Chain>();

    explicit ChainScene(const std::vector<Vector3>& points = POINTS) {
        for (Vector3 p : points) {
            Node* point = world.CreateNode("Point");
            point->transform().SetPosition(p);
            chain->controlPoints.emplace_back(point);
        }
    }
    void Steps(int count, double seconds) {
        for (int i = 0; i < count; ++i) world.Step(seconds);
    }
};

}  // namespace

TEST(Chain, ExpandLaysOnePointEveryHalfRealSecondAndThenRests) {
    ChainScene scene;
    scene.chain->layerOrder = 4;
    scene.world.Step(0.5);
    // Neighbouring curves share an end point, so n curves take 3n + 1 control points: (7 - 1) / 3
    // = 2.
    EXPECT_EQ(scene.chain->curveCount, 2);
    EXPECT_EQ(scene.line->sortingLayerID, 4);

    // Slowed game time does not slow it: the waits are real time.
    engine::Time::SetTimeScale(0.1f);
    scene.chain->state = ChainState::Expand;
    scene.world.Step(0.25);
    EXPECT_TRUE(scene.chain->isExpand);
    EXPECT_EQ(scene.line->positionCount(), 0);
    scene.world.Step(0.25);
    EXPECT_EQ(scene.line->positionCount(), 0) << "a quarter second into the first wait";
    scene.world.Step(0.5);
    ASSERT_EQ(scene.line->positionCount(), 1);
    // The start of a curve is not laid: the first point already lies at t = 1/50.
    ExpectNear(scene.line->GetPosition(0),
               Chain::CalculateCubicBezierPoint(1.0f / 50, POINTS[0], POINTS[1], POINTS[2], POINTS[3]));

    scene.Steps(99, 0.5);
    ASSERT_EQ(scene.line->positionCount(), 100);
    // With 50 points to a curve, index 49 is t = 1 of the first curve and index 99 is t = 1 of the
    // second.
    ExpectNear(scene.line->GetPosition(49), POINTS[3]);
    ExpectNear(scene.line->GetPosition(99), POINTS[6]);
    EXPECT_FALSE(scene.chain->isExpand);
    EXPECT_EQ(scene.chain->state, ChainState::None);
    scene.Steps(4, 0.5);
    EXPECT_EQ(scene.line->positionCount(), 100) << "a finished expand is not started again";

    // Drawn at once, the same points.
    std::vector<Vector3> expanded = scene.line->positions();
    scene.line->SetPositionCount(0);
    scene.chain->DrawCurve();
    ASSERT_EQ(scene.line->positionCount(), 100);
    for (int i = 0; i < 100; ++i) ExpectNear(scene.line->GetPosition(i), expanded[static_cast<size_t>(i)]);
}

TEST(Chain, RetreatTakesBackOneCurveAndStopsAtAnEmptyLine) {
    struct Case {
        int pointsBefore;
        int pointsAfter;
    };
    // A retreat takes back at most one curve's 50 points: 100 goes down to 50, while 3 runs out
    // first and stops at 0.
    for (Case c : {Case{100, 50}, Case{3, 0}}) {
        ChainScene scene;
        scene.world.Step(0.5);
        scene.line->SetPositionCount(c.pointsBefore);
        scene.chain->state = ChainState::Retreat;
        scene.world.Step(0.5);
        EXPECT_TRUE(scene.chain->isRetreat);
        scene.Steps(2, 0.5);
        // The step before only started the routine, so these two remove two points: 98 are left of
        // 100, and 1 of 3.
        EXPECT_EQ(scene.line->positionCount(), std::max(0, c.pointsBefore - 2));
        // At most 48 removals are still due, so the spare steps show that the routine stops by
        // itself.
        scene.Steps(60, 0.5);
        EXPECT_EQ(scene.line->positionCount(), c.pointsAfter) << c.pointsBefore << " points before";
        EXPECT_FALSE(scene.chain->isRetreat);
        EXPECT_EQ(scene.chain->state, ChainState::None);
    }
}

TEST(Chain, DisablingStopsTheRoutineAndLetsTheRequestRunAgain) {
    ChainScene scene;
    scene.world.Step(0.5);
    scene.chain->state = ChainState::Expand;
    scene.Steps(3, 0.5);
    ASSERT_EQ(scene.line->positionCount(), 2);

    scene.chain->SetEnabled(false);
    EXPECT_FALSE(scene.chain->isExpand);
    scene.Steps(4, 0.5);
    EXPECT_EQ(scene.line->positionCount(), 2) << "the stopped routine lays nothing more";

    // The request still stands: enabled again, the chain lays the line out afresh.
    scene.chain->SetEnabled(true);
    // The first step starts the routine and the second lays a point. The count is 1, not 3,
    // because the two old points are cleared.
    scene.Steps(2, 0.5);
    EXPECT_TRUE(scene.chain->isExpand);
    EXPECT_EQ(scene.line->positionCount(), 1);
}

TEST(Chain, SpinSwingsTheInnerPointsToFullOffsetInAFewTenthsOfGameTime) {
    ChainScene scene;
    Chain& chain = *scene.chain;
    Node* inner1 = chain.controlPoints[1].get();
    Node* inner2 = chain.controlPoints[2].get();
    chain.controlPoint1 = inner1;
    chain.controlPoint2 = inner2;
    chain.controlPoint1Offset = 1.5f;
    chain.controlPoint2Offset = 3;
    scene.world.Step(1.0 / 16);
    // The resting places must be noted before anything moves the points: the offsets and the way
    // home are measured from them.
    ExpectNear(chain.controlPoint1Pos, POINTS[1]);

    // 10 a second of game time: a sixteenth of a second adds 0.625.
    for (int i = 0; i < 4; ++i) {
        scene.world.Step(1.0 / 16);
        chain.Spining();
    }
    EXPECT_FLOAT_EQ(chain.spinSpeed, 2.5f);
    // The offset grows with the speed: at 2.5 out of 3 the first point has moved 1.5 × 2.5 / 3 =
    // 1.25 along negative x.
    ExpectNear(inner1->transform().localPosition(), POINTS[1] + Vector3{-1.5f * 2.5f / 3, 0, 0});
    scene.world.Step(1.0 / 16);
    chain.Spining();
    EXPECT_FLOAT_EQ(chain.spinSpeed, 3) << "full speed after 0.3125 s, and no faster";
    ExpectNear(inner1->transform().localPosition(), POINTS[1] + Vector3{-1.5f, 0, 0});
    ExpectNear(inner2->transform().localPosition(), POINTS[2] + Vector3{-3, 0, 0});
    // Each step turns about the forward axis by speed × delta × 10 degrees, at most 20.
    const float turned = scene.node->transform().eulerAngles().z;
    // The speed is raised before the turn, so the first term is 0.625 and not 0, and the fifth is
    // the capped 3. The sum 9.25 × 10 / 16 gives about 5.78 degrees.
    EXPECT_NEAR(turned, 10 * (0.625f + 1.25f + 1.875f + 2.5f + 3) / 16, 1e-2f);
    EXPECT_NEAR(scene.node->transform().eulerAngles().x, 0, 1e-3f);

    // Winding down brings both points home once the speed is gone.
    for (int i = 0; i < 5; ++i) {
        scene.world.Step(1.0 / 16);
        chain.StopSpining();
    }
    EXPECT_FLOAT_EQ(chain.spinSpeed, 0);
    ExpectNear(inner1->transform().localPosition(), POINTS[1]);
    ExpectNear(inner2->transform().localPosition(), POINTS[2]);
}
