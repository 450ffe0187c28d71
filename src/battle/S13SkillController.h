#pragma once
#include <memory>
#include <vector>

#include "battle/BulletCollideController.h"
#include "battle/SkillShotController.h"
#include "engine/SkeletonAnimation.h"
#include "engine/TrackEntry.h"

/// An animated attack: the skill's skeleton plays "Skill", which sweeps its contact projectiles
/// through the enemies, then returns to "Idle". Its cool-down includes the row's duration.
class S13SkillController : public SkillShotController {
public:
    static constexpr int32_t MAIN_TRACK = 0;
    static constexpr int32_t OVERLAY_TRACK = 1;

    engine::Ref<engine::SkeletonAnimation> skeleton;
    /// The contact projectiles the animation moves; their damage is fixed when the skill starts.
    std::vector<engine::Ref<BulletCollideController>> bullets;
    std::shared_ptr<engine::TrackEntry> trackEntry;

    void UseSkill(const std::vector<EntityController*>& list, int32_t index) override;
    void ResetSkill() override;

protected:
    void Start() override;
};
