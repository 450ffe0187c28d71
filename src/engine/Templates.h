#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {

class Node;
class World;

/// Named factories of node trees ("Bullet/Fire"), and a pool per template. We never deep-copy
/// live nodes: a clone is built afresh by its factory, so references inside it point into it.
class Templates {
public:
    /// Builds the template's content under `root` (named after the template, not yet active).
    using Factory = std::function<void(Node& root)>;

    explicit Templates(World& world) : m_world(world) {}

    /// Registers (or replaces) a template. With a `prototype` its clones take the prototype's
    /// parent and local transform unless told otherwise.
    void Register(const std::string& name, Factory factory, Node* prototype = nullptr);
    bool Has(const std::string& name) const { return m_templates.count(name) > 0; }

    /// A fresh clone; nullptr (logged) for an unknown name. With `parent` nullptr the clone is a
    /// root (or the prototype's sibling).
    Node* Instantiate(const std::string& name, Node* parent, Vector3 position, Quaternion rotation,
                      bool activate = true);
    Node* Instantiate(const std::string& name, Node* parent = nullptr);

    /// Reuses an inactive pooled instance or builds one; it comes back in its template's state
    /// (transform, flags, `IPoolReset`), placed at `position` in world space, then activated.
    Node* Spawn(const std::string& name, Node* parent, Vector3 position, Quaternion rotation = Quaternion::identity(),
                bool activate = true);
    /// Kills the instance's tweens and delayed calls, removes the components added since it was
    /// built (their `OnDestroy` runs now) and deactivates it. Ignored for a destroying node or
    /// one that no pool made.
    void Recycle(Node* instance);
    /// Pooled instances of a template, live or free (tests and tools).
    size_t PoolSize(const std::string& name) const;
    /// The scene node a template is bound to, or nullptr (none, gone, or an unknown name).
    Node* Prototype(const std::string& name) const;
    /// True for the root of a tree that a template built (a pool instance or a plain clone).
    static bool IsInstance(const Node* node);

private:
    // The state a pooled instance returns to, per node of its tree in hierarchy order.
    struct NodeState {
        Vector3 position, scale;
        Quaternion rotation;
        bool active;
        std::string name, tag;
        int layer;
        std::vector<bool> enabled;
    };
    struct Entry {
        Factory factory;
        Ref<Node> prototype;
        int id;
        std::vector<NodeState> built;          // the state of a fresh clone
        std::vector<Ref<Node>> instances;      // every instance the pool made
    };
    Node* Build(Entry& entry, const std::string& name, Node* parent);
    static void Capture(Node& root, std::vector<NodeState>& out);
    static void Restore(Node& root, const std::vector<NodeState>& state);

    World& m_world;
    std::unordered_map<std::string, Entry> m_templates;
    std::unordered_map<int, std::string> m_names;
    int m_nextId = 0;
};

}  // namespace engine
