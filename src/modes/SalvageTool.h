#pragma once
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "modes/MineState.h"

namespace engine {
class AudioSource;
class Collider2D;
}

namespace Drovik {

class ItemSalvage;
class MinerSoundController;

/// A salvage tool on its own object under its launcher: flies out along the launcher's angle,
/// catches items and comes back to deliver them. The state is the salvage group's `mineState`.
class SalvageTool : public _BaseBehaviour {
public:
    /// Outward speed, units per second.
    float speed = 10;
    /// Return speed of the hook and the net.
    float dragSpeed = 10;
    /// World position at the moment of the shot; the tool comes back here.
    engine::Vector3 startPos;
    /// Unit direction of the shot; zero at rest.
    engine::Vector3 direction;
    /// Local rest position under the launcher.
    engine::Vector3 m_pos;
    engine::Ref<MinerSoundController> AudioController;

    /// Sends the tool out from where it rests, away from the active launcher.
    void Shoot();
    void Return();
    /// Arrived: direction zero, state Idle; the tools deliver what they hold here.
    virtual void ResetState();
    /// Back at its rest position, Idle, holding nothing: held items go back to their slots
    /// undelivered and pending catch effects stop.
    void OnDeactive();

protected:
    void Awake() override;
    /// One step of the shot: leaving the field (but not across the top) turns it back.
    void FixedUpdate() override;
    /// Contacts count in every state but Return.
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    virtual void OnMove() {}
    virtual void OnReturn() {}
    /// Marks the item caught, stops its bob and raises "HEAVY_HAPTIC".
    virtual void OnCollect(ItemSalvage* item);
    virtual void OnReset() {}
    /// Lets go of whatever the tool holds without delivering it.
    virtual void ReleaseItems() {}

    MineState State() const;
    void SetState(MineState state);
    /// `PlaySound` of the sound player, when there is one.
    void Play(engine::AudioSource* source);
    /// Moves by `direction` × `speed` for one physics step.
    void MoveOut();
    /// Moves toward `startPos` by at most `dragSpeed` for one physics step.
    void DragBack();
    /// At `startPos`: `ResetState`.
    void ResetOnArrival();

private:
    void TakeRestPosition();
    bool m_hasRestPos = false;
};

}  // namespace Drovik
