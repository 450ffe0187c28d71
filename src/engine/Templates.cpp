/*
 * Builds node trees from named factories and reuses them through a pool. Build runs the factory,
 * marks its components, captures the fresh state once and attaches the tree inactive; Instantiate
 * and Spawn then place it and switch it on. Recycle strips what was added at run time and puts the
 * instance to sleep, and a later Spawn restores the captured state before waking it. The marks,
 * the captured states and the pooled flag tie these steps together.
 */
#include "engine/Templates.h"

#include "engine/Canvas.h"
#include "engine/IPoolReset.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace engine {

void Templates::Register(const std::string& name, Factory factory, Node* prototype) {
    auto it = m_templates.find(name);
    if (it != m_templates.end()) {
        // Replacing a template keeps its id and its list of instances; the captured state is
        // dropped, so the next Build takes it from the new factory.
        it->second.factory = std::move(factory);
        it->second.prototype = prototype;
        it->second.built.clear();
        return;
    }
    Entry e;
    e.factory = std::move(factory);
    e.prototype = prototype;
    e.id = m_nextId++;
    m_names[e.id] = name;
    m_templates.emplace(name, std::move(e));
}

void Templates::Capture(Node& root, std::vector<NodeState>& out) {
    out.clear();
    root.Walk(true, [&out](const Node& n) {
        NodeState s{n.transform().localPosition(), n.transform().localScale(), n.transform().localRotation(),
                    n.activeSelf(), n.name(), n.tag(), n.layer(), {}};
        for (auto& c : n.components()) s.enabled.push_back(c->enabled());
        out.push_back(std::move(s));
        return true;
    });
}

// States pair with nodes by their place in the walk, so this must visit nodes in the same order as
// Capture. Nodes beyond the captured count are left as they are.
void Templates::Restore(Node& root, const std::vector<NodeState>& state) {
    size_t i = 0;
    root.Walk(true, [&](const Node& cn) {
        if (i >= state.size()) return false;
        Node& n = const_cast<Node&>(cn);
        const NodeState& s = state[i];
        n.transform().SetLocalPosition(s.position);
        n.transform().SetLocalScale(s.scale);
        n.transform().SetLocalRotation(s.rotation);
        if (i > 0) n.SetActive(s.active);  // the root's flag is the caller's to set
        n.SetName(s.name);
        n.SetTag(s.tag);
        n.SetLayer(s.layer);
        // Flags pair by index. Recycle keeps the template's components in their order, so the
        // indices still match after added ones are gone.
        for (size_t k = 0; k < n.components().size() && k < s.enabled.size(); ++k)
            n.components()[k]->SetEnabled(s.enabled[k]);
        ++i;
        return true;
    });
}

Node* Templates::Build(Entry& entry, const std::string& name, Node* parent) {
    auto root = std::make_shared<Node>(&m_world, name);
    Node* raw = root.get();
    raw->m_poolId = entry.id;
    entry.factory(*raw);
    // Marked straight after the factory, before other code can add components: Recycle keeps what
    // carries the mark and destroys the rest.
    raw->Walk(true, [](const Node& n) {
        for (auto& c : n.components()) c->m_fromTemplate = true;
        return true;
    });
    Node* proto = entry.prototype.get();
    if (proto) {
        raw->transform().SetLocalPosition(proto->transform().localPosition());
        raw->transform().SetLocalRotation(proto->transform().localRotation());
        raw->transform().SetLocalScale(proto->transform().localScale());
        if (!parent) parent = proto->parent();
        // UI clones sit where the prototype's rect says, not at its raw local position.
        auto* from = proto->GetComponent<RectTransform>();
        auto* to = raw->GetComponent<RectTransform>();
        if (from && to) {
            to->SetAnchors(from->anchorMin(), from->anchorMax());
            to->SetPivot(from->pivot());
            to->SetSizeDelta(from->sizeDelta());
        }
    }
    // Captured after the prototype's placement, so that is part of the state, and before the root
    // is made inactive below. Later builds reuse the first capture.
    if (entry.built.empty()) Capture(*raw, entry.built);
    // Attached inactive: placement comes first, then activation in one walk.
    raw->m_activeSelf = false;
    m_world.Attach(std::move(root), parent);
    return raw;
}

Node* Templates::Instantiate(const std::string& name, Node* parent, Vector3 position, Quaternion rotation,
                             bool activate) {
    auto it = m_templates.find(name);
    if (it == m_templates.end()) {
        Log::Warning("template not found: " + name);
        return nullptr;
    }
    // The clone is not listed in the entry's instances, so Spawn does not draw on it.
    Node* n = Build(it->second, name, parent);
    n->transform().SetPosition(position);
    n->transform().SetRotation(rotation);
    if (activate) n->SetActive(true);
    return n;
}

Node* Templates::Instantiate(const std::string& name, Node* parent) {
    auto it = m_templates.find(name);
    if (it == m_templates.end()) {
        Log::Warning("template not found: " + name);
        return nullptr;
    }
    // No placement here: the clone keeps the local transform its factory or prototype gave it.
    Node* n = Build(it->second, name, parent);
    n->SetActive(true);
    return n;
}

Node* Templates::Spawn(const std::string& name, Node* parent, Vector3 position, Quaternion rotation, bool activate) {
    auto it = m_templates.find(name);
    if (it == m_templates.end()) {
        Log::Warning("template not found: " + name);
        return nullptr;
    }
    Entry& e = it->second;
    Node* reused = nullptr;
    for (auto& ref : e.instances)
        if (Node* n = ref.get(); n && n->m_pooled) {
            reused = n;
            break;
        }
    if (!reused) {
        // References to destroyed nodes are dropped only when the pool has to grow, which keeps
        // the list from filling up with them.
        std::erase_if(e.instances, [](const Ref<Node>& r) { return !r.alive(); });
        Node* n = Build(e, name, parent);
        e.instances.emplace_back(n);
        n->transform().SetPosition(position);
        n->transform().SetRotation(rotation);
        if (activate) n->SetActive(true);
        return n;
    }
    // The order matters while the node is still inactive: the local state is restored, then the
    // parent is changed without converting it, then the reset hooks run. World placement follows,
    // so neither the restore nor a hook can override it, and activation comes last.
    reused->m_pooled = false;
    Restore(*reused, e.built);
    if (Node* proto = e.prototype.get(); proto && !parent) parent = proto->parent();
    if (parent != reused->parent()) reused->transform().SetParent(parent, false);
    for (IPoolReset* r : reused->GetComponentsInChildren<IPoolReset>(true)) r->OnPoolReset();
    reused->transform().SetPosition(position);
    reused->transform().SetRotation(rotation);
    if (activate) reused->SetActive(true);
    return reused;
}

void Templates::Recycle(Node* instance) {
    // The pooled check makes a second Recycle of the same instance harmless; a negative id means
    // that no template built the node.
    if (!instance || instance->destroying() || instance->m_poolId < 0 || instance->m_pooled) return;
    instance->Walk(true, [this](const Node& n) {
        m_world.tweens().KillTarget(&n);
        return true;
    });
    // Components added at run time leave with the recycling; their OnDestroy runs now.
    instance->Walk(true, [this](const Node& cn) {
        Node& n = const_cast<Node&>(cn);
        std::vector<std::shared_ptr<Component>> keep;
        for (auto& c : n.m_components) {
            if (c->m_fromTemplate) {
                keep.push_back(c);
                continue;
            }
            // OnDisable is called only for a component that was running, with the flag cleared
            // first so that the callback already sees it as off.
            if (c->m_activeAndEnabled) {
                c->m_activeAndEnabled = false;
                c->OnDisable();
            }
            c->m_destroying = true;
            World::Retire(c.get());
            m_world.m_pendingDestroy.push_back(c);  // freed at the frame's end, after any walk
        }
        n.m_components = std::move(keep);
        n.ComponentsChanged();
        return true;
    });
    m_world.MarkDirty(instance);
    Canvas::LayoutChanged(instance);
    instance->SetActive(false);
    // Set last: Spawn picks by this flag, so a callback that spawns during the deactivation cannot
    // be handed this instance half recycled.
    instance->m_pooled = true;
}

size_t Templates::PoolSize(const std::string& name) const {
    auto it = m_templates.find(name);
    if (it == m_templates.end()) return 0;
    size_t n = 0;
    // Destroyed instances may linger in the list until the pool next grows, so the living ones are
    // counted instead of taking the list's size.
    for (auto& r : it->second.instances) n += r.alive() ? 1 : 0;
    return n;
}

Node* Templates::Prototype(const std::string& name) const {
    auto it = m_templates.find(name);
    return it == m_templates.end() ? nullptr : it->second.prototype.get();
}

// Ids start at 0 and Build sets one on the root alone, so a child inside a clone answers false
// unless it is itself a clone's root.
bool Templates::IsInstance(const Node* node) { return node && node->m_poolId >= 0; }

}  // namespace engine
