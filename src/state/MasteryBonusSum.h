#pragma once
#include <cstdint>

#include "core/BigInteger.h"
#include "features/mastery/MasteryType.h"

namespace Drovik {

/// The mastery tree's bonus over the nodes of one kind: for every node of that kind, in table
/// order, that the player raised to level 1 or more, the bonus of its row for exactly that
/// level (no cap, no growth formula). A node whose level has no row adds nothing and is
/// reported once.
class MasteryBonusSum {
public:
    static float SumFloat(MasteryType type);
    static int32_t SumInt(MasteryType type);
    static BigInteger SumBig(MasteryType type);

    /// The same walk over the node's capped or growing bonus (`MasteryData::GetMasteryBonusData`:
    /// the last row past a cap, 2 more a level for an uncapped node), as the player's factors
    /// read it; that look-up reports a row it lacks itself.
    static float CappedFloat(MasteryType type);
    static BigInteger CappedBig(MasteryType type);
};

}  // namespace Drovik
