#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/IJsonService.h"

namespace _DrovikModules {

/// A typed key-value store over the engine's store, objects kept as their JSON text. Getters
/// answer the given default when the key is absent or its value unreadable; nothing throws.
class IDataService {
public:
    /// `jsonService` converts objects; it must not be null.
    explicit IDataService(std::shared_ptr<IJsonService> jsonService) : jsonService(std::move(jsonService)) {}
    virtual ~IDataService() = default;

    virtual void SetInt(const std::string& key, int32_t value) = 0;
    /// Stores 1 for true and 0 for false through `SetInt`.
    virtual void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    /// Stores the JSON text of `value` (a record, or a shared record) as a text entry.
    template <class T>
    void SetObject(const std::string& key, const T& value) {
        SetString(key, jsonService->ToJson(value));
    }

    virtual int32_t GetInt(const std::string& key, int32_t defaultValue) const = 0;
    /// Reads `GetInt` with the default -1: -1 (stored or absent) answers `defaultValue`, any
    /// other integer whether it is not 0.
    virtual bool GetBool(const std::string& key, bool defaultValue) const {
        int32_t stored = GetInt(key, -1);
        return stored == -1 ? defaultValue : stored != 0;
    }
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    /// The stored object rebuilt from its JSON text (members missing from it keep their
    /// constructor values), or `defaultValue` itself when nothing readable is stored.
    template <class T>
    std::shared_ptr<T> GetObject(const std::string& key, std::shared_ptr<T> defaultValue) const {
        std::string text = GetString(key, "");
        if (text.empty()) return defaultValue;
        auto obj = jsonService->template FromJson<T>(text);
        return obj ? obj : defaultValue;
    }

    /// Writes the engine's store out.
    virtual void Save() = 0;
    /// Loading needs no step here: the stores never call `callback`.
    virtual void Load(std::function<void()> callback) = 0;
    virtual bool HasKey(const std::string& key) const = 0;

protected:
    std::shared_ptr<IJsonService> jsonService;
};

}  // namespace _DrovikModules
