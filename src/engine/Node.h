#pragma once
#include <functional>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/TypeSlot.h"

namespace engine {

class World;

/// A scene object: name, tag, layer, active flag, a transform, ordered children and components.
/// Owns its children and components; hold a `Ref<Node>` to refer to one.
class Node : public Object {
public:
    /// Use `World::CreateNode` or `Node::AddChild`; public only for `std::make_shared`.
    Node(World* world, std::string name);
    ~Node() override;

    // --- identity ---
    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    World& world() const { return *m_world; }
    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    // --- activation ---
    bool activeSelf() const { return m_activeSelf; }
    /// Active by its own flag and every parent's, and part of the running scene.
    bool activeInHierarchy() const { return m_activeInHierarchy && !destroying(); }
    /// Activating runs `Awake` (once) and `OnEnable` down the tree in hierarchy order;
    /// deactivating runs `OnDisable` and ends the routines hosted below.
    void SetActive(bool value);
    /// Grows each time the node leaves the active hierarchy; routines use it to see that their
    /// host was deactivated even if it came back within the same frame.
    uint32_t deactivationCount() const { return m_deactivations; }

    // --- tree ---
    Node* parent() const { return m_parent; }
    /// Children in order, destroying ones included (skip them with `destroying()`).
    const std::vector<std::shared_ptr<Node>>& children() const { return m_children; }
    int childCount() const;
    /// The i-th child that is not destroying, or nullptr.
    Node* GetChild(int index) const;
    /// A direct child by name (not destroying), or nullptr.
    Node* FindChild(const std::string& name) const;
    /// Creates a child at the end of the children; active at once when this node is.
    Node* AddChild(std::string name);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Node* ancestor) const;

    // --- components ---
    /// Adds a component; on an active node it runs `Awake` and `OnEnable` before returning.
    /// The pointer stays valid until the component is destroyed and the frame ends.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const Match& m : Matches<T>())
            if (!m.component->destroying()) return static_cast<T*>(m.as);
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(out);
        return out;
    }
    template <class T, class... Args>
    T* GetOrAddComponent(Args&&... args) {
        if (auto* t = GetComponent<T>()) return t;
        return AddComponent<T>(std::forward<Args>(args)...);
    }
    /// Own components first, then the children's depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const Node& n) {
            found = n.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const Node& n) {
            n.AppendComponents(out);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->m_parent)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return m_components; }

    /// Depth-first walk in hierarchy order (this node first); `visit` returns false to stop.
    /// Without `includeInactive` inactive subtrees are skipped; destroying nodes always are.
    bool Walk(bool includeInactive, const std::function<bool(const Node&)>& visit) const;

private:
    friend class World;
    friend class Transform;
    friend class Component;
    void Attach(std::shared_ptr<Component> c);

    // Component look-ups by type: for each type asked for, the components that are one (in
    // order, destroying ones included) and each as that type. Made by one cast per component
    // at the first query for the type, kept until the component list changes.
    struct Match {
        Component* component;
        void* as;  // the component as the queried type
    };
    struct MatchRange {
        uint32_t type;  // TypeSlot of the queried type
        uint32_t begin;
        uint32_t end;
    };
    template <class T>
    std::span<const Match> Matches() const {
        const uint32_t type = TypeSlot::Of<T>();
        for (const MatchRange& r : m_matchRanges)
            if (r.type == type) return {m_matches.data() + r.begin, m_matches.data() + r.end};
        return AddMatches<T>(type);
    }
    // Out of line so that the hit above stays a few instructions with no registers to save.
    template <class T>
    [[gnu::noinline]] std::span<const Match> AddMatches(uint32_t type) const {
        const auto begin = static_cast<uint32_t>(m_matches.size());
        for (auto& c : m_components)
            if (T* t = dynamic_cast<T*>(c.get()))
                m_matches.push_back({c.get(), const_cast<void*>(static_cast<const void*>(t))});
        const auto end = static_cast<uint32_t>(m_matches.size());
        m_matchRanges.push_back({type, begin, end});
        return {m_matches.data() + begin, m_matches.data() + end};
    }
    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (const Match& m : Matches<T>())
            if (!m.component->destroying()) out.push_back(static_cast<T*>(m.as));
    }
    /// Every change to `m_components` calls this.
    void ComponentsChanged() {
        m_matchRanges.clear();
        m_matches.clear();
    }
    bool ParentActive() const;

    World* m_world;
    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    Transform m_transform;

    // Tree and ownership.
    Node* m_parent = nullptr;
    std::vector<std::shared_ptr<Node>> m_children;
    std::vector<std::shared_ptr<Component>> m_components;
    // A root's active components in walk order (all, and per frame hook), kept by the world
    // between changes to its tree.
    struct WalkCache {
        std::vector<Component*> lists[4];
    };
    std::unique_ptr<WalkCache> m_walk;
    bool m_walkDirty = true;
    mutable std::vector<MatchRange> m_matchRanges;
    mutable std::vector<Match> m_matches;

    // Activation: own flag, cached hierarchy state, and a counter that tells routines
    // their host was deactivated even if it came back within the frame.
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_inScene = false;     // a root owned by the scene (or a descendant of one)
    bool m_dontDestroyOnLoad = false;
    uint32_t m_deactivations = 0;

    // Pools: the template this instance was built from, and its built state.
    friend class Templates;
    int m_poolId = -1;
    bool m_pooled = false;
};

template <class T>
T* Component::GetComponent() const {
    return m_node ? m_node->GetComponent<T>() : nullptr;
}

}  // namespace engine
