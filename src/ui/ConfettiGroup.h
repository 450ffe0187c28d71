#pragma once
#include "core/IGroup.h"
#include "core/_BaseBehaviour.h"
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"
#include "engine/Vector2.h"

namespace Drovik {

/// A confetti burst: its children's particle systems play one after another, half a second
/// apart in game time, each at a place of its area apart from the others'.
class ConfettiGroup : public _BaseBehaviour, public IGroup {
public:
    /// Least and most local x, then least and most local y.
    engine::Vector2 areaX{-2, 2};
    engine::Vector2 areaY{-2, 2};
    /// The least distance between two confetti of one burst.
    float radiusNoOverlap = 1;

    static constexpr int DRAWS = 10;
    static constexpr float DEPTH = 5;
    static constexpr float STEP_SECONDS = 0.5f;

    void LocateGroup() override;
    void ShowConfetti();
    /// Stops the burst and every confetti.
    void StopConfetti();

private:
    engine::Routine Burst();
    engine::RoutineHandle m_burst;
};

}  // namespace Drovik
