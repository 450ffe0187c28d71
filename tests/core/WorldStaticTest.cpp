#include "core/WorldStatic.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/World.h"

namespace {

struct Tally {
    int value = 0;
};

TEST(WorldStatic, EachWorldReadsItsOwnSlotWhicheverWorldWasReadLast) {
    std::optional<engine::World> first(std::in_place);
    engine::World second;
    first->MakeCurrent();
    Drovik::WorldStatic<Tally>().value = 1;
    second.MakeCurrent();
    Drovik::WorldStatic<Tally>().value = 2;
    for (int round = 0; round < 3; ++round) {
        second.MakeCurrent();
        EXPECT_EQ(Drovik::WorldStatic<Tally>().value, 2);
        first->MakeCurrent();
        EXPECT_EQ(Drovik::WorldStatic<Tally>().value, 1);
    }

    // A world made in the very place of the one last read starts clean.
    first.reset();
    first.emplace();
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

// Slots numbered in the order first asked for; each runs what its hook says once, as it is freed.
template <int N>
struct Numbered {
    static inline std::function<void()> onFree;
    int value = 0;
    ~Numbered() {
        if (auto hook = std::exchange(onFree, nullptr)) hook();
    }
};
template <int N>
int& Value() {
    return Drovik::WorldStatic<Numbered<N>>().value;
}

TEST(WorldStatic, WhileAWorldFreesItsSlotsEachReadMeetsTheLiveSlotOrAFreshOne) {
    int aliveRead = -1, freedRead = -1, remadeRead = -1;
    {
        engine::World world;
        Value<0>() = 0;
        Value<1>() = 5;
        Value<2>() = 0;
        Value<3>() = 0;
        // Freed first: reads slot 1 while it still lives, which keeps it as the last read.
        Numbered<0>::onFree = [&] { aliveRead = Value<1>(); };
        // Freed after slot 1: must not be answered the slot just freed.
        Numbered<2>::onFree = [&] { freedRead = Value<1>(); };
        // Freed last: makes slots 0 and 1 again; the new slot 1, freed after the new slot 0,
        // reads slot 0 once more.
        Numbered<3>::onFree = [&] {
            Value<0>() = 9;
            Numbered<1>::onFree = [&] { remadeRead = Value<0>(); };
            Value<1>() = 1;
        };
    }
    EXPECT_EQ(aliveRead, 5);
    EXPECT_EQ(freedRead, 0);
    EXPECT_EQ(remadeRead, 0);
}

}  // namespace
