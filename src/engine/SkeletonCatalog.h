#pragma once
#include "engine/AssetCatalog.h"
#include "engine/SkeletonData.h"

namespace engine {

/// Skeletons by name, read from `data/skeletons.json`; kept per world as `world.Local<SkeletonCatalog>()`.
using SkeletonCatalog = AssetCatalog<SkeletonData>;

}  // namespace engine
