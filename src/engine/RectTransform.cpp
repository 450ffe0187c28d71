/*
 * Places UI rectangles by turning anchors, pivot and size into the transform's local position.
 * Sizes are worked out afresh up the chain of parents, while the anchored position is read against
 * the parent rectangle remembered at the last placement. Setters that alter the shape go through
 * `Reshape`, which re-places this rectangle and then its children. `Relayout` carries a parent's
 * change downwards by comparing the remembered rectangle with the present one.
 */
#include "engine/RectTransform.h"

#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/SameBits.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    Node* p = node() ? node()->parent() : nullptr;
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

// Without a parent rectangle this is empty, so the anchors add nothing and the size is just
// `sizeDelta`. Otherwise `rect()` asks its own parent in turn, up to the root.
Rect RectTransform::ParentRectNow() const {
    RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

// The pivot picks the point between the anchors. With anchors 0 and 1 in x, pivot 0.25 and a
// parent from -100 to 100, the reference is -100 + 0.25 * 200 = -50.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    Vector2 a{m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x,
              m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y};
    return {parent.x + a.x * parent.width, parent.y + a.y * parent.height};
}

Vector2 RectTransform::anchoredPosition() const {
    // The node is compared as well as its rectangle, because two parents without a `RectTransform`
    // would both give nullptr. The stored node pointer is only compared, never followed.
    const bool sameParent = m_placed && node() && node()->parent() == m_placedParentNode &&
                            m_placedParent.get() == parentRect();
    Rect parent = sameParent ? m_placedParentRect : ParentRectNow();
    Vector3 local = transform().localPosition();
    return Vector2{local.x, local.y} - AnchorReference(parent);
}

void RectTransform::SetLocalXY(Vector2 p) {
    Vector3 local = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, local.z});
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    const Rect parent = ParentRectNow();
    RectTransform* parentRt = parentRect();
    const Node* parentNode = node() ? node()->parent() : nullptr;
    const Vector2 xy = AnchorReference(parent) + p;
    const Vector3 local = transform().localPosition();
    // When the parent, its rectangle and the resulting position all match, nothing is written and
    // the canvas is not told of a change.
    const bool same = m_placed && m_placedParent.get() == parentRt && m_placedParentNode == parentNode &&
                      SameBits(m_placedParentRect, parent) && SameBits(xy.x, local.x) && SameBits(xy.y, local.y);
    if (same) return;
    // A handle to the same live parent stands as it is (making one costs a shared count).
    if (!(m_placedParent.get() == parentRt && parentRt)) m_placedParent = parentRt;
    m_placedParentNode = parentNode;
    m_placedParentRect = parent;
    m_placed = true;
    SetLocalXY(xy);
    Canvas::LayoutChanged(node());
}

template <class F>
void RectTransform::Reshape(F&& change) {
    // Must be read before `change` runs, since it depends on the anchors and pivot about to be
    // altered.
    Vector2 kept = anchoredPosition();
    change();
    // Reported here too because `SetAnchoredPosition` returns early when the position comes out
    // the same, as it can when only the size changed.
    Canvas::LayoutChanged(node());
    SetAnchoredPosition(kept);
    RelayoutChildren();
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, m_anchorMax); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(m_anchorMin, v); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == m_anchorMin && max == m_anchorMax) return;
    Reshape([&] {
        m_anchorMin = min;
        m_anchorMax = max;
    });
}
void RectTransform::SetPivot(Vector2 v) {
    if (v != m_pivot) Reshape([&] { m_pivot = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v != m_sizeDelta) Reshape([&] { m_sizeDelta = v; });
}

Vector2 RectTransform::size() const {
    Rect parent = ParentRectNow();
    return {(m_anchorMax.x - m_anchorMin.x) * parent.width + m_sizeDelta.x,
            (m_anchorMax.y - m_anchorMin.y) * parent.height + m_sizeDelta.y};
}

// The inverse of `size()`: with anchors 0 and 1 in a parent 200 wide, a width of 150 needs a delta
// of -50.
void RectTransform::SetSize(Vector2 size) {
    Rect parent = ParentRectNow();
    SetSizeDelta({size.x - (m_anchorMax.x - m_anchorMin.x) * parent.width,
                  size.y - (m_anchorMax.y - m_anchorMin.y) * parent.height});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
    Vector2 s = size();
    if (axis == Axis::Horizontal) s.x = value;
    else s.y = value;
    SetSize(s);
}

// The pivot is the local origin, so a 100x40 rectangle with a centred pivot starts at (-50, -20).
Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Rect r = rect();
    corners[0] = transform().TransformPoint({r.x, r.y, 0});
    corners[1] = transform().TransformPoint({r.x, r.y + r.height, 0});
    corners[2] = transform().TransformPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = transform().TransformPoint({r.x + r.width, r.y, 0});
}

// Depth is dropped only after the conversion to local space, so a tilted rectangle is tested in
// its own plane.
bool RectTransform::ContainsWorldPoint(Vector3 world) const {
    Vector3 local = transform().InverseTransformPoint(world);
    return rect().Contains({local.x, local.y});
}

// Position in, same position out: the element stays put, and what matters is that the parent's
// rectangle is recorded.
void RectTransform::Awake() {
    // From now on a change of the parent's rectangle keeps where this one stands in it.
    if (!m_placed) SetAnchoredPosition(anchoredPosition());
}

void RectTransform::Relayout(bool withChildren) {
    const bool sameParent = m_placed && node() && node()->parent() == m_placedParentNode &&
                            m_placedParent.get() == parentRect();
    if (!sameParent) {
        // Newly placed or moved under another parent: the node's position stands as it is.
        m_placedParent = parentRect();
        m_placedParentNode = node() ? node()->parent() : nullptr;
        m_placedParentRect = ParentRectNow();
        m_placed = true;
        Canvas::LayoutChanged(node());
    } else if (!(ParentRectNow() == m_placedParentRect)) {
        // Reads against the old rectangle and writes against the new one. With both anchors at 1
        // and a centred parent growing from 200 to 300 wide, local x 90 reads as -10 from the old
        // edge at 100 and becomes 140 at the new edge of 150.
        SetAnchoredPosition(anchoredPosition());
    }
    // Children are visited even when this rectangle did not move, since each compares its own
    // remembered parent.
    if (withChildren) RelayoutChildren();
}

void RectTransform::RelayoutChildren() {
    if (!node()) return;
    // The walk ends at a child without a `RectTransform`; nodes below it have no parent rectangle
    // to follow.
    for (const auto& child : node()->children()) {
        if (child->destroying()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) rt->Relayout();
    }
}

}  // namespace engine
