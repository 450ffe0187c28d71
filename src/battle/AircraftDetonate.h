#pragma once
#include "battle/BulletController.h"

/// An aircraft that dives at the wave: it strikes what its probe meets and, while it still
/// has a target, steers at the wave's first live enemy. Once the wave is empty it keeps its
/// course.
class AircraftDetonate : public BulletController {
public:
    float delay = 1;

    /// Ended; or, its course kept without a target, off screen (nothing is left to turn it
    /// back, so it would fly on for good).
    bool IsAutoDestroy() const override;
    void OnPoolReset() override;

protected:
    void Awake() override;
    void BulletUpdate() override;

private:
    float m_templateDelay = 1;
};
