#pragma once
#include "engine/AssetCatalog.h"
#include "engine/Sprite.h"

namespace engine {

/// Sprites by name, read from `data/sprites.json`; kept per world as `world.Local<SpriteCatalog>()`.
using SpriteCatalog = AssetCatalog<Sprite>;

}  // namespace engine
