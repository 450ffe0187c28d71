#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;

/// Base of everything the UI draws in a rectangle (image, raw image, text, skeleton). With
/// `raycastTarget` a press inside its rectangle lands on it and stops there.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    /// The nearest canvas at or above the node, or nullptr (a graphic outside a canvas is
    /// neither drawn nor hit).
    Canvas* canvas() const;
    /// `color.a` times the alpha of the canvas groups above.
    float EffectiveAlpha() const;
    /// Is the screen point inside the rectangle, as its canvas's camera sees it?
    bool ContainsScreenPoint(Vector2 screen) const;
};

}  // namespace engine
