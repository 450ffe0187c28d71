#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

/// A view of the world through its node: it looks along the node's forward (+z unrotated) and
/// fills the world's screen. Screen points are pixels from the bottom left; viewport points run
/// 0..1 across the view; in both, z is the depth in front of the camera in world units.
class Camera : public Component {
public:
    /// The tag that marks the scene's main camera.
    static constexpr const char* MAIN_TAG = "MainCamera";

    bool orthographic = true;
    /// Half the view's height in world units (orthographic).
    float orthographicSize = 5;
    /// The view's vertical angle in degrees (perspective).
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor = Color::black();

    /// The current world's main camera: the first enabled one, in the order they were enabled,
    /// whose node is tagged `MAIN_TAG`; nullptr when none.
    static Camera* main();
    static Camera* main(World& world);
    /// Marks this camera's node as the main camera's (sets its tag).
    void SetMain();

    /// Screen width / height.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the view's width and height at `depth` in front of the camera.
    void HalfExtents(float depth, float& halfWidth, float& halfHeight) const;
};

}  // namespace engine
