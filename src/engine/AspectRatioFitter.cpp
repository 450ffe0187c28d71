/*
 * Derives a rectangle's size from its aspect ratio. Two modes compute one side from the other; the
 * parent modes compute both from the parent's size.
 */
#include "engine/AspectRatioFitter.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/RectTransform.h"

namespace engine {

void AspectRatioFitter::Apply() {
    auto* rt = GetComponent<RectTransform>();
    // A ratio of 0 or less would give a division by zero or a negative side.
    if (!rt || aspectRatio <= 0) return;
    switch (aspectMode) {
        case AspectMode::None: return;
        case AspectMode::WidthControlsHeight:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rt->size().x / aspectRatio);
            return;
        case AspectMode::HeightControlsWidth:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rt->size().y * aspectRatio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            RectTransform* parent = rt->parentRect();
            if (!parent) return;
            Vector2 ps = parent->size();
            if (ps.x <= 0 || ps.y <= 0) return;
            const bool fit = aspectMode == AspectMode::FitInParent;
            // Width from the parent's height or height from its width, whichever fits (covers).
            Vector2 bySize{ps.y * aspectRatio, ps.y};
            // For a 200x100 parent and ratio 1.5, the first try is 150x100. Fitting keeps it, as
            // 150 is within 200; covering switches to 200x133.3.
            if ((bySize.x > ps.x) == fit) bySize = {ps.x, ps.x / aspectRatio};
            rt->transform().MarkPlacedByLayout();
            rt->SetAnchors({0, 0}, {1, 1});
            rt->SetAnchoredPosition({0, 0});
            // With anchors stretched over the parent, the delta is the difference from its size:
            // 150x100 in 200x100 gives (-50, 0).
            rt->SetSizeDelta(bySize - ps);
            return;
        }
    }
}

}  // namespace engine
