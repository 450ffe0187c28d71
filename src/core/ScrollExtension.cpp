/*
 * Shifts a scroll view's content so that the given item's pivot lands where the content's pivot
 * was measured.
 */
#include "core/ScrollExtension.h"

#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Transform.h"

namespace Drovik {

void ScrollExtension::ScrollTo(engine::ScrollRect* scroll, const engine::RectTransform* item) {
    engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content || !item) {
        engine::Log::Error("ScrollTo: no scroll view, content or item");
        return;
    }
    // Has to run before the positions are read, or they would come from the layout before the
    // latest changes.
    engine::Canvas::ForceUpdateCanvases(scroll->world());
    const engine::Transform& view = scroll->transform();
    const engine::Vector3 contentAt = view.InverseTransformPoint(content->transform().position());
    const engine::Vector3 itemAt = view.InverseTransformPoint(item->transform().position());
    // With the content at y 100 and the item at y -200 in view space, the new y is 300.
    content->SetAnchoredPosition({scroll->horizontal ? contentAt.x - itemAt.x : 0,
                                  scroll->vertical ? contentAt.y - itemAt.y : 0});
}

}  // namespace Drovik
