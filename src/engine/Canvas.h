#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class RectTransform;
class Node;
class AspectRatioFitter;
class GridLayout;

/// Where the UI below it lives and in which order it is drawn and hit. A root canvas spans the
/// screen: its rectangle is the screen in canvas units (pixels divided by the `CanvasScaler`'s
/// factor). In front of a camera (`ScreenSpaceCamera`), one screen pixel is
/// 2 × orthographic size / screen height world units; without a camera (or as an overlay),
/// world units are screen pixels. A nested canvas only sorts: with `overrideSorting` its
/// branch uses its own `sortingOrder`.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceCamera;
    /// Depth in front of the camera at which the canvas stands.
    float planeDistance = 100;
    bool overrideSorting = false;
    int sortingOrder = 0;

    Camera* worldCamera() const { return m_camera.get(); }
    /// The camera a screen-space canvas stands in front of (and a world one is seen through).
    void SetWorldCamera(Camera* camera);

    /// No canvas above this one.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    /// The sorting order this canvas's own graphics draw and hit with.
    int effectiveSortingOrder() const;
    /// Screen pixels per canvas unit (its scaler's, else 1).
    float scaleFactor() const;
    /// The camera that sees this canvas's branch: none for an overlay (or a camera canvas
    /// without one); the world camera, else the main camera, for a world canvas.
    Camera* eventCamera() const;

    /// Screen point → world point on this canvas's plane (`depth`: distance in front of the
    /// camera, for world canvases), and back.
    Vector3 ScreenToWorld(Vector2 screen, float depth) const;
    Vector2 WorldToScreen(Vector3 world) const;

    /// Places the root canvas on the screen and re-lays its UI: rectangles, aspect fitters and
    /// grids, top down. Runs when the canvas is enabled; after every frame's updates the canvas
    /// is placed, and its UI re-laid only when something that decides the layout changed.
    void Refresh();
    /// `from` changed what decides the layout (a rectangle, an activation, the hierarchy, the
    /// components): each enabled canvas above it or below it lays out again.
    static void LayoutChanged(const Node* from);
    /// Lays out again after this frame's updates, for a change the canvas cannot see.
    void SetLayoutDirty() { m_layoutDirty = true; }
    /// `Refresh` of every root canvas of the world (after changes a caller must see at once).
    static void ForceUpdateCanvases(World& world);
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // A layout component's settings as of the last layout; a change of them (public fields)
    // is seen by comparing.
    using Settings = std::array<uint32_t, 12>;
    struct Watched {
        Ref<Component> component;
        const GridLayout* grid;
        const AspectRatioFitter* fitter;
        Settings settings;
    };
    static Settings SettingsOf(const GridLayout& grid);
    static Settings SettingsOf(const AspectRatioFitter& fitter);
    void LayoutBranch(Node& n);
    void Layout();
    bool WatchedSettingsChanged() const;
    void Place(RectTransform& rt);
    Ref<Camera> m_camera;
    bool m_layoutDirty = true;
    bool m_laidOutAsRoot = false;  // at the last frame's end, this was a root canvas laid out
    std::vector<Watched> m_watched;
};

}  // namespace engine
