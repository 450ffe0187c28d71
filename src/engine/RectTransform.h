#pragma once
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

/// A UI element's rectangle, placed relative to its parent's rectangle. The node's transform
/// keeps the truth for position (so moving the node by its world position works), and the
/// anchored position is read from it: the pivot's offset from the anchor point, which lies
/// between the two anchors as the pivot lies within the rectangle. The size is the anchors'
/// span of the parent plus `sizeDelta`. When a parent's rectangle changes, its children keep
/// their anchored positions.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return m_anchorMin; }
    Vector2 anchorMax() const { return m_anchorMax; }
    Vector2 pivot() const { return m_pivot; }
    Vector2 sizeDelta() const { return m_sizeDelta; }
    /// Changing anchors or the pivot keeps the anchored position (the rectangle moves).
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    /// The rectangle's size (anchors' span of the parent plus `sizeDelta`).
    Vector2 size() const;
    /// Sets `sizeDelta` so the size becomes `size` with the current anchors.
    void SetSize(Vector2 size);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// The rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    /// Bottom-left, top-left, top-right, bottom-right, in world space.
    void GetWorldCorners(Vector3 corners[4]) const;
    /// Is the world point inside the rectangle (seen along the node's z axis)?
    bool ContainsWorldPoint(Vector3 world) const;

    void Awake() override;

    /// The parent node's rectangle, or nullptr.
    RectTransform* parentRect() const;
    /// Re-places this rectangle (and those below it) after its parent's rectangle changed; the
    /// setters do it by themselves, and `Canvas::ForceUpdateCanvases` for everything.
    void Relayout(bool withChildren = true);

private:
    Rect ParentRectNow() const;
    Vector2 AnchorReference(const Rect& parent) const;
    /// Keeps the anchored position across `change`, which alters anchors, pivot or size.
    template <class F>
    void Reshape(F&& change);
    void SetLocalXY(Vector2 p);
    void RelayoutChildren();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100, 100};
    // The parent rectangle the local position was last placed against: the anchored position is
    // read against it, so it stays put until the rectangle is re-placed.
    Ref<RectTransform> m_placedParent;
    const Node* m_placedParentNode = nullptr;
    Rect m_placedParentRect;
    bool m_placed = false;
};

}  // namespace engine
