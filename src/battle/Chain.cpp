/*
 * Lays a line along joined cubic curves and animates it. The update turns an expand or retreat
 * request into a routine, whose running flag keeps later frames from starting it again; when the
 * routine finishes, it clears both the flag and the request. Spinning is stepped by outside calls
 * instead, which share one speed that sets both the sway of the inner points and the rate of
 * turning.
 */
#include "battle/Chain.h"

#include <algorithm>

#include "core/BezierCurve.h"
#include "engine/Quaternion.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/WaitRealtime.h"

namespace {
// Spin speed gained or lost per second of game time.
constexpr float SPIN_ACCELERATION = 10;
// The turn aims this far past the current rotation, so a step never turns more.
constexpr float SPIN_TURN_DEGREES = 20;
constexpr float SPIN_TURN_RATE = 10;
// Where the two points drift while the spin winds down.
constexpr engine::Vector3 STOP_DRIFT_1{-0.3f, 0, 0};
constexpr engine::Vector3 STOP_DRIFT_2{-0.4f, 0, 0};
}  // namespace

engine::Vector3 Chain::CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                 engine::Vector3 p2, engine::Vector3 p3) {
    return Drovik::BezierCurve::CalculateCubicBezierPoint(t, p0, p1, p2, p3);
}

void Chain::Start() {
    if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = lineRenderer.get()) line->sortingLayerID = layerOrder;
    curveCount = Drovik::BezierCurve::CountCurves("Chain " + name(), static_cast<int32_t>(controlPoints.size()));
    // The spin steps measure from these rest positions, so a point moved after the start is still
    // drawn back to the place recorded here.
    if (engine::Node* point = controlPoint1.get()) controlPoint1Pos = point->transform().localPosition();
    if (engine::Node* point = controlPoint2.get()) controlPoint2Pos = point->transform().localPosition();
}

void Chain::Update() {
    if (state == ChainState::Expand && !isExpand) m_routine = engine::StartRoutine(this, Expand());
    if (state == ChainState::Retreat && !isRetreat) m_routine = engine::StartRoutine(this, Retreat());
}

void Chain::OnDisable() {
    // The request itself is left standing, so a chain disabled halfway begins again from its first
    // curve rather than resuming.
    engine::StopRoutine(m_routine);
    isExpand = false;
    isRetreat = false;
}

engine::Routine Chain::Expand() {
    isExpand = true;
    for (int32_t j = 0; j < curveCount; ++j)
        for (int32_t i = 1; i <= SEGMENT_COUNT; ++i) {
            // Waiting once per point, 2 curves of 50 points at 0.5 seconds take about 50 seconds.
            co_await engine::WaitRealtime(expandTime);
            // Read anew after each wait, so control points that move meanwhile shape the rest of
            // the line.
            engine::Vector3 p[4];
            engine::LineRenderer* line = lineRenderer.get();
            // A point or the line destroyed meanwhile: nothing sensible to lay.
            if (line && Drovik::BezierCurve::CurvePoints(controlPoints, j, p))
                Drovik::BezierCurve::LayPoint(*line, j, i, SEGMENT_COUNT, p);
        }
    isExpand = false;
    state = ChainState::None;
}

engine::Routine Chain::Retreat() {
    isRetreat = true;
    for (int32_t i = 0; i < SEGMENT_COUNT; ++i) {
        co_await engine::WaitRealtime(retreatTime);
        // A line of 30 points is empty after 30 of 50 steps; the other 20 only wait, and the
        // request ends after the full count.
        if (engine::LineRenderer* line = lineRenderer.get())
            line->SetPositionCount(std::max(0, line->positionCount() - 1));
    }
    isRetreat = false;
    state = ChainState::None;
}

void Chain::DrawCurve() {
    engine::LineRenderer* line = lineRenderer.get();
    if (!line || SEGMENT_COUNT <= 0) return;
    for (int32_t j = 0; j < curveCount; ++j) {
        engine::Vector3 p[4];
        // A curve whose points cannot be read ends the drawing; the curves laid before it stay.
        if (!Drovik::BezierCurve::CurvePoints(controlPoints, j, p)) return;
        for (int32_t i = 1; i <= SEGMENT_COUNT; ++i) Drovik::BezierCurve::LayPoint(*line, j, i, SEGMENT_COUNT, p);
    }
}

void Chain::Spining() {
    // At a gain of 10 a second, a maximum of 3 is reached from rest in 0.3 seconds.
    spinSpeed = std::clamp(spinSpeed + SPIN_ACCELERATION * engine::Time::deltaTime(), 0.0f, spinSpeedMax);
    // A maximum of zero would divide by zero; the share is then 0 and the points stay at rest.
    const float t = spinSpeedMax > 0 ? std::clamp(spinSpeed / spinSpeedMax, 0.0f, 1.0f) : 0.0f;
    if (engine::Node* point = controlPoint1.get())
        point->transform().SetLocalPosition(controlPoint1Pos + engine::Vector3{-controlPoint1Offset * t, 0, 0});
    if (engine::Node* point = controlPoint2.get())
        point->transform().SetLocalPosition(controlPoint2Pos + engine::Vector3{-controlPoint2Offset * t, 0, 0});
    Turn();
}

void Chain::StopSpining() {
    spinSpeed = std::clamp(spinSpeed - SPIN_ACCELERATION * engine::Time::deltaTime(), 0.0f, spinSpeedMax);
    const float t = spinSpeedMax > 0 ? std::clamp(spinSpeed / spinSpeedMax, 0.0f, 1.0f) : 0.0f;
    if (engine::Node* point = controlPoint1.get()) {
        engine::Transform& at = point->transform();
        // The blend starts from the rest position, so the point comes home as the share falls to
        // 0. With rest x 0, current x -1 and share 0.5 it aims at -1.3 and lands on -0.65.
        at.SetLocalPosition(engine::Vector3::Lerp(controlPoint1Pos, at.localPosition() + STOP_DRIFT_1, t));
    }
    if (engine::Node* point = controlPoint2.get()) {
        engine::Transform& at = point->transform();
        at.SetLocalPosition(engine::Vector3::Lerp(controlPoint2Pos, at.localPosition() + STOP_DRIFT_2, t));
    }
    Turn();
}

void Chain::Turn() {
    engine::Transform& own = transform();
    const engine::Quaternion now = own.rotation();
    const engine::Quaternion goal = now * engine::Quaternion::AngleAxis(SPIN_TURN_DEGREES, engine::Vector3::forward());
    own.SetRotation(engine::Quaternion::RotateTowards(now, goal, spinSpeed * engine::Time::deltaTime() * SPIN_TURN_RATE));
}
