#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/LineRenderer.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace Drovik {

/// Draws cubic Bézier curves through its control points every frame. Points 3i .. 3i + 3 make
/// curve i, so neighbours share an end point and the points must number 3n + 1.
class BezierCurve : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> controlPoints;
    /// The drawer; the one on the own object when unset.
    engine::Ref<engine::LineRenderer> lineRenderer;
    int32_t curveCount = 2;
    int32_t layerOrder = 0;
    int32_t SEGMENT_COUNT = 50;

    /// The point at t of the cubic through p0..p3.
    static engine::Vector3 CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                     engine::Vector3 p2, engine::Vector3 p3);

    // What every drawer of curves through control points shares (this one and the chain).
    /// Curves that `points` control points make; a last curve without its fourth point is left
    /// out and logged, naming `owner`, since it would read past the list.
    static int32_t CountCurves(const std::string& owner, int32_t points);
    /// The world positions of curve `curve`'s four points; false when one of them is gone.
    static bool CurvePoints(const std::vector<engine::Ref<engine::Node>>& controlPoints, int32_t curve,
                            engine::Vector3 (&p)[4]);
    /// Grows the line to point `segment` (1 .. `segments`) of curve `curve` and writes it there.
    static void LayPoint(engine::LineRenderer& line, int32_t curve, int32_t segment, int32_t segments,
                         const engine::Vector3 (&p)[4]);

protected:
    void Start() override;
    void Update() override;

private:
    void DrawCurve();
};

}  // namespace Drovik
