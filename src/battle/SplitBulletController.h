#pragma once
#include <cstdint>
#include <string>

#include "battle/BaseBulletController.h"

/// Splits into `numberTarget` children fanned out 24 degrees apart (0, +24, −24, +48, …) as it
/// starts, and ends at once, so the shooter's end callback runs where it was fired.
class SplitBulletController : public BaseBulletController {
public:
    static constexpr float SPREAD_DEGREES = 24;

    bool isEndShoot = false;
    /// Template of the children.
    std::string bulletPrefab;
    int32_t numberTarget = 0;

    /// The fan step of child `index`: 0, 1, −1, 2, −2, …
    static int32_t Offset(int32_t index);
    bool IsEndShoot() override { return isEndShoot; }
    void OnPoolReset() override;

protected:
    /// The split comes on the loop's first step of each shot, so a pooled bullet splits again.
    void FixedUpdate() override;
    void BulletUpdate() override {}

private:
    void Split();
};
