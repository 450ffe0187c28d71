#pragma once
#include <cstdint>
#include <vector>

#include "battle/ChainState.h"
#include "engine/Component.h"
#include "engine/LineRenderer.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"
#include "engine/Vector3.h"

/// A chain or cable drawn as cubic Bézier curves through its control points: it lays the line
/// out point by point (`Expand`), takes it back (`Retreat`) and swings its two inner points
/// while it spins. `state` is the request; the routines set it back to `None` when done.
class Chain : public engine::Component {
public:
    /// Curve j runs through points 3j .. 3j + 3, so the list holds 3 × `curveCount` + 1.
    std::vector<engine::Ref<engine::Node>> controlPoints;
    /// The drawn line; the one on the own object when unset.
    engine::Ref<engine::LineRenderer> lineRenderer;
    /// Recomputed at start from the control points.
    int32_t curveCount = 2;
    /// Given to the line as its sorting layer.
    int32_t layerOrder = 0;
    /// Points per curve.
    int32_t SEGMENT_COUNT = 50;
    /// The two points the spin swings sideways.
    engine::Ref<engine::Node> controlPoint1;
    engine::Ref<engine::Node> controlPoint2;
    engine::Ref<engine::Node> headTrans;
    /// How far the two points move along -x at full spin.
    float controlPoint1Offset = 0;
    float controlPoint2Offset = 0;
    /// Their local positions at start.
    engine::Vector3 controlPoint1Pos{};
    engine::Vector3 controlPoint2Pos{};
    float spinSpeed = 0;
    float spinSpeedMax = 3;
    bool isClockwise = true;
    /// Real-time seconds per point.
    float expandTime = 0.5f;
    float retreatTime = 0.5f;
    /// A routine runs; cleared when it ends or the chain is disabled.
    bool isRetreat = false;
    bool isExpand = false;
    ChainState state = ChainState::None;

    /// Every curve at once, without waiting.
    void DrawCurve();
    /// One step of spinning up; meant for once a frame.
    void Spining();
    /// One step of spinning down; meant for once a frame.
    void StopSpining();
    /// Lays the line out, one point every `expandTime` real seconds.
    engine::Routine Expand();
    /// Takes `SEGMENT_COUNT` points back, one every `retreatTime` real seconds; never below none.
    engine::Routine Retreat();

    static engine::Vector3 CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                     engine::Vector3 p2, engine::Vector3 p3);

protected:
    void Start() override;
    void Update() override;
    /// A disabled chain stops its routine and clears the flags, so the request can run again.
    void OnDisable() override;

private:
    void Turn();

    // The running routine, stopped when the chain is disabled (disabling alone would not).
    engine::RoutineHandle m_routine;
};
