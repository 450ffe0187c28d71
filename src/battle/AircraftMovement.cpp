/*
 * Moves an aircraft in one of two ways: a spline follower whose speed comes from the fleet, or a
 * tween over `paths` started by Move. The stat callbacks fetch the fleet speed and pass it to
 * SetSpeed, which scales it by `multiply`. A changed `multiply` therefore shows only after the
 * next stat callback or SetSpeed call.
 */
#include "battle/AircraftMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/Ease.h"
#include "engine/LoopType.h"
#include "engine/Node.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "modes/AircraftSlot.h"
#include "state/FleetController.h"
#include "state/MissingRowLog.h"

namespace {

/// The point `t` of the way along the straight segments through `points` (0 the first, 1 the
/// last, each segment an equal share). Past 1 the path repeats, shifted by its own span, so a
/// pass starts where the previous one ended.
engine::Vector3 LinearPathAt(const std::vector<engine::Vector3>& points, float t) {
    if (points.size() < 2) return points.empty() ? engine::Vector3{} : points.front();
    // With three points and t = 1.25, pass is 1 and along is 0.5: halfway down the first segment,
    // moved by one full span.
    const float pass = std::floor(t);
    const engine::Vector3 shift = (points.back() - points.front()) * pass;
    const float segments = static_cast<float>(points.size() - 1);
    const float along = (t - pass) * segments;
    // Rounding just below a whole t could make `along` equal the segment count; the cap keeps
    // `index + 1` inside the list.
    const size_t index = std::min(static_cast<size_t>(along), points.size() - 2);
    const float local = along - static_cast<float>(index);
    return points[index] + (points[index + 1] - points[index]) * local + shift;
}

}  // namespace

void AircraftMovement::SetSlot(Drovik::AircraftSlot* slot) {
    engine::SplineFollower* follower = splineFollower.get();
    if (follower && slot) follower->SetSpline(slot->splineComputer.get());
}

void AircraftMovement::OnInitStat() {
    Drovik::FleetController* fleet = Fleet();
    if (!fleet) {
        Drovik::MissingRowLog::Report("AircraftMovement: no fleet aggregator; the aircraft keep their speed");
        return;
    }
    SetSpeed(fleet->GetAircraftFlySpeed());
}

void AircraftMovement::OnUpdateStat() { OnInitStat(); }

void AircraftMovement::SetSpeed(float spd) {
    // A fleet speed of 50 with `multiply` at 130 gives 65.
    if (engine::SplineFollower* follower = splineFollower.get())
        follower->followSpeed = static_cast<float>(multiply) * spd / 100;
}

void AircraftMovement::SetIncreaseMoveSpeed(int32_t increase) { multiply = std::max(100, 100 + increase); }

void AircraftMovement::Move() {
    // Two live tweens would both write the position, so the earlier one ends first.
    m_Tween.Kill();
    engine::Ref<engine::Node> self(node());
    std::vector<engine::Vector3> points = paths;
    // Incremental looping lets t run on past 1, which LinearPathAt turns into further shifted
    // passes.
    m_Tween = world()
                  .tweens()
                  .Float(0, 1, PATH_SECONDS,
                         [self, points](float t) {
                             if (engine::Node* plane = self.get()) plane->transform().SetPosition(LinearPathAt(points, t));
                         })
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(-1, engine::LoopType::Incremental)
                  .SetTarget(self);
}
