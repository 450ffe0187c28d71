#include "state/TraitFleetMultiply.h"

#include <memory>

#include "core/Pool.h"
#include "features/traits/TraitSaveData.h"

namespace Drovik {

namespace {

BigInteger TraitBonus(TraitType type) {
    BigInteger total = 100;
    for (const auto& trait : Pool::Get<TraitSaveData>()->listTrait)
        if (trait && trait->type == type) total += trait->bonus;
    return total;
}

}  // namespace

BigInteger TraitFleetMultiply::GetAircraftAtkMultiplyValue() const { return TraitBonus(TraitType::AircraftAtk); }

BigInteger TraitFleetMultiply::GetMiniShipAtkMultiplyValue() const { return TraitBonus(TraitType::MergeShipAtk); }

}  // namespace Drovik
