#pragma once
#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

/// How many screen pixels one unit of its canvas spans. With `ScaleWithScreenSize` the canvas
/// keeps the reference resolution's layout on any screen, matching the width, the height, or
/// (geometrically) between them.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    /// Used with `ConstantPixelSize`.
    float scaleFactor = 1;
    Vector2 referenceResolution{1080, 1920};
    /// 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0;
    /// Pixels of a sprite that make one canvas unit at native size.
    float referencePixelsPerUnit = 100;

    /// Screen pixels per canvas unit for a screen of this size.
    float ComputeScaleFactor(int screenWidth, int screenHeight) const;
};

}  // namespace engine
