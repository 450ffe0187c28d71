#pragma once
#include <functional>

#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"

class EntityController;

/// An entity's hit points, drawn by scaling the bar's own width to current / maximum. Calls
/// `die` when the hit points reach 0, and regenerates the main ship once a second.
class HPBar : public Drovik::_BaseBehaviour {
public:
    /// The owner, set by the entity at its start.
    engine::Ref<EntityController> entity;
    /// The entity's death handler.
    std::function<void()> die;
    Drovik::BigInteger maxValue;
    /// Within 0 and the maximum, except after a shrinking maximum until the next change.
    Drovik::BigInteger currentValue;
    /// Seconds towards the next regeneration tick.
    float time = 0;

    bool isDie() const { return currentValue <= 0; }
    const Drovik::BigInteger& CurrentHP() const { return currentValue; }
    void SetCurrentHP(const Drovik::BigInteger& value) { EditValue(value); }
    const Drovik::BigInteger& HP() const { return maxValue; }
    /// A new maximum and a full bar.
    void SetHP(const Drovik::BigInteger& HP);
    /// The float's whole part as the new maximum, and a full bar.
    void SetHP(float HP);
    template <Drovik::BigIntegerIntegral T>
    void SetHP(T HP) {
        SetHP(Drovik::BigInteger(HP));
    }
    void SetCurHP(const Drovik::BigInteger& HP) { SetValue(HP); }
    /// A negative amount heals.
    void TakeDamage(const Drovik::BigInteger& damage) { EditValue(currentValue - damage); }
    /// A negative amount damages.
    void Heal(const Drovik::BigInteger& heal) { EditValue(currentValue + heal); }
    void ResetHP() { SetValue(maxValue); }
    /// A new maximum; a growing one heals by the difference, a shrinking one leaves the
    /// current value as it is until the next change.
    void UpdateMaxHp(const Drovik::BigInteger& maxHp);
    /// The value limited to 0 and the maximum, then drawn. `onComplete` is not used.
    void EditValue(const Drovik::BigInteger& value, const std::function<void()>& onComplete = {});
    void SetValue(const Drovik::BigInteger& value);
    /// Draws the bar and signals death at exactly 0.
    virtual void OnUpdate(const Drovik::BigInteger& value);
    /// Logs the maximum and current hit points as errors.
    void DebugHP() const;

    /// current / maximum without overflow; 0 when the maximum is 0.
    float Ratio() const;

protected:
    void Update() override;
};
