#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

/// A path through points, kept in its node's local space (it moves with the node). Positions
/// are evaluated by percent: 0 is the first point, 1 the last (or the first again when closed),
/// each segment between neighbours taking an equal share.
class SplineComputer : public Component {
public:
    enum class Type { Linear, CatmullRom };

    Type type = Type::CatmullRom;
    bool closed = false;

    void SetPoints(std::vector<Vector3> localPoints) { m_points = std::move(localPoints); m_lengthsDirty = true; }
    const std::vector<Vector3>& points() const { return m_points; }
    int pointCount() const { return static_cast<int>(m_points.size()); }

    /// World position at `percent` (clamped to 0..1); the node's position without points.
    Vector3 EvaluatePosition(double percent) const;
    /// Unit world direction of travel at `percent`; zero for a path without length.
    Vector3 EvaluateDirection(double percent) const;
    /// World length of the whole path (measured along samples).
    float CalculateLength() const;
    /// World distance along the path from its start to `percent`.
    double DistanceAt(double percent) const;
    /// The percent reached by moving `distance` world units along the path from `percent`
    /// (backwards for a negative distance), stopping at the ends.
    double Travel(double percent, float distance) const;

private:
    int SegmentCount() const;
    Vector3 LocalAt(double percent) const;
    void MeasureIfDirty() const;

    std::vector<Vector3> m_points;
    // Cumulative world lengths at evenly spaced percents, for travel by distance.
    mutable std::vector<float> m_lengths;
    mutable bool m_lengthsDirty = true;
    mutable Vector3 m_measuredScale;
};

}  // namespace engine
