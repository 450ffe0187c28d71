/*
 * Handles a tree node's activity, child lookup, sibling order and components, telling the world
 * and the Canvas when these change. Nodes being destroyed can still be in the child lists, so the
 * lookups and Walk pass over them, while sibling indices count them.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/World.h"

namespace engine {

Node::Node(World* world, std::string name) : m_world(world), m_name(std::move(name)), m_transform(this) {}

Node::~Node() = default;

void Node::SetActive(bool value) {
    if (m_activeSelf == value) return;
    m_activeSelf = value;
    Canvas::LayoutChanged(this);
    // A node being destroyed keeps the new flag but is no longer activated or deactivated by the
    // world.
    if (destroying()) return;
    if (value) m_world->Activate(this);
    else m_world->Deactivate(this);
}

// A root has no parent to ask, so being in the scene stands in for an active parent.
bool Node::ParentActive() const { return m_parent ? m_parent->m_activeInHierarchy : m_inScene; }

int Node::childCount() const {
    int n = 0;
    for (auto& c : m_children) n += c->destroying() ? 0 : 1;
    return n;
}

Node* Node::GetChild(int index) const {
    for (auto& c : m_children) {
        if (c->destroying()) continue;
        // Only children not being destroyed use up the index: with A, B, C and B being destroyed,
        // GetChild(1) is C, though C's sibling index is 2. A negative index never reaches 0 and
        // ends in null.
        if (index-- == 0) return c.get();
    }
    return nullptr;
}

Node* Node::FindChild(const std::string& name) const {
    for (auto& c : m_children)
        if (!c->destroying() && c->m_name == name) return c.get();
    return nullptr;
}

Node* Node::AddChild(std::string name) { return m_world->CreateNode(std::move(name), this); }


int Node::GetSiblingIndex() const {
    const auto& list = m_parent ? m_parent->m_children : m_world->roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    auto& list = m_parent ? m_parent->m_children : m_world->m_roots;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    // This copy of the pointer keeps the node alive while it is out of the list.
    auto self = *it;
    list.erase(it);
    // Clamped after the erase, when the list is one shorter. Moving A in [A, B, C] to 3 leaves [B,
    // C], clamps to 2 and gives [B, C, A]; SetAsLastSibling relies on this.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, self);
    m_world->MarkDirty(this);
    Canvas::LayoutChanged(this);
}

void Node::SetAsLastSibling() {
    const auto& list = m_parent ? m_parent->m_children : m_world->roots();
    SetSiblingIndex(static_cast<int>(list.size()));
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = m_parent; n; n = n->m_parent)
        if (n == ancestor) return true;
    return false;
}

void Node::Attach(std::shared_ptr<Component> c) {
    c->m_node = this;
    Component* raw = c.get();
    m_components.push_back(std::move(c));
    ComponentsChanged();
    m_world->MarkDirty(this);
    Canvas::LayoutChanged(this);
    // Waking comes last, when the component already knows its node and is in the list; `raw` is
    // needed because `c` has been moved from.
    if (m_activeInHierarchy && !destroying()) m_world->Wake(raw);
}

bool Node::Walk(bool includeInactive, const std::function<bool(const Node&)>& visit) const {
    // True means carry on, so a skipped subtree does not stop its siblings; a false from `visit`
    // ends the whole walk.
    if (destroying()) return true;
    if (!includeInactive && !m_activeInHierarchy) return true;
    if (!visit(*this)) return false;
    // An index, unlike an iterator, stays usable if a visit adds children.
    for (size_t i = 0; i < m_children.size(); ++i)
        if (!m_children[i]->Walk(includeInactive, visit)) return false;
    return true;
}

}  // namespace engine
