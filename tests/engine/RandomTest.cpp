/*
 * Pins down the random number generator and the world's shared random source built around it. The
 * generator tests compare exact outputs with known sequences, then check the limits, empty ranges
 * and evenness of the ranged draws. The later tests cover shared state: reseeding replays the
 * shared sequence, and generators made without a seed take theirs from the current world, so a
 * world and its seed source must be set up before them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "engine/Random.h"
#include "engine/Rng.h"
#include "engine/World.h"

using namespace engine;

TEST(Rng, TheCoreIsReferencePcg32) {
    // The published first outputs of pcg32 seeded with initstate 42, initseq 54.
    Rng rng = Rng::WithState(42, 54);
    const std::vector<uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t e : expected) EXPECT_EQ(rng.NextUInt(), e);
}

// Saved layouts and seeded draws depend on these exact sequences: a change here is a change
// of every seeded result in the game.
TEST(Rng, ASeedFixesTheSequence) {
    struct Golden {
        uint32_t seed;
        std::vector<uint32_t> bits;
        std::vector<int32_t> percent;
        std::vector<float> unit;
    } cases[] = {
        {42,
         {3508393247u, 2846903365u, 3050928809u, 2850731726u, 4131377665u},
         {81, 66, 71, 66, 96, 61, 84, 94},
         {0.81686151f, 0.662846386f, 0.710349739f, 0.663737714f, 0.96191138f}},
        {0,
         {2422489633u, 1176037471u, 2405161421u, 2938897158u, 4140632945u},
         {56, 27, 55, 68, 96, 63, 13, 68},
         {0.564029872f, 0.273817569f, 0.559995294f, 0.684265375f, 0.964066267f}},
    };
    for (const Golden& g : cases) {
        SCOPED_TRACE(g.seed);
        // Three generators with the same seed, so each kind of draw starts at the first output.
        // The columns line up: for seed 42 the first output 3508393247 is about 0.81686 of 2^32,
        // which gives 81 in 0 to 100 and 0.81686 as a float.
        Rng bits(g.seed), percent(g.seed), unit(g.seed);
        for (uint32_t b : g.bits) EXPECT_EQ(bits.NextUInt(), b);
        for (int32_t p : g.percent) EXPECT_EQ(percent.Range(0, 100), p);
        for (float u : g.unit) EXPECT_EQ(unit.Range(0.f, 1.f), u);
    }
    Rng a(7), b(7, 1);
    EXPECT_NE(a.NextUInt(), b.NextUInt()) << "another stream is another sequence";
}

TEST(Rng, IntegerRangesStayInsideAndReachBothEnds) {
    struct Case {
        int32_t min, max;
    } cases[] = {{1, 3}, {-5, 5}, {0, 1}, {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}};
    Rng rng(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        std::set<int32_t> seen;
        for (int i = 0; i < 2000; ++i) {
            // The upper end is exclusive: 1 to 3 gives only 1 and 2.
            int32_t v = rng.Next(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // The subtraction is done in 64 bits because the full range spans 4294967295, too much for
        // int32_t. For small spans, as many distinct values as the span means that every value
        // came up, both ends included.
        if (static_cast<int64_t>(c.max) - c.min <= 10) {
            EXPECT_EQ(static_cast<int64_t>(seen.size()), static_cast<int64_t>(c.max) - c.min);
        }
    }
}

TEST(Rng, AnEmptyRangeAnswersItsMinimumWithoutDrawing) {
    // The twin has the same seed and draws nothing until the end, so equal outputs there prove
    // that the four empty ranges used up no output.
    Rng rng(9), twin(9);
    EXPECT_EQ(rng.Next(5, 5), 5);
    EXPECT_EQ(rng.Next(5, 2), 5);
    EXPECT_EQ(rng.Next(0), 0);
    EXPECT_EQ(rng.Next(-3), 0);
    EXPECT_EQ(rng.NextUInt(), twin.NextUInt());
}

TEST(Rng, UnbiasedOverASpanThatDoesNotDivideTwoToThe32) {
    // With x % span the lower two thirds of this span would come up half as often again as
    // the top third.
    const int32_t span = 3 << 29;
    Rng rng(11);
    int buckets[3] = {};
    const int draws = 300000;
    // Dividing by a third of the span gives bucket 0, 1 or 2, as a draw stays below the span.
    for (int i = 0; i < draws; ++i) ++buckets[rng.Next(0, span) / (span / 3)];
    // Even buckets hold about 100000 each, give or take 3000. A plain modulo would give about
    // 112500, 112500 and 75000, far outside that margin.
    for (int b : buckets) EXPECT_NEAR(b, draws / 3, draws / 100);
}

TEST(Rng, FloatRangesIncludeBothEndsAndStayInside) {
    Rng rng(5);
    for (int i = 0; i < 10000; ++i) {
        float v = rng.Range(0.1f, 0.3f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.3f);
        float w = rng.Range(2.f, -2.f);  // reversed ends: still between them
        ASSERT_GE(w, -2.f);
        ASSERT_LE(w, 2.f);
        double d = rng.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    EXPECT_EQ(rng.Range(4.f, 4.f), 4.f);
}

TEST(Random, InitStateRestartsTheSharedSequence) {
    World world;
    Random& random = world.random();
    random.InitState(42);
    const int32_t a = random.Range(0, 1000);
    const float b = random.Range(-1.f, 1.f);
    const float c = random.value();
    // The replay must make the same calls in the same order, since each draw depends on how far
    // the sequence has moved.
    random.InitState(42);
    EXPECT_EQ(random.Range(0, 1000), a);
    EXPECT_EQ(random.Range(-1.f, 1.f), b);
    EXPECT_EQ(random.value(), c);
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(&Random::Current(), &random);
}

TEST(Random, UnseededGeneratorsFollowTheWorldsSeedSource) {
    auto firstDraws = [](uint32_t source) {
        World world;
        world.random().SetSeedSource(source);
        // Neither generator is handed a world or a seed, so the seed source has to be set before
        // they are made.
        Rng one, two;
        return std::vector<uint32_t>{one.NextUInt(), two.NextUInt()};
    };
    EXPECT_EQ(firstDraws(77), firstDraws(77));
    EXPECT_NE(firstDraws(77), firstDraws(78));
    auto draws = firstDraws(77);
    EXPECT_NE(draws[0], draws[1]) << "each unseeded generator gets a seed of its own";

    // Making generators does not move the shared sequence.
    World world;
    world.random().InitState(1);
    const int32_t expected = world.random().Range(0, 1 << 30);
    // The same seed is set again, and this time an unseeded generator is made and used before the
    // shared draw. Had it taken its seed from the shared sequence, the draw would differ.
    world.random().InitState(1);
    Rng unseeded;
    unseeded.NextUInt();
    EXPECT_EQ(world.random().Range(0, 1 << 30), expected);
}
