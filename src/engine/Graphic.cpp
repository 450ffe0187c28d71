/*
 * Answers the geometric and alpha questions about a UI element by combining its own rectangle and
 * colour with the canvas and canvas groups above it.
 */
#include "engine/Graphic.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return node() ? node()->GetComponentInParent<Canvas>() : nullptr; }

float Graphic::EffectiveAlpha() const { return color.a * CanvasGroup::At(node()).alpha; }

bool Graphic::ContainsScreenPoint(Vector2 screen) const {
    RectTransform* rt = rectTransform();
    Canvas* c = canvas();
    if (!rt || !c) return false;
    float depth = 0;
    // Without an event camera the depth stays 0.
    if (Camera* cam = c->eventCamera()) {
        // World canvases: the depth of this rectangle in front of the camera.
        const Transform& ct = cam->transform();
        // Projecting the offset onto the camera's forward axis gives distance along the view
        // direction, not straight-line distance.
        depth = Vector3::Dot(transform().position() - ct.position(), ct.forward());
    }
    return rt->ContainsWorldPoint(c->ScreenToWorld(screen, depth));
}

}  // namespace engine
