#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// The persistent key-value store: typed entries (int, float, string). Writes stay in memory
/// until `Save`, which commits them all at once. This base keeps everything in memory (tests);
/// `SqlitePrefs` persists.
class Prefs {
public:
    using Value = std::variant<int32_t, float, std::string>;
    virtual ~Prefs() = default;

    int32_t GetInt(const std::string& key, int32_t def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    void SetInt(const std::string& key, int32_t value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }
    bool HasKey(const std::string& key) const { return m_entries.count(key) > 0; }
    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Commits every change since the last save; true when it reached the backend.
    virtual bool Save() { m_dirty.clear(); m_deleted.clear(); m_deletedAll = false; return true; }

    /// Every key, sorted (tests and tools).
    std::vector<std::string> Keys() const;
    /// Raw access for tests: the stored value of a key, if any.
    const Value* Raw(const std::string& key) const;

protected:
    void Set(const std::string& key, Value value);
    std::map<std::string, Value> m_entries;
    // What changed since the last save, for backends that write only the difference.
    std::map<std::string, bool> m_dirty;
    std::map<std::string, bool> m_deleted;
    bool m_deletedAll = false;
};

}  // namespace engine
