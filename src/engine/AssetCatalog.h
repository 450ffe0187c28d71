#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Log.h"

namespace engine {

/// Hands every entry of `jsonText`, a JSON object of name → entry, to `add`, which answers
/// whether the entry was well-formed; a malformed entry is logged and skipped, malformed text
/// is logged. Answers how many entries were added. The untyped half of `AssetCatalog::Load`.
size_t ReadCatalogEntries(const std::string& jsonText, const std::string& source,
                          const std::function<bool(const std::string& name, const nlohmann::json& entry)>& add);

/// Named assets read from a data file: a JSON object of name → entry, each entry read by
/// `T::FromJson(name, entry)` (nullptr when malformed). The same name always answers the same
/// pointer, so assets compare by identity. Keep one per world in `World::Local<...>()`.
template <class T>
class AssetCatalog {
public:
    /// Adds every well-formed entry of `jsonText` (replacing same-named ones); a malformed entry
    /// is logged and skipped. Malformed text is logged and changes nothing. Answers how many
    /// entries were added.
    size_t Load(const std::string& jsonText, const std::string& source = "data") {
        return ReadCatalogEntries(jsonText, source, [this](const std::string& name, const nlohmann::json& entry) {
            std::shared_ptr<T> asset = T::FromJson(name, entry);
            if (!asset) return false;
            Add(std::move(asset));
            return true;
        });
    }
    void Add(std::shared_ptr<const T> asset) {
        if (!asset) return;
        auto [it, fresh] = m_assets.insert_or_assign(asset->name, asset);
        (void)it;
        if (fresh) m_names.push_back(asset->name);
    }
    /// The asset, or nullptr with a log line.
    std::shared_ptr<const T> Get(const std::string& name) const {
        auto found = Find(name);
        if (!found) Log::Warning("Unknown asset \"" + name + "\"");
        return found;
    }
    /// The asset, or nullptr, silently.
    std::shared_ptr<const T> Find(const std::string& name) const {
        auto it = m_assets.find(name);
        return it == m_assets.end() ? nullptr : it->second;
    }
    bool Has(const std::string& name) const { return m_assets.count(name) > 0; }
    size_t size() const { return m_assets.size(); }
    /// Names in the order first added.
    const std::vector<std::string>& names() const { return m_names; }

private:
    std::unordered_map<std::string, std::shared_ptr<const T>> m_assets;
    std::vector<std::string> m_names;
};

}  // namespace engine
