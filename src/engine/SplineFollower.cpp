/*
 * Moves a node along a spline by world distance, so its speed does not depend on how far apart the
 * points are. Update converts the frame's time to a distance, lets the path turn it into a percent
 * and handles the ends by wrap mode. Place then writes the position and optional rotation to the
 * node, as it also does after a direct change of spline or percent.
 */
#include "engine/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/Time.h"

namespace engine {

void SplineFollower::SetSpline(SplineComputer* spline) {
    m_spline = spline;
    Place();
}

void SplineFollower::SetPercent(double percent) {
    m_percent = std::clamp(percent, 0.0, 1.0);
    Place();
}

void SplineFollower::Start() { Place(); }

void SplineFollower::Update() {
    SplineComputer* path = m_spline.get();
    if (!follow || !path || followSpeed == 0) return;
    float distance = followSpeed * speedUnit * (useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    if (!m_forward) distance = -distance;
    float length = path->CalculateLength();
    if (length <= 0) return;
    // Clamped at an end: stays there, and its end was reported when it arrived.
    if (wrapMode == Wrap::Clamp && ((distance > 0 && m_percent >= 1) || (distance < 0 && m_percent <= 0))) return;
    // At most a few wraps per frame: a frame longer than the whole path still ends in place.
    for (int guard = 0; guard < 4 && distance != 0; ++guard) {
        double next = path->Travel(m_percent, distance);
        double moved = std::abs(path->DistanceAt(next) - path->DistanceAt(m_percent));
        bool hitEnd = (distance > 0 && next >= 1) || (distance < 0 && next <= 0);
        m_percent = next;
        if (!hitEnd) break;
        // What the path could not take is kept for after the wrap: a step of 5 with 3 units left
        // carries 2 over. The max absorbs rounding.
        float left = std::max(0.0f, std::abs(distance) - static_cast<float>(moved));
        // Listeners run before the wrap, so they see the percent at the end just reached.
        onEndReached.Invoke();
        if (wrapMode == Wrap::Clamp) break;
        if (wrapMode == Wrap::Loop) {
            m_percent = distance > 0 ? 0 : 1;
            distance = distance > 0 ? left : -left;
        } else {
            m_forward = !m_forward;
            // Turning back reverses the sign too, so the rest of the step leads away from the end.
            distance = distance > 0 ? -left : left;
        }
    }
    Place();
}

void SplineFollower::Place() {
    SplineComputer* path = m_spline.get();
    // The spline or percent can be set before the component has a node; Start places it later.
    if (!path || !node()) return;
    transform().SetPosition(path->EvaluatePosition(m_percent));
    if (applyRotation) {
        Vector3 dir = path->EvaluateDirection(m_percent);
        if (!m_forward) dir = -dir;
        // A path with fewer than two points has no direction, so the node keeps its rotation.
        if (dir.sqrMagnitude() > 0) transform().SetUp(dir);
    }
}

}  // namespace engine
