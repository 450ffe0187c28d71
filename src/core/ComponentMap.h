#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ComponentPool.h"
#include "core/IComponentMap.h"
#include "core/OrderedMap.h"
#include "engine/Log.h"

namespace Drovik {

/// Values of T by object id, in insertion order, with cached id lists and a pool of spare values.
template <class T>
class ComponentMap : public IComponentMap {
public:
    /// A value from the pool, stored under the id; an id already present keeps its value.
    T& AddNew(int32_t objID) {
        if (auto it = m_Map.find(objID); it != m_Map.end()) {
            LogDuplicate(objID);
            return it->second;
        }
        Add(objID, m_Pool.Get());
        return m_Map.at(objID);
    }
    /// Stores the value under a new id; an id already present is logged and left as it was.
    void Add(int32_t objID, T component) {
        if (m_Map.find(objID) != m_Map.end()) {
            LogDuplicate(objID);
            return;
        }
        m_Map.try_emplace(objID, std::move(component));
        MarkChanged();
    }
    /// The value under the id, or nullptr.
    T* Get(int32_t objID) {
        auto it = m_Map.find(objID);
        return it == m_Map.end() ? nullptr : &it->second;
    }
    bool IsContain(int32_t objID) const override { return m_Map.find(objID) != m_Map.end(); }
    void Remove(int32_t objID) override {
        auto it = m_Map.find(objID);
        if (it == m_Map.end()) return;
        m_Pool.Free(std::move(it->second));
        m_Map.erase(objID);
        MarkChanged();
    }
    void RemoveAll() override {
        for (int32_t id : GetListObjID()) m_Pool.Free(std::move(m_Map.at(id)));
        m_Map.clear();
        MarkChanged();
    }
    std::shared_ptr<const std::vector<int32_t>> GetArrayObjID() override {
        if (m_IsArrayChanged || !m_ArrayObjID) {
            auto ids = std::make_shared<std::vector<int32_t>>();
            ids->reserve(m_Map.size());
            for (const auto& entry : m_Map) ids->push_back(entry.first);
            m_ArrayObjID = std::move(ids);
            m_IsArrayChanged = false;
        }
        return m_ArrayObjID;
    }
    /// The ids in the map's order: one list object, refilled after a change.
    const std::vector<int32_t>& GetListObjID() {
        if (m_IsListChanged) {
            m_ListObjID.clear();
            for (const auto& entry : m_Map) m_ListObjID.push_back(entry.first);
            m_IsListChanged = false;
        }
        return m_ListObjID;
    }
    size_t size() const { return m_Map.size(); }
    const ComponentPool<T>& pool() const { return m_Pool; }

private:
    void MarkChanged() { m_IsArrayChanged = m_IsListChanged = true; }
    static void LogDuplicate(int32_t objID) {
        engine::Log::Warning("ComponentMap: id " + std::to_string(objID) + " is already present");
    }

    OrderedMap<int32_t, T> m_Map;
    std::shared_ptr<const std::vector<int32_t>> m_ArrayObjID;
    std::vector<int32_t> m_ListObjID;
    bool m_IsArrayChanged = true;
    bool m_IsListChanged = true;
    ComponentPool<T> m_Pool;
};

}  // namespace Drovik
