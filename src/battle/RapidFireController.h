#pragma once
#include <vector>

#include "battle/SkillShotController.h"
#include "engine/Routine.h"

/// A volley of 20 shots, 0.2 real seconds apart, from muzzles taken in turn.
class RapidFireController : public SkillShotController {
public:
    static constexpr int32_t SHOTS = 20;
    static constexpr float SHOT_GAP = 0.2f;

    /// Turned to face the first target when a volley starts (the muzzles usually sit below it).
    engine::Ref<engine::Node> tranShoot;
    /// The muzzles, used in turn; template data, must not be empty.
    std::vector<engine::Ref<engine::Node>> transformList;
    /// Unused.
    int32_t shootCount = 0;

    void UseSkill(const std::vector<EntityController*>& list, int32_t index) override;

private:
    engine::Routine Volley(engine::Vector3 direction);
};
