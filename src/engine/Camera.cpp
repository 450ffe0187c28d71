/*
 * Converts points between screen pixels, viewport fractions and world space, and finds a world's
 * main camera. Viewport space is the hub: screen conversions pass through it, and both world
 * conversions take the view's size at a depth from HalfExtents. Cameras join a per-world list when
 * enabled and leave it when disabled, and the main lookup walks that list.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/World.h"

namespace engine {
namespace {
constexpr float DEG = 3.14159265358979f / 180.0f;

// The world's enabled cameras in the order they were enabled, so `main` needs no scene walk.
struct CameraList {
    std::vector<Camera*> enabled;
};

// Answers 0 for a zero divisor, so a zero-sized screen or a perspective point at depth 0 does not
// yield infinity.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

Camera* Camera::main() {
    World* w = World::Current();
    return w ? main(*w) : nullptr;
}

Camera* Camera::main(World& world) {
    // Tags are read on each call, so a retagged node counts at once without touching the list.
    for (Camera* c : world.Local<CameraList>().enabled)
        if (c->isActiveAndEnabled() && c->node()->CompareTag(MAIN_TAG)) return c;
    return nullptr;
}

void Camera::SetMain() { node()->SetTag(MAIN_TAG); }

void Camera::OnEnable() { world().Local<CameraList>().enabled.push_back(this); }

void Camera::OnDisable() { std::erase(world().Local<CameraList>().enabled, this); }

float Camera::aspect() const {
    const Screen& s = world().screen();
    return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}

int Camera::pixelWidth() const { return world().screen().width; }
int Camera::pixelHeight() const { return world().screen().height; }

void Camera::HalfExtents(float depth, float& halfWidth, float& halfHeight) const {
    // Perspective extents grow with depth: at 60 degrees and depth 10, half the height is 10 × tan
    // 30° ≈ 5.77. The orthographic size ignores depth.
    halfHeight = orthographic ? orthographicSize : depth * std::tan(fieldOfView * 0.5f * DEG);
    halfWidth = halfHeight * aspect();
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float hw, hh;
    HalfExtents(viewport.z, hw, hh);
    // Maps 0..1 to -1..1 around the view's centre: x = 0.75 with hw = 4 gives local x = 2.
    Vector3 local{(viewport.x - 0.5f) * 2 * hw, (viewport.y - 0.5f) * 2 * hh, viewport.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = transform();
    Vector3 local = t.rotation().Inverse() * (world - t.position());
    float hw, hh;
    HalfExtents(local.z, hw, hh);
    // Behind a perspective camera the extents turn negative and mirror x and y, so check that z is
    // positive before using them.
    return {SafeDiv(local.x, 2 * hw) + 0.5f, SafeDiv(local.y, 2 * hh) + 0.5f, local.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {SafeDiv(screen.x, static_cast<float>(pixelWidth())), SafeDiv(screen.y, static_cast<float>(pixelHeight())),
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

}  // namespace engine
