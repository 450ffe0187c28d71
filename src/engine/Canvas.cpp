/*
 * Places root canvases on the screen or in front of a camera and lays out the UI below them.
 * Refresh does both at once; LateUpdate places a screen-space root each time, but repeats the
 * layout only after a dirty mark, a changed setting or a switch to being root. The layout records
 * the settings of the fitters and grids it applies, and later frames compare them with the live
 * components. Enabled canvases sit in a per-world list, through which LayoutChanged marks the
 * affected ones. Camera and scale questions are answered by the topmost canvas.
 */
#include "engine/Canvas.h"

#include <cmath>
#include <cstring>

#include "engine/AspectRatioFitter.h"
#include "engine/Camera.h"
#include "engine/CanvasScaler.h"
#include "engine/GridLayout.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/World.h"

namespace engine {
namespace {
constexpr float DEG = 3.14159265358979f / 180.0f;

// The enabled canvases of a world; the others lay out in full when they are enabled.
struct EnabledCanvases {
    std::vector<Canvas*> list;
};

template <class Out, size_t N>
void PutBits(Out& out, size_t& at, const float (&values)[N]) {
    // Copies the bits, not the value, so the comparison is exact and an unchanged NaN equals
    // itself instead of forcing a layout every frame.
    for (float v : values) std::memcpy(&out[at++], &v, sizeof v);
}
}  // namespace

Canvas::Settings Canvas::SettingsOf(const GridLayout& g) {
    // Zeroed, so unused slots compare equal. A grid fills 8 floats and 3 integers, 11 of the 12
    // slots; the array must grow before it takes more than one further setting.
    Settings s{};
    size_t at = 0;
    PutBits(s, at, {g.cellSize.x, g.cellSize.y, g.spacing.x, g.spacing.y, g.paddingLeft, g.paddingRight,
                    g.paddingTop, g.paddingBottom});
    s[at++] = static_cast<uint32_t>(g.constraint);
    s[at++] = static_cast<uint32_t>(g.constraintCount);
    s[at++] = g.fitContent ? 1 : 0;
    return s;
}

Canvas::Settings Canvas::SettingsOf(const AspectRatioFitter& f) {
    Settings s{};
    size_t at = 0;
    PutBits(s, at, {f.aspectRatio});
    s[at++] = static_cast<uint32_t>(f.aspectMode);
    return s;
}

// Top down: a node's own size first (fitter), then where its children go (grid), then theirs.
void Canvas::LayoutBranch(Node& n) {
    // An inactive branch is neither laid out nor watched.
    if (!n.activeInHierarchy()) return;
    if (auto* rt = n.GetComponent<RectTransform>()) rt->Relayout(false);
    for (auto* fitter : n.GetComponents<AspectRatioFitter>())
        if (fitter->isActiveAndEnabled()) {
            // Recorded before Apply, so a setting that applying alters shows up as a change at the
            // next check.
            m_watched.push_back({Ref<Component>(fitter), nullptr, fitter, SettingsOf(*fitter)});
            fitter->Apply();
        }
    for (auto* grid : n.GetComponents<GridLayout>())
        if (grid->isActiveAndEnabled()) {
            m_watched.push_back({Ref<Component>(grid), grid, nullptr, SettingsOf(*grid)});
            grid->Apply();
        }
    // Index and size are read afresh each turn, so a child list that changes during the walk
    // leaves no stale iterator.
    for (size_t i = 0; i < n.children().size(); ++i) {
        Node* child = n.children()[i].get();
        if (!child->destroying()) LayoutBranch(*child);
    }
}

void Canvas::LayoutChanged(const Node* from) {
    if (!from) return;
    // Above `from` a canvas holds it; below, a canvas's parent rectangle may have changed.
    for (Canvas* c : from->world().Local<EnabledCanvases>().list) {
        const Node* n = c->node();
        if (n == from || from->IsChildOf(n) || n->IsChildOf(from)) c->m_layoutDirty = true;
    }
}

bool Canvas::WatchedSettingsChanged() const {
    for (const Watched& w : m_watched) {
        // Must come first: grid and fitter are raw pointers, valid only while the component lives.
        // Just one of the two is set in each record.
        if (!w.component.alive()) return true;
        if (w.settings != (w.grid ? SettingsOf(*w.grid) : SettingsOf(*w.fitter))) return true;
    }
    return false;
}

void Canvas::Layout() {
    // Cleared first: what the layout itself changes lays out once more, as the next frame's
    // full pass would.
    m_layoutDirty = false;
    m_watched.clear();
    LayoutBranch(*node());
}

void Canvas::SetWorldCamera(Camera* camera) {
    m_camera = camera;
    // A disabled canvas only stores the camera; the Refresh in OnEnable places it later.
    if (isActiveAndEnabled()) Refresh();
}

bool Canvas::isRootCanvas() const {
    for (Node* p = node() ? node()->parent() : nullptr; p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Each canvas found higher up replaces the last, so the topmost one wins.
    for (Node* p = node() ? node()->parent() : nullptr; p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

int Canvas::effectiveSortingOrder() const {
    // Starts at this canvas's own node. A nested canvas of order 5 without overrideSorting,
    // directly under a root of order 2, answers 2.
    for (const Node* n = node(); n; n = n->parent())
        if (auto* c = n->GetComponent<Canvas>())
            if (c->overrideSorting || c->isRootCanvas()) return c->sortingOrder;
    return sortingOrder;
}

float Canvas::scaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    auto* scaler = root->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1;
    const Screen& s = world().screen();
    return scaler->ComputeScaleFactor(s.width, s.height);
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    Camera* cam = root->m_camera.get();
    // An inactive or disabled camera counts as none, so a world canvas then falls back to the main
    // camera.
    if (cam && !cam->isActiveAndEnabled()) cam = nullptr;
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return cam;
        case RenderMode::WorldSpace: return cam ? cam : Camera::main(world());
    }
    return nullptr;
}

Vector3 Canvas::ScreenToWorld(Vector2 screen, float depth) const {
    Camera* cam = eventCamera();
    if (!cam) return {screen.x, screen.y, 0};
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    // The depth argument matters only for world canvases; a camera canvas has a fixed plane.
    float d = root->renderMode == RenderMode::ScreenSpaceCamera ? root->planeDistance : depth;
    return cam->ScreenToWorldPoint({screen.x, screen.y, d});
}

Vector2 Canvas::WorldToScreen(Vector3 worldPoint) const {
    Camera* cam = eventCamera();
    if (!cam) return {worldPoint.x, worldPoint.y};
    Vector3 s = cam->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

void Canvas::Place(RectTransform& rt) {
    const Screen& screen = world().screen();
    const float factor = scaleFactor();
    // The root rectangle is the screen in canvas units, its pivot at the centre.
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0.5f, 0.5f});
    // A screen 1080 pixels wide at factor 0.5 makes the rectangle 2160 units wide.
    rt.SetSizeDelta({static_cast<float>(screen.width) / factor, static_cast<float>(screen.height) / factor});

    Transform& t = transform();
    Camera* cam = eventCamera();
    Vector3 position{static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) / 2, 0};
    Quaternion rotation = Quaternion::identity();
    float unit = factor;  // world units per canvas unit
    if (cam) {
        const Transform& ct = cam->transform();
        position = ct.position() + ct.forward() * planeDistance;
        rotation = ct.rotation();
        float worldHeight = cam->orthographic ? 2 * cam->orthographicSize
                                              : 2 * planeDistance * std::tan(cam->fieldOfView * 0.5f * DEG);
        // World units per pixel times pixels per canvas unit: orthographic size 5 on a screen 1000
        // pixels high gives 10 / 1000 = 0.01, and factor 2 makes it 0.02.
        unit = screen.height > 0 ? worldHeight / static_cast<float>(screen.height) * factor : 1;
    }
    t.SetPosition(position);
    t.SetRotation(rotation);
    Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
    // Dividing by the parent's scale cancels it, so the canvas ends at `unit` in world scale; an
    // axis the parent scales to 0 gets 0.
    t.SetLocalScale({div(unit, parentScale.x), div(unit, parentScale.y), div(unit, parentScale.z)});
}

void Canvas::Refresh() {
    if (!node() || !node()->activeInHierarchy()) return;
    // A nested canvas is laid out by its root's walk, not by itself.
    if (!isRootCanvas()) return;
    RectTransform* rt = node()->GetOrAddComponent<RectTransform>();
    if (renderMode != RenderMode::WorldSpace) Place(*rt);
    Layout();
    // Tells the next LateUpdate that this layout is done, so it is not repeated without a cause.
    m_laidOutAsRoot = true;
}

void Canvas::ForceUpdateCanvases(World& w) {
    for (Canvas* c : w.FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) c->Refresh();
}

void Canvas::ForceUpdateCanvases() {
    if (World* w = World::Current()) ForceUpdateCanvases(*w);
}

void Canvas::OnEnable() {
    // Listed before Refresh, so LayoutChanged can already reach this canvas while it is being laid
    // out.
    world().Local<EnabledCanvases>().list.push_back(this);
    Refresh();
}

void Canvas::OnDisable() { std::erase(world().Local<EnabledCanvases>().list, this); }
void Canvas::LateUpdate() {
    if (!node() || !node()->activeInHierarchy()) return;
    // Saved before the overwrite: a canvas that has just become a root, say by losing its parent
    // canvas, must lay out even when nothing marked it dirty.
    const bool wasRoot = m_laidOutAsRoot;
    m_laidOutAsRoot = isRootCanvas();
    if (!m_laidOutAsRoot) return;
    RectTransform* rt = node()->GetOrAddComponent<RectTransform>();
    // Placing costs little and follows the screen and the camera, which no stamp watches.
    if (renderMode != RenderMode::WorldSpace) Place(*rt);
    if (!wasRoot || m_layoutDirty || WatchedSettingsChanged()) Layout();
}

}  // namespace engine
