#pragma once
#include <string>
#include <vector>

#include "battle/SkillShotController.h"
#include "engine/Routine.h"

/// A chain of lightning from the ship through each distinct enemy in reach, one link every 0.1
/// real seconds, each link 5 % stronger than the one before. No splash and no active phase.
class LightningSkillShotController : public SkillShotController {
public:
    static constexpr float LINK_GAP = 0.1f;

    /// Templates of the bolt (stretched from link to link) and of the blast at each enemy.
    std::string lightningParticle;
    std::string lightningExplodeParticle;

    void GetTarget(const std::vector<EntityController*>& list) override;
    /// Link `link` (from 0): `dmg` × (100 + 5 × link) / 100, in big integers throughout.
    Drovik::BigInteger LinkDamage(int32_t link) const;

private:
    engine::Routine Chain(std::vector<engine::Ref<EntityController>> targets);
    void DrawLink(engine::Vector3 origin, engine::Vector3 at);
};
