#pragma once
#include "core/RandomPro.h"
#include "core/_BaseBehaviour.h"
#include "engine/Routine.h"

namespace Drovik {

/// Jolts the battle camera for a tenth of a second, on real time so it also plays while the
/// battle is slowed or frozen. Shakes may overlap; each puts back the position it found.
class CameraShake : public _BaseBehaviour {
public:
    static constexpr float DURATION = 0.1f;

    void Shake(float strength);

private:
    engine::Routine Shaking(float strength);
    RandomPro m_random;
};

}  // namespace Drovik
