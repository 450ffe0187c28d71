#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/SplineComputer.h"

namespace engine {

/// Moves its node along a spline at `followSpeed` × `speedUnit` world units per second of
/// scaled time (unscaled with `useUnscaledTime`); a negative speed goes backwards.
class SplineFollower : public Component {
public:
    /// At an end: stop there (`Clamp`), start over (`Loop`) or turn back (`PingPong`).
    enum class Wrap { Clamp, Loop, PingPong };

    float followSpeed = 1;
    /// World units one unit of `followSpeed` covers a second, for speeds kept in a unit of
    /// their own (percents, say).
    float speedUnit = 1;
    bool follow = true;
    Wrap wrapMode = Wrap::Loop;
    /// Turns the node's up axis along the direction of travel.
    bool applyRotation = false;
    bool useUnscaledTime = false;
    /// Each time the follower reaches an end of the path.
    Signal<> onEndReached;

    SplineComputer* spline() const { return m_spline.get(); }
    /// Follows another path, keeping the percent; places the node at once.
    void SetSpline(SplineComputer* spline);
    double percent() const { return m_percent; }
    /// Moves the node to `percent` (clamped to 0..1) of the path at once.
    void SetPercent(double percent);
    /// Moving forward now (PingPong turns it)?
    bool forward() const { return m_forward; }

    void Start() override;
    void Update() override;

private:
    void Place();
    Ref<SplineComputer> m_spline;
    double m_percent = 0;
    bool m_forward = true;
};

}  // namespace engine
