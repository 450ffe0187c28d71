#pragma once
#include <cstdint>

#include "battle/IOnDie.h"
#include "core/_BaseBehaviour.h"

/// Starts the expedition wave `id` 0.2 s of game time after its ship dies.
class OneDieTrigger : public Drovik::_BaseBehaviour, public IOnDie {
public:
    /// Game seconds between the death and the next wave.
    static constexpr float WAVE_START_DELAY = 0.2f;

    int32_t id = 0;
    void OnDie() override;
};
