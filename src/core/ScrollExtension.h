#pragma once

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Drovik {

/// Brings a list cell into view.
class ScrollExtension {
public:
    /// After the canvases are re-laid: the content's anchored position becomes content − item
    /// (both in the scroll view's local space), 0 on an axis the view does not scroll. Nothing
    /// (logged) without a view, its content or the item.
    static void ScrollTo(engine::ScrollRect* scroll, const engine::RectTransform* item);
};

}  // namespace Drovik
