#pragma once
#include <cstdint>
#include <string_view>

#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "features/aircraft/AircraftTags.h"

namespace Drovik {

class AccessoriesSaveData;

/// What the accessories controller asks of an equipped accessory's effect.
class IAccessoriesEquip {
public:
    virtual ~IAccessoriesEquip() = default;
    virtual void Equip() = 0;
    virtual void UnEquip() = 0;
};

/// The effect of an equipped accessory, carried by the clone of its template. Most effects
/// write one field of the accessories record and raise the refresh its readers listen to;
/// both calls may come any number of times, `Equip` recomputing each time.
class BaseAccessories : public _BaseBehaviour, public IAccessoriesEquip {
public:
    void Equip() override {}
    void UnEquip() override {}
    /// Copies the fields this effect writes from `stored` into `record` (nothing for an effect
    /// that writes none).
    virtual void KeepEffect(const AccessoriesSaveData& /*stored*/, AccessoriesSaveData& /*record*/) const {}

    /// The `equippedEffect` of accessory `id` at its current level; 0 (logged once) for a
    /// missing row or an empty value.
    static BigInteger Bonus(int32_t id);
    /// The equipped aircraft (of the main scene's five slots) that carry `tag`; each counts once.
    static int32_t CountAircraft(AircraftTags tag);
    /// Every live enemy of the wave re-reads its stats.
    static void UpdateEnemies();
    static AccessoriesSaveData& Record();
};

}  // namespace Drovik
