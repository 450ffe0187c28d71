// The time scale a store or a table can set: within what a frame can run, never a standstill
// for a value that is not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

struct FixedCount : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

}  // namespace

TEST(TimeScale, AScaleOutOfRangeBecomesTheNearestOneAndAFrameRunsBoundedFixedSteps) {
    struct Case {
        float set;
        float scale;
    };
    const float inf = std::numeric_limits<float>::infinity();
    for (Case c : {Case{1e10f, 10}, Case{inf, 10}, Case{std::nanf(""), 1}, Case{-1, 0}, Case{-inf, 0},
                   Case{1.5f, 1.5f}, Case{0, 0}}) {
        World world;
        auto* counter = world.CreateNode("Counter")->AddComponent<FixedCount>();
        world.Step(0.02);  // starts the counter
        counter->steps = 0;
        Time::SetTimeScale(c.set, "test");
        EXPECT_EQ(Time::timeScale(), c.scale) << c.set;
        // The longest frame the clock counts, at that scale.
        world.Step(1.0);
        const double expected = std::floor(Time::MAX_DELTA_TIME * c.scale / Time::FIXED_DELTA_TIME + 1e-4);
        EXPECT_NEAR(counter->steps, expected, 1) << c.set;
        EXPECT_LE(counter->steps, 200) << c.set;
    }
}
