#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"

namespace Drovik {

/// A salvage layout: its direct children, in hierarchy order, are the item slots.
class ItemSalvagePattern : public engine::Component {
public:
    /// A new list on every call; the slots stay owned by the layout.
    std::vector<engine::Node*> listTrans() const {
        std::vector<engine::Node*> slots;
        for (const auto& child : node()->children()) slots.push_back(child.get());
        return slots;
    }
};

}  // namespace Drovik
