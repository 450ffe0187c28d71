#include "core/Controllers.h"

#include <unordered_map>

#include "core/WorldStatic.h"
#include "engine/Log.h"

namespace Drovik {
namespace {
struct ControllersState {
    std::unordered_map<std::type_index, engine::Ref<engine::Object>> m_Dict;
};
}  // namespace

void Controllers::Store(std::type_index type, engine::Object* object) {
    if (!object) engine::Log::Error("add null controller");
    WorldStatic<ControllersState>().m_Dict[type] = engine::Ref<engine::Object>(object);
}

engine::Object* Controllers::Find(std::type_index type) {
    auto& dict = WorldStatic<ControllersState>().m_Dict;
    auto it = dict.find(type);
    return it == dict.end() ? nullptr : it->second.get();
}

}  // namespace Drovik
