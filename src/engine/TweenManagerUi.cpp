// The tween starters for UI and drawn things: one-liners over `To<T>` that read and write a
// component through a weak reference and die with its node.
#include "engine/TweenManager.h"

#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"

namespace engine {
namespace {

// Adapts `get` and `set`, which work on a live component, to the getter and setter that `To<T>`
// takes. Callers name T explicitly, as a getter may return a temporary of that type; the other
// types are deduced.
template <class T, class C, class Get, class Set>
Tween On(TweenManager& tweens, C* component, Get get, Set set, T end, float duration) {
    // Null functions send `To` down its refusal path, so a null component still answers a `Tween`
    // and never reaches `component->node()` below.
    if (!component) return tweens.To<T>(nullptr, nullptr, end, duration);  // refused, logged
    // Both lambdas copy this reference instead of the raw pointer, because they are kept by the
    // tween and run long after this call has returned.
    Ref<C> ref(component);
    Tween t = tweens.To<T>(
        [ref, get]() -> T {
            // Looked up anew on each call. If the component is gone, the getter yields a default T
            // and the setter writes nothing.
            C* c = ref.get();
            return c ? get(*c) : T{};
        },
        [ref, set](T v) {
            if (C* c = ref.get()) set(*c, v);
        },
        end, duration);
    // Ties the tween to the node, so that `KillTarget` on that node finds it.
    t.SetTarget(Ref<Node>(component->node()));
    return t;
}

// Colour and alpha of anything with a public `color`.
template <class C>
Tween ColorOf(TweenManager& tweens, C* c, Color end, float duration) {
    // Writes all four channels, so alpha moves to `end.a` as well and competes with a Fade on the
    // same component.
    return On<Color>(tweens, c, [](C& x) { return x.color; }, [](C& x, Color v) { x.color = v; }, end, duration);
}
// Touches alpha alone, leaving red, green and blue free to change meanwhile. From 1 to 0, an eased
// value of 0.25 writes 0.75.
template <class C>
Tween AlphaOf(TweenManager& tweens, C* c, float end, float duration) {
    return On<float>(tweens, c, [](C& x) { return x.color.a; }, [](C& x, float v) { x.color.a = v; }, end, duration);
}

}  // namespace

Tween TweenManager::ColorTo(Graphic* g, Color end, float duration) { return ColorOf(*this, g, end, duration); }
Tween TweenManager::Fade(Graphic* g, float end, float duration) { return AlphaOf(*this, g, end, duration); }
Tween TweenManager::ColorTo(SpriteRenderer* s, Color end, float duration) { return ColorOf(*this, s, end, duration); }
Tween TweenManager::Fade(SpriteRenderer* s, float end, float duration) { return AlphaOf(*this, s, end, duration); }
Tween TweenManager::ColorTo(TextMesh* t, Color end, float duration) { return ColorOf(*this, t, end, duration); }
Tween TweenManager::Fade(TextMesh* t, float end, float duration) { return AlphaOf(*this, t, end, duration); }

Tween TweenManager::Fade(CanvasGroup* group, float end, float duration) {
    return On<float>(
        *this, group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float v) { g.alpha = v; }, end,
        duration);
}

Tween TweenManager::FillAmount(Image* image, float end, float duration) {
    return On<float>(
        *this, image, [](Image& i) { return i.fillAmount(); }, [](Image& i, float v) { i.SetFillAmount(v); }, end,
        duration);
}

Tween TweenManager::AnchorPos(RectTransform* rect, Vector2 end, float duration) {
    return On<Vector2>(
        *this, rect, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, end, duration);
}

// Reads y again at each write, so an AnchorPosY tween can run alongside. From x 10 to 50, an eased
// value of 0.5 writes 30 with the current y.
Tween TweenManager::AnchorPosX(RectTransform* rect, float end, float duration) {
    return On<float>(
        *this, rect, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float v) { r.SetAnchoredPosition({v, r.anchoredPosition().y}); }, end, duration);
}

Tween TweenManager::AnchorPosY(RectTransform* rect, float end, float duration) {
    return On<float>(
        *this, rect, [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float v) { r.SetAnchoredPosition({r.anchoredPosition().x, v}); }, end, duration);
}

Tween TweenManager::SizeDelta(RectTransform* rect, Vector2 end, float duration) {
    return On<Vector2>(
        *this, rect, [](RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, end, duration);
}

Tween TweenManager::OrthoSize(Camera* camera, float end, float duration) {
    return On<float>(
        *this, camera, [](Camera& c) { return c.orthographicSize; }, [](Camera& c, float v) { c.orthographicSize = v; },
        end, duration);
}

}  // namespace engine
