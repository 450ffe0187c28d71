#pragma once
#include <memory>

#include "engine/Graphic.h"
#include "engine/Material.h"
#include "engine/Sprite.h"

namespace engine {

/// A sprite in a UI rectangle. A filled image shows `fillAmount` (0..1) of itself.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    /// nullptr: the plain look.
    std::shared_ptr<const Material> material;

    float fillAmount() const { return m_fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float value);
    /// Drawn in grey (a grey material is on).
    bool isGrey() const { return material && material->grey; }
    /// Sizes the rectangle to the sprite's pixels (at 100 pixels per canvas unit); nothing
    /// without a sprite or a rectangle.
    void SetNativeSize();

private:
    float m_fillAmount = 1;
};

}  // namespace engine
