/*
 * Moves a content rectangle inside a view by shifting its anchored position. Every read and move
 * starts from Bounds, which measures both rectangles in the view's local space. ScrollBy takes
 * relative moves and clamps them to the content's edges, and the glide in Update goes through it;
 * the normalised setters go through SetAxis, which places one axis absolutely. Both paths invoke
 * onValueChanged only after a real shift.
 */
#include "engine/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

namespace engine {

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

// Takes the smallest box around the content's four world corners once they are brought into view
// space, so a rotated or scaled content is measured as it appears there. The outputs are left
// untouched when it returns false.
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
        // With nothing hidden there is no range to divide by, so the answer is only which side the
        // content starts on.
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
    // The inverse of normalizedPosition: with a view from 0 to 100 and a content 300 wide, 0.25
    // puts the content's low edge at 0 - 0.25 * 200 = -50.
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

bool ScrollRect::ScrollBy(Vector2 delta) {
    RectTransform* c = content.get();
    Vector2 cMin, cSize, vMin, vSize;
    if (!c || !Bounds(cMin, cSize, vMin, vSize)) return false;
    // Where the content may sit on an axis: a smaller content at the view's start (left, top),
    // a larger one covering the view.
    auto move = [](float want, float lo, float size, float viewLo, float viewSize, bool fromTop) {
        const float hidden = size - viewSize;
        float minShift, maxShift;
        if (hidden <= 0) {
            const float start = fromTop ? (viewLo + viewSize) - (lo + size) : viewLo - lo;
            minShift = maxShift = start;
        } else {
            // View 0 to 100 and content -50 to 250 allow shifts from -150 to 50, so a wanted 80
            // becomes 50. The two limits differ by `hidden`, which is positive here, so the
            // clamp's range is never reversed.
            minShift = (viewLo + viewSize) - (lo + size);  // the content's far edge at the view's
            maxShift = viewLo - lo;                        // its near edge at the view's
        }
        return std::clamp(want, minShift, maxShift);
    };
    const Vector2 shift{horizontal ? move(delta.x, cMin.x, cSize.x, vMin.x, vSize.x, false) : 0.0f,
                        vertical ? move(delta.y, cMin.y, cSize.y, vMin.y, vSize.y, true) : 0.0f};
    if (shift.x == 0 && shift.y == 0) return false;
    Vector2 p = c->anchoredPosition();
    c->SetAnchoredPosition({p.x + shift.x, p.y + shift.y});
    onValueChanged.Invoke(normalizedPosition());
    return true;
}

void ScrollRect::Update() {
    if (m_dragging || !inertia || (velocity.x == 0 && velocity.y == 0)) return;
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    const Vector2 before = content ? content->anchoredPosition() : Vector2{};
    ScrollBy({velocity.x * dt, velocity.y * dt});
    // Measured per axis, because ScrollBy's result is true when either axis moved. The content is
    // looked up again since listeners ran in between.
    const Vector2 moved = content ? content->anchoredPosition() - before : Vector2{};
    // An edge stops the glide on its axis.
    const float keep = std::pow(decelerationRate, dt);
    // Raising the rate to dt makes the slowdown independent of frame length: at 0.135, two
    // half-second steps keep about 0.37 each, the same 0.135 as one full second.
    velocity = {moved.x == 0 ? 0.0f : velocity.x * keep, moved.y == 0 ? 0.0f : velocity.y * keep};
    // The decay alone never reaches zero, so a glide below one unit a second on both axes is
    // ended.
    if (std::abs(velocity.x) < 1 && std::abs(velocity.y) < 1) velocity = {};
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
