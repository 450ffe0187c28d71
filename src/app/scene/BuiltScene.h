#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/TypeName.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace Drovik {

class ConsentController;
class LevelReport;

/// What the scene builder placed in one world: the event controller's members in walk order
/// and the level report. Kept in a world slot, so a build leaves nothing behind for the next
/// world (or the next test).
struct BuiltScene {
    /// The members' class names without their namespace, in the order they were added.
    std::vector<std::string> memberOrder;
    engine::Ref<LevelReport> report;
    /// The first consent gate.
    engine::Ref<ConsentController> consent;

    /// Adds a member of type T on a new child of `parent` and notes its class in the walk order.
    template <class T, class... Args>
    T* AddMember(engine::Node* parent, const std::string& name, Args&&... args) {
        T* member = parent->AddChild(name)->AddComponent<T>(std::forward<Args>(args)...);
        const std::string type = TypeName<T>();
        const size_t colon = type.rfind(':');
        memberOrder.push_back(type.substr(colon == std::string::npos ? 0 : colon + 1));
        return member;
    }
};

}  // namespace Drovik
