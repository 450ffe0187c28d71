#pragma once
#include <string>
#include <string_view>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"

/// Every component class that effect and skill descriptions may name: the sub-effects, the
/// skill sub-effects and the conditions. Closed: a name outside it resolves to nothing.
const engine::ComponentRegistry& BattleComponents();

/// Adds the component named `type` to `node` and answers it as an `I`; an unknown name, or a
/// class that is not an `I` (then removed again), is logged and answers nullptr.
template <class I>
I* AddNamedComponent(engine::Node& node, std::string_view type) {
    engine::Component* added = BattleComponents().Add(node, type);
    if (!added) return nullptr;
    I* typed = dynamic_cast<I*>(added);
    if (!typed) {
        engine::Log::Error(std::string(type) + " cannot serve here");
        added->world().Destroy(added);
    }
    return typed;
}
