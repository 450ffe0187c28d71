#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "core/BigInteger.h"
#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "engine/Ref.h"
#include "features/FeatureController.h"
#include "state/IMultiplicative.h"
#include "state/ISummative.h"
#include "state/PlayerInfo.h"
#include "state/StatType.h"
#include "state/TypeUpgrade.h"

namespace Drovik {

class AccessoriesSaveData;
class BattleSaveData;

/// Turns the battle record, the accessories' bonuses and every stat contributor into the main
/// ship's numbers. Owns the battle record ("BATTLE_DATA_SECRET"): loads it, completes it,
/// publishes it and registers it for autosave when it wakes.
///
/// Any change that affects a stat raises "GamePlay.UP_STATS"; the controller then builds a new
/// `playerInfo`, the main ship refreshes and "GamePlay.UPDATE_AIRCRAFT" follows. The
/// contributors (`IMultiplicative`, `ISummative`) are gathered from the controller's object and
/// its active descendants, in scene order, when it wakes and on `ReloadStats`; one added in
/// between takes no part. Scene order: after the owners of the records the contributors read
/// (core/SceneOrder.h), with the contributors as state/ContributorOrder.h lists them.
class PlayerBattleController : public FeatureController<PlayerBattleController>,
                               public IEventAwake,
                               public IEventStart {
public:
    static constexpr std::string_view BATTLE_DATA_SECRET = "BATTLE_DATA_SECRET";

    std::shared_ptr<BattleSaveData> battleSaveData;
    /// The latest result; until the first build the scene's record (zeros).
    std::shared_ptr<PlayerInfo> playerInfo = std::make_shared<PlayerInfo>();
    /// The latest power score.
    BigInteger power;
    std::vector<engine::Ref<IMultiplicative>> multiplyStats;
    std::vector<engine::Ref<ISummative>> sumElements;

    /// Loads and publishes the battle record, gathers the contributors, builds the stats.
    void BehaviourAwake() override;
    /// Raises "CURRENCY_CHANGE" so the currency displays show the loaded values.
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    /// Gathers both contributor lists again.
    void ReloadStats();
    /// Builds a new `playerInfo`; raises "ATK_UP_EFFECT" / "HP_UP_EFFECT" when a known attack
    /// or hit-point value changed.
    void UpdateStatPlayer();

    // --- The formulas (every factor run in contributor order, truncating after each step).
    BigInteger GetAttackValue() const;
    BigInteger GetHpValue() const;
    BigInteger GetHpRecover() const;
    float GetDodge() const;
    /// May exceed 100; the built record clamps.
    float GetCritRate() const;
    float GetCritDmg() const;
    /// The income bonus percent: (100 + 5 × income level) × every income factor − 100.
    float GetIncome() const;
    float GetAtkSpeed() const;
    /// The upgrade rows' value at the stat's level, truncated.
    BigInteger GetBaseAttack() const;
    BigInteger GetBaseHP() const;
    /// The base attack × the attack factors of the contributors at the tap-damage positions.
    BigInteger GetTapDamgeAttackValue() const;
    BigInteger GetSkillDamage(const BigInteger& baseValue) const;
    /// The boss-damage factor: 100 plus every contributor's answer above its own neutral one.
    BigInteger GetBonusDamgeAgainistBoss() const;
    /// The power score from the attack and the built record's rates.
    BigInteger PowerLevel() const;
    /// `PowerLevel`, stored in `power`.
    BigInteger GetPowerLevel();
    /// Opens the next aircraft slot (at most one per call) when its conditions are met.
    void CheckUnlockAircraft();
    /// Attack, hit points, income bonus and regeneration to the error log.
    void DebugStat() const;

private:
    std::shared_ptr<BattleSaveData> Record() const;
    std::shared_ptr<AccessoriesSaveData> Accessories() const;
    int32_t StatLevel(StatType type) const;
    BigInteger BaseValue(TypeUpgrade type, StatType level) const;
};

}  // namespace Drovik
