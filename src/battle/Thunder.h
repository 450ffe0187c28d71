#pragma once
#include "battle/BaseBulletController.h"
#include "engine/Node.h"
#include "engine/Ref.h"

/// A bolt that strikes its target directly, its visual stretched over the distance. A refused
/// strike is tried again every step.
class Thunder : public BaseBulletController {
public:
    bool isEndShoot = false;
    /// The bolt's visual, scaled to the distance to the target.
    engine::Ref<engine::Node> thunder;

    bool IsEndShoot() override { return isEndShoot; }
    /// Ended; or unable ever to strike: its attack is a miss, or its target has left play
    /// (a missed bolt would otherwise wait for good).
    bool IsAutoDestroy() const override;
    void OnPoolReset() override;

protected:
    void BulletUpdate() override;

private:
    void Strike();
};
