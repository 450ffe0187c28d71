#pragma once
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "core/TypeName.h"

namespace Drovik {

/// Objects created once on demand and kept under a name: the given custom name, or the
/// type's namespace-qualified name when that is empty. The base of components and
/// configuration assets that cache derived values.
class SingleCreateCache {
public:
    /// The object under the key; the first call creates it with `createFunc()`.
    template <class T, class F>
        requires std::invocable<F&>
    T& SingleCreateIfNotExist(F&& createFunc, const std::string& customName = "") {
        const std::string key = KeyOf<T>(customName);
        auto it = CreateIfNotExistDictionary.find(key);
        if (it != CreateIfNotExistDictionary.end()) {
            if (it->second.type == std::type_index(typeid(T))) return *std::static_pointer_cast<T>(it->second.object);
            LogTypeClash(key, TypeName<T>());
        }
        auto created = std::make_shared<T>(createFunc());
        CreateIfNotExistDictionary.insert_or_assign(key, Entry{created, std::type_index(typeid(T))});
        return *created;
    }
    template <class T, class F>
        requires std::invocable<F&>
    T& SingleCreateIfNotExist(const std::string& customName, F&& createFunc) {
        return SingleCreateIfNotExist<T>(std::forward<F>(createFunc), customName);
    }
    /// Stores or replaces the object under the key.
    template <class T>
    void SetSingleCreateIfNotExist(T obj, const std::string& customName = "") {
        CreateIfNotExistDictionary.insert_or_assign(
            KeyOf<T>(customName), Entry{std::make_shared<T>(std::move(obj)), std::type_index(typeid(T))});
    }
    /// The object under the key, or nullptr (also when it holds another type); never creates.
    template <class T>
    T* GetSingleCreate(const std::string& customName = "") const {
        auto it = CreateIfNotExistDictionary.find(KeyOf<T>(customName));
        if (it == CreateIfNotExistDictionary.end() || it->second.type != std::type_index(typeid(T))) return nullptr;
        return static_cast<T*>(it->second.object.get());
    }
    /// Removes T's type-name entry.
    template <class T>
    void SingleClear() {
        CreateIfNotExistDictionary.erase(TypeName<T>());
    }
    void SingleClear(const std::string& customName) { CreateIfNotExistDictionary.erase(customName); }
    void SingleClearCreateIfNotExist() { CreateIfNotExistDictionary.clear(); }

protected:
    ~SingleCreateCache() = default;

private:
    struct Entry {
        std::shared_ptr<void> object;
        std::type_index type;
    };
    template <class T>
    static std::string KeyOf(const std::string& customName) {
        return customName.empty() ? TypeName<T>() : customName;
    }
    static void LogTypeClash(const std::string& key, const std::string& wanted);

    std::unordered_map<std::string, Entry> CreateIfNotExistDictionary;
};

}  // namespace Drovik
