#pragma once
#include <vector>

namespace engine {

/// A value over time through keys joined by cubic Hermite segments; before the first key and
/// after the last the curve holds the end values.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// Flat at both ends (smooth start and stop).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    /// Keeps the keys sorted by time; answers the new key's index.
    int AddKey(Key key);
    const std::vector<Key>& keys() const { return m_keys; }
    int length() const { return static_cast<int>(m_keys.size()); }

private:
    std::vector<Key> m_keys;
};

}  // namespace engine
