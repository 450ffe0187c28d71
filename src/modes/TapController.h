#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "battle/ITextDamageEffect.h"
#include "core/BigInteger.h"
#include "core/IController.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventStart.h"
#include "core/_BaseBehaviour.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "modes/TapDamgeSaveData.h"

namespace Drovik {

/// The tap attack's owner: loads the ammunition record ("TAP_DAMGE_DATA"), keeps the current
/// tap damage, and turns each tap on the battlefield into a homing tap bullet aimed at the
/// wave's first live enemy. A tap is sampled once a frame and fired by the next physics step,
/// so a frame without a step keeps it and one with two steps fires it once. Without an
/// equipped ammunition taps fire plain tap bullets and charge no bar.
class TapController : public _BaseBehaviour,
                      public IController,
                      public IEventListener,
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

    void LocateController() override;
    bool IsActive() const override;
    /// Loads, publishes and registers the ammunition record.
    void BehaviourAwake() override;
    void BehaviourStart() override;
    /// "GamePlay.UP_STATS" recomputes the tap damage.
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    /// The tap damage's percent from every `IAmmunitionMultiply` on and below the object,
    /// gathered anew on each call: 100 plus each answer's part above 100, so contributors with
    /// nothing to add leave the damage as it is.
    float GetTapDamgeMultiply();
    /// Recomputes `damge`: the player's tap attack × the whole part of `GetTapDamgeMultiply`
    /// / 100.
    void GetAmmunitionDamge();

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
};

}  // namespace Drovik
