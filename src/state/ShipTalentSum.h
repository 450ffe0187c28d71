#pragma once
#include "core/BigInteger.h"
#include "state/ShipTalent.h"

namespace Drovik {

/// What the owned player ships' talents of one kind add: every talent of that kind of every
/// owned ship, in the record's order, whose `level` the ship has reached. A ship the table
/// lacks adds nothing and is reported once.
class ShipTalentSum {
public:
    /// Each amount cut to a whole number before it is added (25.9 adds 25).
    static BigInteger Whole(ShipTalent talent);
    /// Each amount as it is.
    static float Exact(ShipTalent talent);
};

}  // namespace Drovik
