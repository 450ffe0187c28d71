#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace Drovik {

/// What every `ComponentMap<T>` offers, whatever its T.
class IComponentMap {
public:
    virtual ~IComponentMap() = default;
    /// The ids in the map's order: the same array object until the map changes.
    virtual std::shared_ptr<const std::vector<int32_t>> GetArrayObjID() = 0;
    virtual bool IsContain(int32_t objID) const = 0;
    virtual void Remove(int32_t objID) = 0;
    virtual void RemoveAll() = 0;
};

}  // namespace Drovik
