/*
 * Clamps the height, then stores and applies the same value: 60 becomes 100, 450 becomes 400.
 */
#include "ui/BannerAdsUI.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/RectTransform.h"

namespace Drovik {

void BannerAdsUI::SetSize(float height) {
    m_Height = std::clamp(height, MIN_HEIGHT, MAX_HEIGHT);
    auto* rect = node()->GetOrAddComponent<engine::RectTransform>();
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, m_Height);
}

}  // namespace Drovik
