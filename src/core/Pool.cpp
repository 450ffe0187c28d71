#include "core/Pool.h"

#include <unordered_map>
#include <unordered_set>

#include "core/TypeName.h"
#include "core/WorldStatic.h"
#include "engine/Log.h"

namespace Drovik {

struct Pool::State {
    std::unordered_map<std::type_index, Entry> m_Dict;
    std::unordered_map<std::type_index, Factory> m_DictCreate;
    std::unordered_set<std::type_index> m_Warned;  // component types already reported missing
};

Pool::State& Pool::GetState() { return WorldStatic<State>(); }

const Pool::Entry* Pool::Find(std::type_index type) {
    auto& dict = GetState().m_Dict;
    auto it = dict.find(type);
    return it == dict.end() ? nullptr : &it->second;
}

void Pool::Store(std::type_index type, Entry entry) { GetState().m_Dict.insert_or_assign(type, std::move(entry)); }

const Pool::Factory* Pool::FindFactory(std::type_index type) {
    auto& dict = GetState().m_DictCreate;
    auto it = dict.find(type);
    return it == dict.end() || !it->second.make ? nullptr : &it->second;
}

void Pool::StoreFactory(std::type_index type, Factory factory) {
    GetState().m_DictCreate.insert_or_assign(type, std::move(factory));
}

void Pool::Set(std::type_index type, engine::Component* component) {
    if (!component) return LogNull();
    Store(type, Entry{nullptr, type, engine::Ref<engine::Object>(component)});
}

void Pool::ClearAll() {
    ClearAllSingle();
    ClearAllCreate();
}
void Pool::ClearAllSingle() { GetState().m_Dict.clear(); }
void Pool::ClearAllCreate() { GetState().m_DictCreate.clear(); }

void Pool::LogNull() { engine::Log::Error("Cannot set null object to Pool"); }

void Pool::WarnMissing(std::type_index type) {
    if (GetState().m_Warned.insert(type).second)
        engine::Log::Warning("Pool: no " + TypeName(type) + " registered in the scene");
}

}  // namespace Drovik
