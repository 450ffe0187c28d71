/*
 * Turns a screen size into a scale factor by blending the width and height ratios as logarithms.
 */
#include "engine/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
    float logWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
    float logHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Twice the reference width and half its height give logs 1 and -1; match 0.5 yields 2^0 = 1.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine
