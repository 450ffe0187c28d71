#pragma once
#include "engine/AnimatorController.h"
#include "engine/AssetCatalog.h"

namespace engine {

/// Animator controllers by name, read from `data/animators.json`; kept per world as
/// `world.Local<AnimatorCatalog>()`.
using AnimatorCatalog = AssetCatalog<AnimatorController>;

}  // namespace engine
