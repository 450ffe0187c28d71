/*
 * Computes camera bounds and arcs around a centre. `SlerpPoints` stores both ends as offsets from
 * the centre, and its iterator drives `Advance`, which calls `Slerp` for one point at a time.
 */
#include "core/Extension.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"

namespace Drovik {

namespace {

constexpr float RAD_TO_DEG = 57.29578f;

// An axis to turn `from` about toward its opposite: in the game's plane when it can be.
engine::Vector3 PerpendicularAxis(engine::Vector3 from) {
    engine::Vector3 candidate = engine::Vector3::forward();
    // Within about 8 degrees of that axis, removing the parallel part would leave almost nothing
    // to normalise, so another axis is used.
    if (std::fabs(engine::Vector3::Dot(from, candidate)) > 0.99f) candidate = engine::Vector3::up();
    return (candidate - from * engine::Vector3::Dot(from, candidate)).normalized();
}

}  // namespace

engine::Bounds Extension::OrthographicBounds(const engine::Camera* camera) {
    if (!camera || !camera->orthographic) {
        engine::Log::Error("The camera " + (camera ? camera->name() : std::string("(none)")) +
                           " is not Orthographic!");
        return {};
    }
    const engine::Vector3 at = camera->transform().position();
    const float height = 2 * camera->orthographicSize;
    // The orthographic size is half the height: size 5 with aspect 1.5 gives a box 15 wide and 10
    // high.
    return {{at.x, at.y, 0}, {height * camera->aspect(), height, 0}};
}

engine::Vector3 Extension::Slerp(engine::Vector3 a, engine::Vector3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    const float length = lengthA + (lengthB - lengthA) * t;
    // A vector this short has no usable direction, so a straight blend avoids dividing by nearly
    // zero.
    if (lengthA < 1e-6f || lengthB < 1e-6f) return engine::Vector3::Lerp(a, b, t);
    const engine::Vector3 ua = a / lengthA;
    const engine::Vector3 ub = b / lengthB;
    // Rounding can push the dot product just past 1, where `acos` would return NaN.
    const float cosine = std::clamp(engine::Vector3::Dot(ua, ub), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    if (angle < 1e-5f) return ua * length;
    engine::Vector3 axis = engine::Vector3::Cross(ua, ub);
    // Opposite vectors also have a vanishing cross product, so an axis has to be chosen for the
    // half turn. For (2, 0, 0) and (0, 4, 0) at t = 0.5, the direction turns 45 degrees and the
    // length is 3.
    axis = axis.magnitude() > 1e-6f ? axis.normalized() : PerpendicularAxis(ua);
    return (engine::Quaternion::AngleAxis(angle * t * RAD_TO_DEG, axis) * ua) * length;
}

Extension::SlerpPoints Extension::EvaluateSlerpPoints(engine::Vector3 start, engine::Vector3 end,
                                                      engine::Vector3 center, int count) {
    return SlerpPoints(start, end, center, count);
}

Extension::SlerpPoints::SlerpPoints(engine::Vector3 start, engine::Vector3 end, engine::Vector3 center, int count)
    : m_center(center), m_a(start - center), m_b(end - center) {
    // A negative step would never reach the end.
    if (count < 0) {
        engine::Log::Error("EvaluateSlerpPoints: a negative point count gives no points");
        m_empty = true;
    }
    // A count of 0 makes the step infinite: the start point is given, then the first advance ends
    // the walk.
    m_step = 1.0f / static_cast<float>(count);
}

Extension::SlerpPoints::iterator Extension::SlerpPoints::begin() {
    if (m_empty || !(m_t < 1 + m_step)) return end();
    m_current = m_center + Slerp(m_a, m_b, m_t);
    return iterator(this);
}

bool Extension::SlerpPoints::Advance() {
    m_t += m_step;
    // The limit lies one step past 1 so that the end point is included: count 4 visits 0, 0.25,
    // 0.5, 0.75 and 1, then stops at 1.25.
    if (!(m_t < 1 + m_step)) return false;
    m_current = m_center + Slerp(m_a, m_b, m_t);
    return true;
}

}  // namespace Drovik
