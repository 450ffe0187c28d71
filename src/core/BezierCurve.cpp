/*
 * Turns groups of four control points into one polyline, laid again each frame so that it follows
 * moving points. Start fixes the curve count from the list's size; each Update then reads a
 * group's positions and appends its sampled points before going on to the next group.
 */
#include "core/BezierCurve.h"

#include <string>

#include "engine/Log.h"

namespace Drovik {

// The four weights add up to 1: t = 0.5 gives 0.125, 0.375, 0.375 and 0.125.
engine::Vector3 BezierCurve::CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                       engine::Vector3 p2, engine::Vector3 p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

int32_t BezierCurve::CountCurves(const std::string& owner, int32_t points) {
    const int32_t curves = points / 3;
    // With 6 points, 6 / 3 = 2 curves would need 7, so 1 is answered; 7 points pass as 2.
    if (points > 0 && curves * 3 + 1 > points) {
        engine::Log::Error(owner + ": " + std::to_string(points) + " control points; curves need 3n + 1");
        return (points - 1) / 3;
    }
    return curves;
}

bool BezierCurve::CurvePoints(const std::vector<engine::Ref<engine::Node>>& controlPoints, int32_t curve,
                              engine::Vector3 (&p)[4]) {
    for (int32_t k = 0; k < 4; ++k) {
        // No range check here: `curve` must be below what CountCurves answered for this list.
        engine::Node* point = controlPoints[static_cast<size_t>(curve * 3 + k)].get();
        if (!point) return false;
        p[k] = point->transform().position();
    }
    return true;
}

void BezierCurve::LayPoint(engine::LineRenderer& line, int32_t curve, int32_t segment, int32_t segments,
                           const engine::Vector3 (&p)[4]) {
    const float t = static_cast<float>(segment) / static_cast<float>(segments);
    // Curve 1, segment 1 of 50 gives count 51 and slot 50, right after curve 0's last point.
    // Points must be laid in order, as each call sets the count to its own index.
    const int32_t index = segment + curve * segments;
    line.SetPositionCount(index);
    line.SetPosition(index - 1, CalculateCubicBezierPoint(t, p[0], p[1], p[2], p[3]));
}

void BezierCurve::Start() {
    if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = lineRenderer.get()) line->sortingLayerID = layerOrder;
    curveCount = CountCurves("BezierCurve " + name(), static_cast<int32_t>(controlPoints.size()));
}

void BezierCurve::Update() { DrawCurve(); }

void BezierCurve::DrawCurve() {
    engine::LineRenderer* line = lineRenderer.get();
    if (!line || SEGMENT_COUNT <= 0) return;
    for (int32_t i = 0; i < curveCount; ++i) {
        engine::Vector3 p[4];
        if (!CurvePoints(controlPoints, i, p)) return;  // a destroyed point: nothing sensible to draw
        for (int32_t j = 1; j <= SEGMENT_COUNT; ++j) LayPoint(*line, i, j, SEGMENT_COUNT, p);
    }
}

}  // namespace Drovik
