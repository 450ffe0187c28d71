/*
 * Routes presses, drags and wheel turns to the UI. `OnEnable` installs an input handler that
 * passes a press to the world's current event system; its `HandlePress` finds the topmost picture
 * and records, per finger, the button or scroll view concerned. `Update` then follows the recorded
 * fingers through the touch list, scrolling, pressing waiting buttons and releasing held ones.
 * `m_presses` is the link between the two steps, and the list of systems is kept per world.
 */
#include "engine/EventSystem.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {
using Systems = std::vector<Ref<EventSystem>>;

// How a picture draws: whether at all, and with which canvas's order.
struct Drawn {
    bool visible = false;
    bool overlay = false;
    int sortingOrder = 0;
};

// Climbs to the topmost canvas, which decides overlay or camera; the nearest canvas with
// `overrideSorting` decides the order. A canvas overriding with order 5 below a root of order 1
// yields 5 with the root's mode.
Drawn HowDrawn(const Node& n) {
    Drawn d;
    const Canvas* sorting = nullptr;
    const Canvas* root = nullptr;
    for (const Node* p = &n; p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) {
            if (!c->enabled()) return d;  // a disabled canvas draws nothing below it
            if (!sorting && c->overrideSorting) sorting = c;
            root = c;
        }
    if (!root) return d;
    d.visible = true;
    // A root that has no event camera is treated as an overlay, whatever its mode.
    d.overlay = root->renderMode == Canvas::RenderMode::ScreenSpaceOverlay || !root->eventCamera();
    d.sortingOrder = (sorting ? sorting : root)->sortingOrder;
    return d;
}

/// The nearest enabled scroll view at or above `n`.
ScrollRect* ScrollAbove(Node* n) {
    for (; n; n = n->parent())
        if (auto* scroll = n->GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled()) return scroll;
    return nullptr;
}

/// The point lies outside a scroll view's rectangle above `n`: what is drawn there is clipped.
bool ClippedAway(const Node& n, const Canvas& canvas, Vector2 screenPoint) {
    // Starts at the parent, so a scroll view does not clip a picture on its own node. With nested
    // views the point must lie inside each of them.
    for (const Node* p = n.parent(); p; p = p->parent())
        if (auto* scroll = p->GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled())
            if (RectTransform* view = scroll->viewRect();
                view && !view->ContainsWorldPoint(canvas.ScreenToWorld(screenPoint, 0)))
                return true;
    return false;
}

/// The screen point in the view's own space.
Vector2 InView(const RectTransform& view, const Canvas& canvas, Vector2 screenPoint) {
    const Vector3 local = view.transform().InverseTransformPoint(canvas.ScreenToWorld(screenPoint, 0));
    return {local.x, local.y};
}
}  // namespace

EventSystem* EventSystem::current() {
    World* w = World::Current();
    return w ? current(*w) : nullptr;
}

EventSystem* EventSystem::current(World& world) {
    // The list is in the order of enabling, so the system enabled earliest among the active ones
    // wins.
    for (const Ref<EventSystem>& es : world.Local<Systems>())
        if (EventSystem* e = es.get(); e && e->isActiveAndEnabled()) return e;
    return nullptr;
}

void EventSystem::OnEnable() {
    auto& systems = world().Local<Systems>();
    // Removing its own entry as well as dead ones keeps the list free of duplicates; a system
    // enabled again goes to the end.
    std::erase_if(systems, [this](const Ref<EventSystem>& r) { return !r.alive() || r.get() == this; });
    systems.emplace_back(this);
    World* w = &world();
    // Captures the world rather than `this`, so the handler looks up the current system at each
    // press and still works after the system that installed it is gone.
    world().input().SetUiHandler([w](const PointerPress& press) {
        EventSystem* es = current(*w);
        return es && es->HandlePress(press);
    });
}

void EventSystem::OnDisable() {
    auto& systems = world().Local<Systems>();
    std::erase_if(systems, [this](const Ref<EventSystem>& r) { return !r.alive() || r.get() == this; });
    m_presses.clear();
    // This system has already left the list, so the handler is removed just when no other active
    // system can serve it.
    if (!current(world())) world().input().SetUiHandler({});
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    struct Hit {
        RaycastResult result;
        bool overlay;
    };
    std::vector<Hit> hits;
    int depth = 0;
    world().Walk(false, [&](const Node& n) {
        for (Graphic* g : n.GetComponents<Graphic>()) {
            if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
            // Counted before the visibility and position tests, so the number reflects the place
            // in the walk, not among the hits.
            const int at = depth++;
            Drawn d = HowDrawn(n);
            if (!d.visible || !CanvasGroup::At(&n).blocksRaycasts) continue;
            if (!g->ContainsScreenPoint(screenPoint)) continue;
            if (const Canvas* canvas = g->canvas(); canvas && ClippedAway(n, *canvas, screenPoint)) continue;
            hits.push_back({{Ref<Graphic>(g), const_cast<Node*>(&n), d.sortingOrder, at}, d.overlay});
        }
        return true;
    });
    // Overlays above camera canvases, then higher sorting order, then later in the hierarchy.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.overlay != b.overlay) return a.overlay;
        if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
        return a.result.depth > b.result.depth;
    });
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(h.result);
    return out;
}

bool EventSystem::IsPointerOverUI(int fingerId) const {
    // The record outlives the press, so the frame test limits a true answer to the frame in which
    // the press arrived.
    auto it = m_presses.find(fingerId);
    return it != m_presses.end() && it->second.frame == Time::frameCount() && it->second.overUi;
}

// Answers true when any picture is hit, even one with neither a button nor a scroll view above it.
bool EventSystem::HandlePress(const PointerPress& press) {
    std::vector<RaycastResult> hits = RaycastAll(press.screenPosition);
    PressRecord& record = m_presses[press.fingerId];
    // A finger id can be pressed again while its old record is still dragging; that drag must end
    // before the record is overwritten.
    if (ScrollRect* held = record.scroll.get(); held && record.dragging) held->EndDrag();
    record = PressRecord{};
    record.frame = Time::frameCount();
    record.overUi = !hits.empty();
    if (hits.empty()) return false;
    ScrollRect* scroll = ScrollAbove(hits.front().node);
    // The nearest button at or above the top picture takes it, even one that refuses it; one
    // inside a scroll view waits to see whether the press becomes a drag.
    for (Node* n = hits.front().node; n; n = n->parent()) {
        // The search for a button ends at the scroll view, so a press on its content does not
        // reach a button on that node or above it.
        if (scroll && n == scroll->node()) break;
        if (auto* button = n->GetComponent<Button>()) {
            // Not pressed yet: `Drag` presses it on lifting, unless the finger has moved far
            // enough to scroll.
            if (scroll) record.pending = button;
            else if (button->Press()) record.button = button;
            break;
        }
    }
    if (scroll) {
        record.scroll = scroll;
        record.canvas = hits.front().graphic.get() ? hits.front().graphic->canvas() : nullptr;
        record.start = record.last = press.screenPosition;
    }
    return true;
}

void EventSystem::Drag(PressRecord& record, int finger) {
    ScrollRect* scroll = record.scroll.get();
    const Canvas* canvas = record.canvas.get();
    const Touch* touch = nullptr;
    Touch found;
    for (int i = 0, n = Input::touchCount(); i < n; ++i)
        if (Touch t = Input::GetTouch(i); t.fingerId == finger) {
            found = t;
            touch = &found;
        }
    // A finger missing from the touch list counts as lifted, so a drag cannot stay open without
    // its touch.
    const bool lifted = !touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled;
    // The frame of the press is skipped, since `HandlePress` has just stored that position.
    if (touch && scroll && canvas && record.frame != Time::frameCount()) {
        const Vector2 at = touch->position;
        if (!record.dragging && Vector2::Distance(at, record.start) > DRAG_THRESHOLD) {
            record.dragging = true;
            // From here on the press is a scroll, and lifting the finger no longer clicks the
            // button.
            record.pending = nullptr;
            scroll->BeginDrag();
        }
        if (record.dragging) {
            RectTransform* view = scroll->viewRect();
            // Both points are converted before subtracting, so the movement is in the view's own
            // units, not in screen pixels.
            const Vector2 delta = view ? InView(*view, *canvas, at) - InView(*view, *canvas, record.last) : Vector2{};
            scroll->ScrollBy(delta);
            // The last move before the lift is the speed it glides on with; a finger that
            // stood still before lifting leaves none.
            const float dt = Time::unscaledDeltaTime();
            if (dt > 0 && !lifted)
                scroll->velocity = {scroll->horizontal ? delta.x / dt : 0, scroll->vertical ? delta.y / dt : 0};
        }
        // Follows the finger below the threshold too, so when the drag begins the content moves by
        // the last step alone and does not jump the whole distance from `start`.
        record.last = at;
    }
    if (!lifted) return;
    if (record.dragging && scroll) scroll->EndDrag();
    else if (Button* button = record.pending.get(); button && button->Press()) button->Release();
    // The record itself stays in the map, where `IsPointerOverUI` may still ask for it.
    record.scroll = nullptr;
    record.pending = nullptr;
    record.dragging = false;
}

void EventSystem::Wheel() {
    const Vector2 notches = Input::mouseScrollDelta();
    if (notches.x == 0 && notches.y == 0) return;
    const std::vector<RaycastResult> hits = RaycastAll(Input::mouseScrollPosition());
    ScrollRect* scroll = hits.empty() ? nullptr : ScrollAbove(hits.front().node);
    // A finger dragging the view takes precedence, and the wheel turn is dropped.
    if (!scroll || scroll->IsDragging()) return;
    // Ends any glide left from a drag, so it does not add to the wheel's step.
    scroll->StopMovement();
    // A turn away from the player shows what lies above: the content moves down.
    scroll->ScrollBy({-notches.x * scroll->scrollSensitivity, -notches.y * scroll->scrollSensitivity});
}

void EventSystem::Update() {
    Wheel();
    for (auto& [finger, record] : m_presses) {
        // Handled first and apart from `record.button`: `HandlePress` fills either the scroll view
        // or the held button, not both.
        if (record.scroll) Drag(record, finger);
        Button* button = record.button.get();
        if (!button) continue;
        bool released = false;
        for (int i = 0, n = Input::touchCount(); i < n; ++i) {
            Touch t = Input::GetTouch(i);
            if (t.fingerId == finger && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)) released = true;
        }
        if (!released) continue;
        // Cleared before the call, so the record no longer refers to the button while `Release`
        // runs.
        record.button = nullptr;
        button->Release();
    }
}

}  // namespace engine
