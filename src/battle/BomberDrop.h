#pragma once
#include "battle/SkillShotController.h"
#include "engine/Routine.h"

/// A plane crosses the screen from bottom to top and drops bombs on random points of the upper
/// part of the view, carrying the aircraft-borne skill damage.
class BomberDrop : public SkillShotController {
public:
    static constexpr float PLANE_Y = 15;
    static constexpr float CROSSING_SECONDS = 4;
    static constexpr float FIRST_DROP = 1;
    static constexpr float DROP_GAP = 0.1f;
    /// Bombs land this far inside the view's sides, and no lower than this above its bottom.
    static constexpr float SIDE_MARGIN = 0.2f;
    static constexpr float BOTTOM_MARGIN = 5;

    engine::Ref<engine::Node> planeTrans;

    void UseSkill(const std::vector<EntityController*>& list, int32_t index) override;

protected:
    /// The base start step does not run: nothing to set up.
    void Start() override {}

private:
    engine::Routine Drop(int32_t count);
};
