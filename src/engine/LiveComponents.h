#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace engine {

/// Calls `hook(component)` on each component of `node` that is active, enabled and started, in
/// the order they were added. Safe when a hook destroys, disables or adds components or nodes:
/// the list is taken first and each entry is checked again just before its call.
template <class Hook>
void ForEachLiveComponent(Node& node, Hook&& hook) {
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(node.components().size());
    for (auto& c : node.components()) snapshot.emplace_back(c);
    for (auto& ref : snapshot) {
        Component* c = ref.get();
        if (c && c->isActiveAndEnabled() && c->started()) hook(*c);
    }
}

}  // namespace engine
