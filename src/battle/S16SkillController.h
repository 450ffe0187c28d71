#pragma once
#include <memory>
#include <string>

#include "battle/SkillShotController.h"
#include "engine/SkeletonAnimation.h"
#include "engine/TrackEntry.h"

class ShootController;

/// A transformation: for 10 s the main ship takes 30 % of each hit and the player's attack and
/// hit points rise to 200 % and 400 %; for the row's duration its shooter fires the skill's
/// projectile instead of its own. Its cool-down includes the row's duration.
class S16SkillController : public SkillShotController {
public:
    static constexpr float BUFF_SECONDS = 10;
    static constexpr int32_t DAMAGE_REDUCE = 70;
    static constexpr int32_t ATTACK_BUFF = 100;
    static constexpr int32_t HP_BUFF = 300;
    static constexpr int32_t MAIN_TRACK = 0;

    /// The shooter's own projectile, given back when the transformation ends.
    std::string normalBullet;
    engine::Ref<engine::SkeletonAnimation> skeleton;
    std::shared_ptr<engine::TrackEntry> trackEntry;

    /// The shooter on the skill's own object; none when it has none.
    ShootController* shoot();

    void UseSkill(const std::vector<EntityController*>& list, int32_t index) override;
    void ResetSkill() override;
    /// Replaces the active phase: counts the transformation down and changes back.
    void UpdateSkill() override;

private:
    void Play(const char* once, const char* then);
};
