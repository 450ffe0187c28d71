#include "engine/ScrollRect.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/RectTransform.h"

namespace engine {

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Vector2& contentMin, Vector2& contentSize, Vector2& viewMin, Vector2& viewSize) const {
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!view || !c) return false;
    Rect vr = view->rect();
    viewMin = vr.min();
    viewSize = vr.size();
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (auto& w : corners) {
        Vector3 p = view->transform().InverseTransformPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    contentMin = lo;
    contentSize = hi - lo;
    return true;
}

Vector2 ScrollRect::normalizedPosition() const {
    Vector2 cMin, cSize, vMin, vSize;
    if (!Bounds(cMin, cSize, vMin, vSize)) return {};
    auto axis = [](float cm, float cs, float vm, float vs) {
        float hidden = cs - vs;
        if (hidden <= 0) return vm > cm ? 1.0f : 0.0f;
        return (vm - cm) / hidden;
    };
    return {axis(cMin.x, cSize.x, vMin.x, vSize.x), axis(cMin.y, cSize.y, vMin.y, vSize.y)};
}

void ScrollRect::SetAxis(int axis, float value) {
    Vector2 cMin, cSize, vMin, vSize;
    RectTransform* c = content.get();
    if (!c || !Bounds(cMin, cSize, vMin, vSize)) return;
    float cm = axis == 0 ? cMin.x : cMin.y;
    float hidden = axis == 0 ? cSize.x - vSize.x : cSize.y - vSize.y;
    float vm = axis == 0 ? vMin.x : vMin.y;
    float target = vm - value * std::max(0.0f, hidden);
    float delta = target - cm;
    if (delta == 0) return;
    // The content sits in the view's space (its child, unscaled), so view units move it alike.
    Vector2 p = c->anchoredPosition();
    if (axis == 0) p.x += delta;
    else p.y += delta;
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    if (horizontal) SetAxis(0, value.x);
    if (vertical) SetAxis(1, value.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    if (horizontal) SetAxis(0, value);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    if (vertical) SetAxis(1, value);
}

}  // namespace engine
