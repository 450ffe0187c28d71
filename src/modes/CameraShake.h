#pragma once
#include "core/RandomPro.h"
#include "core/_BaseBehaviour.h"
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"
#include "engine/Vector3.h"

namespace Drovik {

/// Jolts the battle camera for a tenth of a second, on real time so it also plays while the
/// battle is slowed or frozen. One shake at a time: a shake asked for while one runs starts
/// the tenth of a second again at its own strength, and the camera goes back to where it
/// rested before the first, never to a shaken place.
class CameraShake : public _BaseBehaviour {
public:
    static constexpr float DURATION = 0.1f;

    void Shake(float strength);
    bool IsShaking() const { return m_isShaking; }

protected:
    /// A camera switched off mid-shake (the mode switch) is put back at rest.
    void OnDisable() override;

private:
    engine::Routine Shaking();
    void Rest();

    RandomPro m_random;
    engine::RoutineHandle m_routine;
    engine::Vector3 m_rest;
    float m_strength = 0;
    float m_elapsed = 0;
    bool m_isShaking = false;
};

}  // namespace Drovik
