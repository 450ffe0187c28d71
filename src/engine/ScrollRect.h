#pragma once
#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/Vector2.h"

namespace engine {

/// A scroll view: `content` moves inside the view (`viewport`, else the node's own rectangle)
/// on the axes that scroll. The normalised position is 0 at the content's left/bottom edge and
/// 1 at its right/top edge. State only: dragging is the window runner's.
class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Vector2 velocity;
    Signal<Vector2> onValueChanged;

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
};

}  // namespace engine
