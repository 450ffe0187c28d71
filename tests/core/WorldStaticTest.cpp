#include "core/WorldStatic.h"

#include <gtest/gtest.h>

#include "engine/World.h"

namespace {

struct Tally {
    int value = 0;
};

TEST(WorldStatic, EachWorldReadsItsOwnSlotWhicheverWorldWasReadLast) {
    auto first = std::make_unique<engine::World>();
    engine::World second;
    first->MakeCurrent();
    Drovik::WorldStatic<Tally>().value = 1;
    second.MakeCurrent();
    Drovik::WorldStatic<Tally>().value = 2;
    for (int round = 0; round < 3; ++round) {
        first->MakeCurrent();
        EXPECT_EQ(Drovik::WorldStatic<Tally>().value, 1);
        second.MakeCurrent();
        EXPECT_EQ(Drovik::WorldStatic<Tally>().value, 2);
    }

    // A world made where a freed one stood, as the allocator likes to, starts clean.
    first->MakeCurrent();
    first.reset();
    auto third = std::make_unique<engine::World>();
    EXPECT_EQ(Drovik::WorldStatic<Tally>().value, 0);
}

// Slots freed in order when their world goes: the later one reads the earlier one as it goes.
struct Earlier {
    int value = 0;
};
int g_readWhileFreeing = -1;
struct Later {
    ~Later() { g_readWhileFreeing = Drovik::WorldStatic<Earlier>().value; }
};

TEST(WorldStatic, ASlotFreedWithItsWorldIsNeverReadAgain) {
    {
        engine::World world;
        Drovik::WorldStatic<Earlier>().value = 7;  // the earlier slot number, and the last read
        Drovik::WorldStatic<Later>();
        EXPECT_EQ(Drovik::WorldStatic<Earlier>().value, 7);
    }
    // The earlier slot was freed first, so the later one's destructor met a fresh one.
    EXPECT_EQ(g_readWhileFreeing, 0);
}

}  // namespace
