#pragma once
#include "core/SingleCreateCache.h"

namespace Drovik {

/// The base of the configuration assets (tables authored as data), held by `std::shared_ptr`.
/// Carries a per-asset cache of derived values (`SingleCreateIfNotExist`).
class BaseConfig : public SingleCreateCache {
public:
    virtual ~BaseConfig() = default;
    /// Marks the asset changed and saves it; only the editor can, so here it does nothing.
    void SetDirtyAndSave() {}
};

}  // namespace Drovik
