/*
 * Answers reads straight from the entry map, while writes and deletes also record the key for the
 * next save. A key moves between the dirty and deleted sets, so it is never in both. `Save` has no
 * backend here and just drops that record.
 */
#include "engine/Prefs.h"

namespace engine {
namespace {

// Types must match exactly, without conversion: an int 3 read through `GetFloat` gives `def`.
template <class T>
T Get(const std::map<std::string, Prefs::Value>& entries, const std::string& key, const T& def) {
    auto it = entries.find(key);
    if (it == entries.end()) return def;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return def;
}

}  // namespace

int32_t Prefs::GetInt(const std::string& key, int32_t def) const { return Get(m_entries, key, def); }
float Prefs::GetFloat(const std::string& key, float def) const { return Get(m_entries, key, def); }
std::string Prefs::GetString(const std::string& key, const std::string& def) const {
    return Get(m_entries, key, def);
}

void Prefs::Set(const std::string& key, Value value) {
    m_entries[key] = std::move(value);
    m_dirty.insert(key);
    m_deleted.erase(key);
}

// The deletion is recorded even when the key has no entry.
void Prefs::DeleteKey(const std::string& key) {
    m_entries.erase(key);
    m_dirty.erase(key);
    m_deleted.insert(key);
}

// The flag stands for every earlier change, so the per-key records start afresh after it.
void Prefs::DeleteAll() {
    m_entries.clear();
    m_dirty.clear();
    m_deleted.clear();
    m_deletedAll = true;
}

bool Prefs::Save() {
    ClearPending();
    return true;
}

void Prefs::ClearPending() {
    m_dirty.clear();
    m_deleted.clear();
    m_deletedAll = false;
}

std::vector<std::string> Prefs::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_entries.size());
    for (auto& [k, v] : m_entries) keys.push_back(k);
    return keys;
}

const Prefs::Value* Prefs::Raw(const std::string& key) const {
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second;
}

}  // namespace engine
