#pragma once
#include <vector>

#include "battle/SkillShotController.h"

/// Three torpedoes, each sliding for a second to the next drop point beside the ship (the
/// points are taken in turn across uses) and running at a list entry.
class TorpedosController : public SkillShotController {
public:
    static constexpr int32_t TORPEDOES = 3;
    static constexpr float DROP_SECONDS = 1;

    /// Template data; must not be empty.
    std::vector<engine::Ref<engine::Node>> listDropTorpedos;
    /// Drop points used so far; carries over between uses.
    int32_t dropCount = 0;

    void UseSkill(const std::vector<EntityController*>& list, int32_t index) override;
};
