#include "core/BezierCurve.h"

#include <string>

#include "engine/Log.h"

namespace Drovik {

engine::Vector3 BezierCurve::CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                       engine::Vector3 p2, engine::Vector3 p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

void BezierCurve::Start() {
    if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = lineRenderer.get()) line->sortingLayerID = layerOrder;
    const auto points = static_cast<int32_t>(controlPoints.size());
    curveCount = points / 3;
    // A last curve without its fourth point would read past the list: it is left out.
    if (points > 0 && curveCount * 3 + 1 > points) {
        engine::Log::Error("BezierCurve " + name() + ": " + std::to_string(points) +
                           " control points; curves need 3n + 1");
        curveCount = (points - 1) / 3;
    }
}

void BezierCurve::Update() { DrawCurve(); }

void BezierCurve::DrawCurve() {
    engine::LineRenderer* line = lineRenderer.get();
    if (!line || SEGMENT_COUNT <= 0) return;
    for (int32_t i = 0; i < curveCount; ++i) {
        engine::Vector3 p[4];
        for (int32_t k = 0; k < 4; ++k) {
            engine::Node* point = controlPoints[static_cast<size_t>(i * 3 + k)].get();
            if (!point) return;  // a destroyed point: nothing sensible to draw
            p[k] = point->transform().position();
        }
        for (int32_t j = 1; j <= SEGMENT_COUNT; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(SEGMENT_COUNT);
            const int32_t index = j + i * SEGMENT_COUNT;
            line->SetPositionCount(index);
            line->SetPosition(index - 1, CalculateCubicBezierPoint(t, p[0], p[1], p[2], p[3]));
        }
    }
}

}  // namespace Drovik
