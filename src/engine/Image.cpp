/*
 * Holds the image's fill fraction and sizes its rectangle from the sprite.
 */
#include "engine/Image.h"

#include <algorithm>

#include "engine/RectTransform.h"

namespace engine {
namespace {
constexpr float REFERENCE_PIXELS_PER_UNIT = 100;
}

void Image::SetFillAmount(float value) { m_fillAmount = std::clamp(value, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt || sprite->pixelsPerUnit <= 0) return;
    // With both anchors at one point, the size delta is the actual size. A 200 by 100 sprite at 50
    // pixels per unit becomes 400 by 200.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite->pixelSize * (REFERENCE_PIXELS_PER_UNIT / sprite->pixelsPerUnit));
}

}  // namespace engine
