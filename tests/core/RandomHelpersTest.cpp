/*
 * Checks the random helpers in three ways: exact sequences for fixed seeds, the rules for picking
 * by weight, and the ranges that results must stay in. RandomPro carries its own generator and
 * depends on its seed alone, while RandomHelper, RandomUtils and MathHelper also draw from shared
 * generators, so tests that use those create a world first. The deterministic MathHelper functions
 * for rounding, circle points and clamping are tested here too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/MathHelper.h"
#include "core/OrderedMap.h"
#include "core/RandomHelper.h"
#include "core/RandomPro.h"
#include "core/RandomUtils.h"
#include "engine/BoxCollider2D.h"
#include "engine/World.h"

using namespace Drovik;

namespace {

// Salvage layouts, market offers and seeded summons are saved or shared by seed alone: these
// exact sequences are part of the game's data. A change here changes every seeded result.
TEST(SeededRandom, GoldenSequences) {
    engine::World world;
    {
        // Each block starts a new generator, so its expected values begin at the first draw after
        // seeding. An extra draw inside a block would shift all the values after it.
        RandomPro r(12345);
        std::vector<int32_t> dice;
        for (int i = 0; i < 10; ++i) dice.push_back(r.RangeFromTo(1, 6));
        EXPECT_EQ(dice, (std::vector<int32_t>{3, 3, 2, 3, 5, 6, 3, 2, 6, 4}));
    }
    {
        RandomPro r(12345);
        const float expected[] = {4.25017738f, 2.31277966f, 7.71982574f, 3.46122837f};
        for (float e : expected) EXPECT_FLOAT_EQ(r.Range(0.0f, 10.0f), e);
    }
    {
        RandomPro r(7);
        engine::Vector3 v = r.InsideUnitSphere();
        EXPECT_FLOAT_EQ(v.x, -0.350675762f);
        EXPECT_FLOAT_EQ(v.y, -0.792375028f);
        EXPECT_FLOAT_EQ(v.z, 0.234026551f);
    }
    {
        RandomPro r(99);
        std::vector<int32_t> picks;
        // WeightRandom answers an index into the weights, not a weight, so results run from 0 to
        // 3.
        for (int i = 0; i < 10; ++i) picks.push_back(r.WeightRandom({1, 2, 3, 4}));
        EXPECT_EQ(picks, (std::vector<int32_t>{1, 2, 2, 1, 0, 2, 1, 3, 3, 3}));
    }
    {
        RandomPro r(5);
        std::vector<bool> coins;
        for (int i = 0; i < 10; ++i) coins.push_back(r.BinaryChoice());
        EXPECT_EQ(coins, (std::vector<bool>{0, 0, 0, 1, 1, 1, 0, 0, 1, 0}));
    }
    {
        RandomPro r(31);
        std::vector<int32_t> evens;
        const std::vector<int32_t> list{1, 2, 3, 4, 5, 6, 7, 8, 9};
        for (int i = 0; i < 6; ++i) evens.push_back(r.SampleWhere(list, [](int32_t x) { return x % 2 == 0; }));
        EXPECT_EQ(evens, (std::vector<int32_t>{4, 8, 6, 6, 2, 6}));
    }
    EXPECT_EQ(RandomHelper::RangeWithSeed(3, 0, 100), 68);
    EXPECT_EQ(RandomUtils::SampleWithSeed(std::vector<int32_t>{10, 20, 30, 40, 50}, 3), 40);
}

TEST(SeededRandom, ShufflesRepeatPerSeedAndTheSharedGeneratorContinues) {
    engine::World world;
    const std::vector<int32_t> start{0, 1, 2, 3, 4, 5, 6, 7};
    const std::vector<int32_t> seeded{1, 4, 5, 7, 0, 2, 6, 3};

    std::vector<int32_t> a = start;
    RandomPro(2024).Shuffle(a);
    EXPECT_EQ(a, seeded);

    std::vector<int32_t> b = start;
    RandomUtils::ShuffleWithSeed(b, 2024);
    EXPECT_EQ(b, seeded);  // one algorithm for both
    // An unseeded shuffle continues the last seed's sequence; the shared-generator draws of
    // Sample and WeightRandom do not touch it.
    RandomUtils::Sample(b);
    RandomUtils::WeightRandom({1, 1});
    // The expected order depends on two things: b already holds the seeded order, and the
    // generator stands where the seeded shuffle left it.
    RandomUtils::Shuffle(b);
    EXPECT_EQ(b, (std::vector<int32_t>{2, 1, 7, 5, 3, 0, 6, 4}));

    // The same seed in another world gives the same order.
    engine::World other;
    std::vector<int32_t> c = start;
    RandomUtils::ShuffleWithSeed(c, 2024);
    EXPECT_EQ(c, seeded);
}

TEST(SeededRandom, RangesHonourTheirEnds) {
    engine::World world;
    RandomPro r(1);
    std::set<int32_t> inclusive, exclusive;
    // The seed is fixed, so these draws repeat on each run and comparing complete sets cannot fail
    // by chance.
    for (int i = 0; i < 300; ++i) {
        inclusive.insert(r.RangeFromTo(1, 3));
        exclusive.insert(r.Range(1, 3));
    }
    EXPECT_EQ(inclusive, (std::set<int32_t>{1, 2, 3}));
    EXPECT_EQ(exclusive, (std::set<int32_t>{1, 2}));
}

TEST(WeightedChoice, WalkAndFallback) {
    // The walk adds up the weights and stops at the first total above the draw. For {2, -1, 5} the
    // totals are 2, 1 and 6, so a draw of 1.5 stops at index 0 and 2.5 at index 2. If no total
    // exceeds the draw, the answer is 0.
    struct Case {
        std::vector<float> weights;
        float draw;
        int32_t expected;
    } cases[] = {
        {{1, 2, 3}, 0.0f, 0},
        {{1, 2, 3}, 1.0f, 1},  // the running total must exceed the draw
        {{1, 2, 3}, 5.99f, 2},
        {{1, 2, 3}, 6.0f, 0},  // a draw equal to the sum falls back to 0
        {{0, 1, 0}, 0.0f, 1},
        {{0, 2}, 2.0f, 0},     // the fallback may name a weight-0 entry
        {{}, 0.0f, 0},
        {{2, -1, 5}, 1.5f, 0},
        {{2, -1, 5}, 2.5f, 2},  // a negative weight lowers the running total
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        // The lambda ignores the number it is handed and returns the case's draw, so the walk is
        // tested without a generator.
        EXPECT_EQ(RandomPro::WeightRandomBy(c.weights, [&](float) { return c.draw; }), c.expected);
    }
}

TEST(WeightedChoice, DrawsFollowTheWeights) {
    engine::World world;
    RandomPro seeded(8);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(seeded.WeightRandom({0, 1, 0}), 1);
        ASSERT_EQ(RandomUtils::WeightRandom({0, 1, 0}), 1);
    }
    // The answer 0 is not a valid index here, so a caller must check for an empty list before
    // using it.
    EXPECT_EQ(seeded.WeightRandom({}), 0);
    EXPECT_EQ(RandomUtils::WeightRandom({}), 0);

    int counts[2] = {0, 0};
    for (int i = 0; i < 4000; ++i) ++counts[seeded.WeightRandom({1, 3})];
    // Weight 3 of a total of 4 gives 0.75. The standard deviation over 4000 draws is about 0.007,
    // well inside the tolerance.
    EXPECT_NEAR(counts[1] / 4000.0, 0.75, 0.03);

    OrderedMap<std::string, float> drops{{"gold", 0}, {"gem", 5}, {"key", 0}};
    // The map form answers the chosen key with its weight, and an empty map answers an empty key
    // with weight 0.
    EXPECT_EQ(seeded.WeightRandom(drops), (std::pair<std::string, float>{"gem", 5}));
    EXPECT_EQ(seeded.WeightRandom(OrderedMap<std::string, float>{}), (std::pair<std::string, float>{}));
}

TEST(SeededRandom, EmptyOrUnmatchedListsAnswerTheDefault) {
    engine::World world;
    RandomPro r(4);
    const std::vector<int32_t> odd{1, 3, 5};
    // No match answers the type's default value, so for numbers it looks the same as a listed 0
    // being picked.
    EXPECT_EQ(r.SampleWhere(odd, [](int32_t x) { return x % 2 == 0; }), 0);
    EXPECT_EQ(r.SampleWhere(std::vector<int32_t>{}, [](int32_t) { return true; }), 0);
    EXPECT_EQ(r.Sample(std::vector<std::string>{}), "");
    EXPECT_EQ(RandomUtils::Sample(std::vector<int32_t>{}), 0);
}

// Positive halves go up, so 2.5 gives 3, but the negative halves here go to the even neighbour:
// -2.5 gives -2 and -3.5 gives -4. A value beyond the int range is held at the largest int. The
// GreaterZero form never answers less than 1.
TEST(MathHelper, RoundCeilToInt) {
    const std::pair<float, int32_t> cases[] = {{2.5f, 3},  {3.5f, 4},   {-2.5f, -2}, {-3.5f, -4}, {2.4f, 2},
                                               {2.6f, 3},  {-2.6f, -3}, {0.5f, 1},   {-0.5f, 0},  {0.2f, 0},
                                               {-1.2f, -1}, {7.0f, 7},  {1e12f, INT32_MAX}};
    for (auto [f, expected] : cases) EXPECT_EQ(MathHelper::RoundCeilToInt(f), expected) << f;
    EXPECT_EQ(MathHelper::RoundCeilToIntGreaterZero(0.2f), 1);
    EXPECT_EQ(MathHelper::RoundCeilToIntGreaterZero(-0.4f), 1);
    EXPECT_EQ(MathHelper::RoundCeilToIntGreaterZero(2.5f), 3);
}

TEST(MathHelper, PointsOnACircle) {
    engine::Vector3 top = MathHelper::GetPosInCircle(2, 0);
    EXPECT_FLOAT_EQ(top.x, 0);
    EXPECT_FLOAT_EQ(top.y, 2);
    engine::Vector3 right = MathHelper::GetPosInCircle(2, 90);  // clockwise from straight up
    EXPECT_NEAR(right.x, 2, 1e-6);
    EXPECT_NEAR(right.y, 0, 1e-6);
    std::vector<engine::Vector3> ring;
    // Ten steps of 36 degrees close the circle, so neighbours must be equally far apart, and the %
    // 10 below compares the last point with the first.
    for (int k = 0; k < 10; ++k) ring.push_back(MathHelper::GetPosInCircle(2, 36.0f * k));
    const float side = engine::Vector3::Distance(ring[0], ring[1]);
    for (int k = 0; k < 10; ++k) {
        EXPECT_NEAR(ring[k].magnitude(), 2, 1e-5);
        EXPECT_NEAR(engine::Vector3::Distance(ring[k], ring[(k + 1) % 10]), side, 1e-5);
    }
    EXPECT_FLOAT_EQ(MathHelper::Remap(0, 10, 100, 200, 2.5f), 125);
    EXPECT_EQ(MathHelper::ClampInt(-3, 0, 5), 0);
    EXPECT_EQ(MathHelper::ClampInt(9, 0, 5), 5);
}

TEST(MathHelper, RatioAndUnusedIndexes) {
    engine::World world;
    MathHelper::SetRandomSeed(11);
    std::set<int32_t> fallback;
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(MathHelper::GetRandomIndexByRatioList(std::vector<int32_t>{0, 5, 0}, 3), 1);
        ASSERT_EQ(MathHelper::GetRandomIndexByRatioList(std::vector<float>{0, 0, 0.5f}, 3), 2);
        // With no positive weight the choice is uniform below the second argument, not below the
        // list's size: three zero weights and a length of 4 can answer 3.
        fallback.insert(MathHelper::GetRandomIndexByRatioList(std::vector<int32_t>{0, 0, 0}, 4));
        fallback.insert(MathHelper::GetRandomIndexByRatioList(std::vector<float>{}, 4));
    }
    EXPECT_EQ(fallback, (std::set<int32_t>{0, 1, 2, 3}));  // uniform below itemLength

    std::set<int32_t> free;
    // The list names the indexes already taken, so 1, 3 and 5 remain below 6. With none left the
    // answer is -1.
    for (int i = 0; i < 200; ++i) free.insert(MathHelper::GetRandomIndexByList({0, 2, 4}, 6));
    EXPECT_EQ(free, (std::set<int32_t>{1, 3, 5}));
    EXPECT_EQ(MathHelper::GetRandomIndexByList({0, 1}, 2), -1);
}

TEST(MathHelper, SharedSeedRepeatsTheSharedSequence) {
    engine::World world;
    // Both the float and the int overload are drawn after the seed is set, so the comparison
    // covers the two together.
    auto draw = [] {
        MathHelper::SetRandomSeed(77);
        std::vector<float> v;
        for (int i = 0; i < 5; ++i) v.push_back(RandomHelper::Range(0.0f, 1.0f));
        v.push_back(static_cast<float>(RandomHelper::Range(0, 1000)));
        return v;
    };
    EXPECT_EQ(draw(), draw());
}

TEST(RandomHelper, PointsStayInsideTheirBoxes) {
    engine::World world;
    engine::Node* n = world.CreateNode("Crate");
    n->transform().SetPosition({10, 0, 0});
    auto* box = n->AddComponent<engine::BoxCollider2D>();
    box->SetSize({2, 4});
    box->SetOffset({1, 0});
    const engine::Bounds bounds({0, 0, 0}, {2, 2, 2});
    // The node at x 10 and the offset of 1 put the box's centre at 11. Half of size {2, 4} is 1
    // and 2, which gives x from 10 to 12 and y from -2 to 2. Bounds also takes full sizes, so 2
    // means 1 to either side.
    for (int i = 0; i < 100; ++i) {
        engine::Vector3 p = RandomHelper::GetRandomPointInsideCollider(*box);
        ASSERT_TRUE(p.x >= 10 && p.x <= 12 && p.y >= -2 && p.y <= 2 && p.z == 0) << p.x << "," << p.y;
        engine::Vector3 q = RandomHelper::RandomPointInBounds(bounds);
        ASSERT_TRUE(std::fabs(q.x) <= 1 && std::fabs(q.y) <= 1 && std::fabs(q.z) <= 1);
    }
}

}  // namespace
