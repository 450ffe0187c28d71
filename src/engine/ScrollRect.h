#pragma once
#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/Vector2.h"

namespace engine {

/// A scroll view: `content` moves inside the view (`viewport`, else the node's own rectangle)
/// on the axes that scroll. The normalised position is 0 at the content's left/bottom edge and
/// 1 at its right/top edge. The event system drags it and turns it with the mouse wheel; after
/// a drag it glides on (real time), slowing, and it never leaves its content's bounds: a content
/// smaller than the view stays at its top left.
class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    /// View units a second, while it glides.
    Vector2 velocity;
    bool inertia = true;
    /// The part of its speed a glide keeps after a second.
    float decelerationRate = 0.135f;
    /// View units one notch of the mouse wheel moves the content.
    float scrollSensitivity = 120;
    Signal<Vector2> onValueChanged;

    /// Moves the content by `delta` view units on the axes that scroll, kept inside its bounds;
    /// false when it could not move at all.
    bool ScrollBy(Vector2 delta);
    /// A drag holds the content under the finger: no glide while it lasts.
    void BeginDrag() {
        m_dragging = true;
        StopMovement();
    }
    void EndDrag() { m_dragging = false; }
    bool IsDragging() const { return m_dragging; }
    /// The glide.
    void Update() override;

    /// The view rectangle: `viewport`, else the node's own.
    RectTransform* viewRect() const;
    Vector2 normalizedPosition() const;
    /// Moves the content (on the axes that scroll); 0 on an axis the content does not overflow.
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    void StopMovement() { velocity = {}; }

private:
    /// The content's and the view's bounds in the view's local space.
    bool Bounds(Vector2& contentMin, Vector2& contentSize, Vector2& viewMin, Vector2& viewSize) const;
    void SetAxis(int axis, float value);
    bool m_dragging = false;
};

}  // namespace engine
