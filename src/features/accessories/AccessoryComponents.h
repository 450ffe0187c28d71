#pragma once
// The 28 accessory effects. Each is registered as a template of its own name, which the
// accessories table names as the accessory's `prefab`.
#include <cstdint>

#include "core/BigInteger.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "features/accessories/BaseAccessories.h"
#include "features/aircraft/AircraftTags.h"

namespace engine {
class Templates;
}  // namespace engine

namespace Drovik {

/// Who re-reads a field after an effect wrote it.
enum class AccessoryRefresh {
    /// "GamePlay.UP_STATS": the player's stats are rebuilt.
    Stats,
    /// "GamePlay.UPDATE_FLEET": the merge ships re-read their shooting data.
    Fleet,
    /// "GamePlay.UPDATE_AIRCRAFT": the aircraft re-read theirs.
    Aircraft,
    /// Every live enemy re-reads its stats; no event.
    Enemies,
};

/// Raises the refresh (or makes the live enemies re-read their stats).
void RaiseAccessoryRefresh(AccessoryRefresh refresh);
/// A table value narrowed to an int field, clamped to its range.
int32_t NarrowAccessoryValue(const BigInteger& value);

/// An effect that writes one record field: `Equip` the value, `UnEquip` 0, each followed by
/// the same refresh.
template <auto Field, AccessoryRefresh Refresh>
class FieldAccessory : public BaseAccessories {
public:
    void Equip() override { Write(Value()); }
    void UnEquip() override { Write(0); }
    void KeepEffect(const AccessoriesSaveData& stored, AccessoriesSaveData& record) const override {
        record.*Field = stored.*Field;
    }

protected:
    virtual BigInteger Value() const = 0;

private:
    void Write(const BigInteger& value) {
        Assign(BaseAccessories::Record().*Field, value);
        RaiseAccessoryRefresh(Refresh);
    }
    static void Assign(int32_t& field, const BigInteger& value) { field = NarrowAccessoryValue(value); }
    static void Assign(BigInteger& field, const BigInteger& value) { field = value; }
    static void Assign(bool& field, const BigInteger& value) { field = value != 0; }
};

/// A fixed value.
template <auto Field, AccessoryRefresh Refresh, int32_t N>
class FixedAccessory : public FieldAccessory<Field, Refresh> {
protected:
    BigInteger Value() const override { return N; }
};

/// The accessory's own value at its level.
template <auto Field, AccessoryRefresh Refresh, int32_t Id>
class LevelAccessory : public FieldAccessory<Field, Refresh> {
protected:
    BigInteger Value() const override { return BaseAccessories::Bonus(Id); }
};

/// The accessory's value once per equipped aircraft with the tag.
template <auto Field, AccessoryRefresh Refresh, int32_t Id, AircraftTags Tag>
class CountAccessory : public FieldAccessory<Field, Refresh> {
protected:
    BigInteger Value() const override {
        const int32_t count = BaseAccessories::CountAircraft(Tag);
        return count > 0 ? BaseAccessories::Bonus(Id) * count : BigInteger(0);
    }
};

/// The accessory's value while at least `Min` equipped aircraft carry the tag; 0 otherwise, so
/// the bonus never outlives its condition.
template <auto Field, AccessoryRefresh Refresh, int32_t Id, AircraftTags Tag, int32_t Min>
class WhenAccessory : public FieldAccessory<Field, Refresh> {
protected:
    BigInteger Value() const override {
        return BaseAccessories::CountAircraft(Tag) >= Min ? BaseAccessories::Bonus(Id) : BigInteger(0);
    }
};

// Gem
class Sapphire final : public FixedAccessory<&AccessoriesSaveData::critDmgBonus, AccessoryRefresh::Stats, 20> {};
class Topaz final : public FixedAccessory<&AccessoriesSaveData::attackSpeedBonus, AccessoryRefresh::Stats, 20> {};
class Emerald final : public FixedAccessory<&AccessoriesSaveData::evasionBonus, AccessoryRefresh::Stats, 5> {};
class Ruby final : public FixedAccessory<&AccessoriesSaveData::critRateBonus, AccessoryRefresh::Stats, 10> {};
// Necklace: the chain and pearl necklaces work inside the battle, which asks whether they are
// equipped.
class ChainNecklace final : public BaseAccessories {};
class PearlNecklace final : public BaseAccessories {};
class CrossNecklace final : public CountAccessory<&AccessoriesSaveData::hpBonus, AccessoryRefresh::Stats, 7, AircraftTags::Patrol> {};
class FeatherNecklace final : public CountAccessory<&AccessoriesSaveData::evasionStealthBonus, AccessoryRefresh::Stats, 8, AircraftTags::Stealth> {};
// Handheld: the console and radio work inside the battle too.
class SmartPhone final : public WhenAccessory<&AccessoriesSaveData::atkBonusAircraft, AccessoryRefresh::Aircraft, 9, AircraftTags::Transport, 1> {};
class Console final : public BaseAccessories {};
class Radio final : public BaseAccessories {};
class CameraAccessory final : public WhenAccessory<&AccessoriesSaveData::enemySpeedDecrease, AccessoryRefresh::Enemies, 12, AircraftTags::Patrol, 1> {};
// Sunglasses
class Aviator final : public LevelAccessory<&AccessoriesSaveData::fighterAtkSpdBonus, AccessoryRefresh::Aircraft, 13> {};
class CatEye final : public LevelAccessory<&AccessoriesSaveData::mergeShipAtkBonus, AccessoryRefresh::Fleet, 14> {};
class ClubMaster final : public LevelAccessory<&AccessoriesSaveData::bomberAtkBonus, AccessoryRefresh::Aircraft, 15> {};
class Geometric final : public LevelAccessory<&AccessoriesSaveData::ownedEffectDroneBonus, AccessoryRefresh::Aircraft, 16> {};

// Book
/// Heals a live main ship by a tenth of the player's base hit points every 5 real seconds.
class WaterBook final : public BaseAccessories {
public:
    static constexpr float STEP_SECONDS = 5;
    static constexpr int32_t HEAL_PERCENT = 10;
    float time = 0;
    bool isEquip = false;

    void Equip() override { isEquip = true; }
    void UnEquip() override { isEquip = false; }

protected:
    void Update() override;
};
class AirBook final : public FixedAccessory<&AccessoriesSaveData::atkIncreaseByHp, AccessoryRefresh::Stats, 1> {};
/// One attack percent more for every real second, up to 10; back to 0 when a level is lost.
class FlameBook final : public BaseAccessories {
public:
    static constexpr float STEP_SECONDS = 1;
    static constexpr int32_t MAX_PERCENT = 10;
    float time = 0;
    bool isEquip = false;

    void Equip() override { isEquip = true; }
    void UnEquip() override;
    void KeepEffect(const AccessoriesSaveData& stored, AccessoriesSaveData& record) const override {
        record.bossDamgeIncreaseByTime = stored.bossDamgeIncreaseByTime;
    }

protected:
    void Update() override;
};
class EarthBook final : public FixedAccessory<&AccessoriesSaveData::enemyAtkDecrease, AccessoryRefresh::Enemies, 30> {};
// Hat
class NavyCap final : public FixedAccessory<&AccessoriesSaveData::navyCapBonus, AccessoryRefresh::Fleet, 15> {};
class BucketHat final : public FixedAccessory<&AccessoriesSaveData::bucketHatBonus, AccessoryRefresh::Stats, 20> {};
class CaptainHat final : public FixedAccessory<&AccessoriesSaveData::captainHatBonus, AccessoryRefresh::Fleet, 50> {};
class SailorHat final : public FixedAccessory<&AccessoriesSaveData::sailorHatBonus, AccessoryRefresh::Fleet, 100> {};
// AirplaneModel
class HelicopterModel final
    : public WhenAccessory<&AccessoriesSaveData::helicopterModelBonus, AccessoryRefresh::Stats, 25, AircraftTags::Helicopter, 4> {};
class FighterJetModel final : public CountAccessory<&AccessoriesSaveData::fighterJetBonus, AccessoryRefresh::Stats, 26, AircraftTags::Fighter> {};
class StealthBomberModel final : public WhenAccessory<&AccessoriesSaveData::stealthBomberBonus, AccessoryRefresh::Stats, 27, AircraftTags::Stealth, 1> {};
class UavModel final : public WhenAccessory<&AccessoriesSaveData::uavBonus, AccessoryRefresh::Aircraft, 28, AircraftTags::Drone, 3> {};

/// Registers the template of every effect under its class name.
void RegisterAccessoryTemplates(engine::Templates& templates);

}  // namespace Drovik
