/*
 * Applies the given height unclamped, adding a RectTransform if the node has none.
 */
#include "ui/BannerAds.h"

#include "engine/Node.h"
#include "engine/RectTransform.h"

namespace Drovik {

void BannerAds::SetBannerHeight(float height) {
    auto* rect = node()->GetOrAddComponent<engine::RectTransform>();
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

}  // namespace Drovik
