#pragma once
#include <cstdint>
#include <map>
#include <set>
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

    // --- entries; a get of a missing key, or of one stored with another type, answers `def` ---
    int32_t GetInt(const std::string& key, int32_t def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    void SetInt(const std::string& key, int32_t value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }
    bool HasKey(const std::string& key) const { return m_entries.count(key) > 0; }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // --- persistence ---
    /// Commits every change since the last save; true when it reached the backend. A failed
    /// save keeps the changes pending, so the next one retries them.
    virtual bool Save();
    /// True while some change has not been saved.
    bool HasPendingChanges() const { return m_deletedAll || !m_dirty.empty() || !m_deleted.empty(); }

    /// Every key, sorted (tests and tools).
    std::vector<std::string> Keys() const;
    /// Raw access for tests: the stored value of a key, if any.
    const Value* Raw(const std::string& key) const;

protected:
    void Set(const std::string& key, Value value);
    /// Forgets the pending changes once a backend has them.
    void ClearPending();

    std::map<std::string, Value> m_entries;
    // What changed since the last save, so a backend writes only the difference. A delete-all
    // comes first; keys set after it are in `m_dirty`, keys deleted after it in `m_deleted`.
    std::set<std::string> m_dirty;
    std::set<std::string> m_deleted;
    bool m_deletedAll = false;
};

}  // namespace engine
