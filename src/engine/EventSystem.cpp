#include "engine/EventSystem.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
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
    d.overlay = root->renderMode == Canvas::RenderMode::ScreenSpaceOverlay || !root->eventCamera();
    d.sortingOrder = (sorting ? sorting : root)->sortingOrder;
    return d;
}
}  // namespace

EventSystem* EventSystem::current() {
    World* w = World::Current();
    return w ? current(*w) : nullptr;
}

EventSystem* EventSystem::current(World& world) {
    for (const Ref<EventSystem>& es : world.Local<Systems>())
        if (EventSystem* e = es.get(); e && e->isActiveAndEnabled()) return e;
    return nullptr;
}

void EventSystem::OnEnable() {
    auto& systems = world().Local<Systems>();
    std::erase_if(systems, [this](const Ref<EventSystem>& r) { return !r.alive() || r.get() == this; });
    systems.emplace_back(this);
    World* w = &world();
    world().input().SetUiHandler([w](const PointerPress& press) {
        EventSystem* es = current(*w);
        return es && es->HandlePress(press);
    });
}

void EventSystem::OnDisable() {
    auto& systems = world().Local<Systems>();
    std::erase_if(systems, [this](const Ref<EventSystem>& r) { return !r.alive() || r.get() == this; });
    m_presses.clear();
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
            const int at = depth++;
            Drawn d = HowDrawn(n);
            if (!d.visible || !CanvasGroup::At(&n).blocksRaycasts) continue;
            if (!g->ContainsScreenPoint(screenPoint)) continue;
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
    auto it = m_presses.find(fingerId);
    return it != m_presses.end() && it->second.frame == Time::frameCount() && it->second.overUi;
}

bool EventSystem::HandlePress(const PointerPress& press) {
    std::vector<RaycastResult> hits = RaycastAll(press.screenPosition);
    PressRecord& record = m_presses[press.fingerId];
    record = {Time::frameCount(), !hits.empty(), nullptr};
    if (hits.empty()) return false;
    // The nearest button at or above the top picture takes it, even one that refuses it.
    for (Node* n = hits.front().node; n; n = n->parent())
        if (auto* button = n->GetComponent<Button>()) {
            if (button->Press()) record.button = button;
            break;
        }
    return true;
}

void EventSystem::Update() {
    for (auto& [finger, record] : m_presses) {
        Button* button = record.button.get();
        if (!button) continue;
        bool released = false;
        for (int i = 0, n = Input::touchCount(); i < n; ++i) {
            Touch t = Input::GetTouch(i);
            if (t.fingerId == finger && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)) released = true;
        }
        if (!released) continue;
        record.button = nullptr;
        button->Release();
    }
}

}  // namespace engine
