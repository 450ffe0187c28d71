#include "engine/Prefs.h"

namespace engine {

int32_t Prefs::GetInt(const std::string& key, int32_t def) const {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return def;
    if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
    return def;
}

float Prefs::GetFloat(const std::string& key, float def) const {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return def;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return def;
}

std::string Prefs::GetString(const std::string& key, const std::string& def) const {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return def;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return def;
}

void Prefs::Set(const std::string& key, Value value) {
    m_entries[key] = std::move(value);
    m_dirty[key] = true;
    m_deleted.erase(key);
}

void Prefs::DeleteKey(const std::string& key) {
    m_entries.erase(key);
    m_dirty.erase(key);
    m_deleted[key] = true;
}

void Prefs::DeleteAll() {
    m_entries.clear();
    m_dirty.clear();
    m_deleted.clear();
    m_deletedAll = true;
}

std::vector<std::string> Prefs::Keys() const {
    std::vector<std::string> keys;
    for (auto& [k, v] : m_entries) keys.push_back(k);
    return keys;
}

const Prefs::Value* Prefs::Raw(const std::string& key) const {
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second;
}

}  // namespace engine
