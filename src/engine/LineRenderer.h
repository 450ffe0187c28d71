#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

/// A line through points (world space unless told otherwise). State only.
class LineRenderer : public Component {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    int sortingLayerID = 0;
    int sortingOrder = 0;
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(m_points.size()); }
    /// Growing keeps the existing points and adds zeros; shrinking drops the last ones.
    void SetPositionCount(int count) { m_points.resize(count < 0 ? 0 : static_cast<size_t>(count)); }
    /// Ignored outside 0..positionCount-1.
    void SetPosition(int index, Vector3 p) {
        if (index >= 0 && index < positionCount()) m_points[static_cast<size_t>(index)] = p;
    }
    /// Zero outside 0..positionCount-1.
    Vector3 GetPosition(int index) const {
        return index >= 0 && index < positionCount() ? m_points[static_cast<size_t>(index)] : Vector3{};
    }
    void SetPositions(std::vector<Vector3> points) { m_points = std::move(points); }
    const std::vector<Vector3>& positions() const { return m_points; }

private:
    std::vector<Vector3> m_points;
};

}  // namespace engine
