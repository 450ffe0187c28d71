/*
 * Keeps entries in a map by type and, over it, a cache by slot that points into the map, so
 * repeated look-ups skip the hashing. The cache remembers misses too, so adding a type or emptying
 * the map must also clear it.
 */
#include "core/Pool.h"

#include "core/TypeName.h"
#include "engine/Log.h"

namespace Drovik {

const Pool::Entry* Pool::Find(uint32_t slot, std::type_index type) {
    State& state = GetState();
    auto it = state.m_Dict.find(type);
    const Entry* entry = it == state.m_Dict.end() ? nullptr : &it->second;
    // With 2 slots cached, slot 5 grows the list to 6; slots 2 to 4 stay unknown and are still
    // looked up later.
    if (slot >= state.m_BySlot.size()) state.m_BySlot.resize(slot + 1);
    state.m_BySlot[slot] = {entry, true};
    return entry;
}

void Pool::Store(std::type_index type, Entry entry) {
    State& state = GetState();
    // Replacing keeps the map's entry where it is; a new type may be one a slot found missing.
    if (state.m_Dict.insert_or_assign(type, std::move(entry)).second) state.m_BySlot.clear();
}

const Pool::Factory* Pool::FindFactory(std::type_index type) {
    auto& dict = GetState().m_DictCreate;
    auto it = dict.find(type);
    // A factory registered empty counts as none, so GetCreate falls back to default construction.
    return it == dict.end() || !it->second.make ? nullptr : &it->second;
}

void Pool::StoreFactory(std::type_index type, Factory factory) {
    GetState().m_DictCreate.insert_or_assign(type, std::move(factory));
}

void Pool::Set(std::type_index type, engine::Component* component) {
    // Stored under its own run-time class, the complete object is the one asked for by that type.
    void* exact = component && std::type_index(typeid(*component)) == type ? dynamic_cast<void*>(component) : nullptr;
    Set(type, component, exact);
}

void Pool::Set(std::type_index type, engine::Component* component, void* exact) {
    if (!component) return LogNull();
    Store(type, Entry{nullptr, type, engine::Ref<engine::Object>(component), exact});
}

void Pool::ClearAll() {
    ClearAllSingle();
    ClearAllCreate();
}
void Pool::ClearAllSingle() {
    GetState().m_Dict.clear();
    // The slots point at the entries just erased and would dangle if kept.
    GetState().m_BySlot.clear();
}
void Pool::ClearAllCreate() { GetState().m_DictCreate.clear(); }

void Pool::LogNull() { engine::Log::Error("Cannot set null object to Pool"); }

void Pool::WarnMissing(std::type_index type) {
    // The insert succeeds once per type, so repeated misses log a single warning per world.
    if (GetState().m_Warned.insert(type).second)
        engine::Log::Warning("Pool: no " + TypeName(type) + " registered in the scene");
}

}  // namespace Drovik
