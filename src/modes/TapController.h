#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ITextDamageEffect.h"
#include "core/BigInteger.h"
#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "features/FeatureController.h"
#include "modes/AmmunitionType.h"
#include "modes/TapDamgeSaveData.h"

namespace Drovik {

class AmmunitionBurst;
class TapDamgeConfig;

/// The tap attack's owner: loads the ammunition record ("TAP_DAMGE_DATA"), keeps the current
/// tap damage, and turns each tap on the battlefield into a homing tap bullet aimed at the
/// wave's first live enemy. A tap is sampled once a frame and fired by the next physics step,
/// so a frame without a step keeps it and one with two steps fires it once. Without an
/// equipped ammunition taps fire plain tap bullets and charge no bar; with one they fire its
/// bullet and charge the power bar, whose fill fires the ammunition's burst. It also owns the
/// ammunition operations: summon, summon experience, equip, fuse and the badges' checks.
class TapController : public FeatureController<TapController>,
                      public IEventAwake,
                      public IEventStart,
                      public ITextDamageEffect {
public:
    static constexpr std::string_view TAP_DAMGE_DATA = Drovik::TapDamgeSaveData::TAP_DAMGE_DATA;

    std::shared_ptr<Drovik::TapDamgeSaveData> TapDamgeSaveData;
    /// Template of the plain tap bullet.
    std::string tabBullet;
    /// Played at the touch point.
    engine::Ref<engine::ParticleSystem> tapEffect;
    /// The template taps fire: the equipped ammunition's bullet, or `tabBullet`.
    std::string m_TapBullet;
    /// The power bar, 0 to 100.
    float currentPowerBarVal = 0;
    /// The current tap damage.
    BigInteger damge;
    /// Seconds before the bar starts to drain.
    float timeDelayDecreaseEngergy = 5;

    /// The inventory's size from which the summon controls refuse to summon.
    static constexpr size_t MAX_AMMUNITION_INVENTORY = 150;

    /// Loads, publishes and registers the ammunition record.
    void BehaviourAwake() override;
    void BehaviourStart() override;
    /// "SUMMON_AMMUNITION" (p0 the quantity) summons, shows the new items and adds summon
    /// experience; "GamePlay.UP_STATS" recomputes the tap damage.
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    /// The tap damage's percent: 100 plus every `IAmmunitionMultiply` answer on and below the
    /// object, gathered anew on each call.
    float GetTapDamgeMultiply();
    /// Recomputes and answers `damge`: the player's tap attack × the whole part of
    /// `GetTapDamgeMultiply` / 100, then, with an elemental ammunition equipped, × the whole
    /// part of its burst row's `dmgMultiply` × 100 / 100.
    BigInteger GetAmmunitionDamge();
    /// The tap damage an item of `type` would give; `damge` is left alone.
    BigInteger GetAmmunitionDamge(AmmunitionType type);

    /// The sibling burst component, or nullptr.
    AmmunitionBurst* burst() const;
    /// The inventory holds `MAX_AMMUNITION_INVENTORY` items or more.
    bool isMaxAmmunitionInventory() const;
    /// Rolls `quantity` new items (grades by the summon level's odds, types uniform, sub-stats
    /// by grade), adds them to the inventory and answers them in draw order.
    std::vector<std::shared_ptr<AmmunitionItem>> GetRandomAmmunitionItems(int32_t quantity);
    /// Summon experience: at most one summon level per call, the rest carried over.
    void AddExp(int32_t exp);
    /// Makes the equipped item the one taps fire: its bullet, its burst type, its damage.
    void LoadAmmunition();
    void EquipAmmunition(const std::shared_ptr<AmmunitionItem>& item);
    void UnEquipAmmunition();
    /// Raises `originItem` one grade (rolling the sub-stats the new grade adds) and consumes
    /// the other two; an `Exotic` origin has no next grade and is answered unchanged, nothing
    /// consumed.
    std::shared_ptr<AmmunitionItem> FuseAmmunition(const std::shared_ptr<AmmunitionItem>& originItem,
                                                   const std::shared_ptr<AmmunitionItem>& item1,
                                                   const std::shared_ptr<AmmunitionItem>& item2);
    /// Some grade has three or more owned items.
    bool IsNotiFuse() const;
    /// Nothing equipped and something owned, or an unequipped item of a higher grade up to
    /// `Mythic` than the equipped one.
    bool IsNotiNewAmmunition() const;

    /// The badges' predicates.
    bool IsNotEquipped(const std::shared_ptr<AmmunitionItem>& item) const;
    static bool HasGrade(const std::shared_ptr<AmmunitionItem>& item, Grade grade);
    static bool HasGradeAt(const std::shared_ptr<AmmunitionItem>& item, const std::vector<Grade>& grades,
                           size_t position);

    /// Adds the equipped ammunition's energy gain to the bar; at 100 fires the burst at the
    /// first live enemy (or the touch point without one) and empties the bar.
    void IncreasePowerBar();

    /// Fires one tap bullet from the sampled touch point at the wave's first live enemy; nothing
    /// without one.
    void OnTapDamge();
    /// A tap hit's number, coloured by the equipped ammunition's element (white without one).
    void PlayTextEffect(const BigInteger& damage, engine::Vector3 pos) override;
    /// A tap waits for the next physics step.
    bool HasPendingTap() const { return m_hasPendingTap; }

protected:
    /// Samples this frame's tap.
    void Update() override;
    /// Fires the sampled tap and drains the power bar.
    void FixedUpdate() override;

private:
    bool m_hasPendingTap = false;
    engine::Vector3 m_tapScreenPoint;

    /// Off while the tap feature is switched off or the salvage mode plays.
    bool IsTapPlaying() const;
    std::shared_ptr<const TapDamgeConfig> Table() const;
    /// The player's tap attack × the tap factor, before any element.
    BigInteger BaseTapDamage();
    BigInteger ElementDamage(const BigInteger& base, AmmunitionType type) const;
    engine::Vector3 TouchWorldPoint() const;
    void RefreshEnergyBar() const;
};

}  // namespace Drovik
