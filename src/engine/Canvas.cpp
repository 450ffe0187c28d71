#include "engine/Canvas.h"

#include <cmath>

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

// Top down: a node's own size first (fitter), then where its children go (grid), then theirs.
void LayoutBranch(Node& n) {
    if (!n.activeInHierarchy()) return;
    if (auto* rt = n.GetComponent<RectTransform>()) rt->Relayout(false);
    for (auto* fitter : n.GetComponents<AspectRatioFitter>())
        if (fitter->isActiveAndEnabled()) fitter->Apply();
    for (auto* grid : n.GetComponents<GridLayout>())
        if (grid->isActiveAndEnabled()) grid->Apply();
    for (size_t i = 0; i < n.children().size(); ++i) {
        Node* child = n.children()[i].get();
        if (!child->destroying()) LayoutBranch(*child);
    }
}
}  // namespace

void Canvas::SetWorldCamera(Camera* camera) {
    m_camera = camera;
    if (isActiveAndEnabled()) Refresh();
}

bool Canvas::isRootCanvas() const {
    for (Node* p = node() ? node()->parent() : nullptr; p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Node* p = node() ? node()->parent() : nullptr; p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

int Canvas::effectiveSortingOrder() const {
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
        unit = screen.height > 0 ? worldHeight / static_cast<float>(screen.height) * factor : 1;
    }
    t.SetPosition(position);
    t.SetRotation(rotation);
    Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
    t.SetLocalScale({div(unit, parentScale.x), div(unit, parentScale.y), div(unit, parentScale.z)});
}

void Canvas::Refresh() {
    if (!node() || !node()->activeInHierarchy()) return;
    if (!isRootCanvas()) return;
    RectTransform* rt = node()->GetOrAddComponent<RectTransform>();
    if (renderMode != RenderMode::WorldSpace) Place(*rt);
    LayoutBranch(*node());
}

void Canvas::ForceUpdateCanvases(World& w) {
    for (Canvas* c : w.FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) c->Refresh();
}

void Canvas::ForceUpdateCanvases() {
    if (World* w = World::Current()) ForceUpdateCanvases(*w);
}

void Canvas::OnEnable() { Refresh(); }
void Canvas::LateUpdate() { Refresh(); }

}  // namespace engine
