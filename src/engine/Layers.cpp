/*
 * Maps layer names to bit positions and back through one table built at compile time; a mask is
 * made by looking up each name and setting its bit.
 */
#include "engine/Layers.h"

#include <array>

#include "engine/Log.h"

namespace engine {
namespace {
// Built-in layers first, then the game's own from 8 on; unnamed slots stay empty.
constexpr std::array<std::string_view, Layers::COUNT> NAMES = [] {
    std::array<std::string_view, Layers::COUNT> n{};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    n[8] = "Player";
    n[9] = "Enemy";
    n[10] = "Bullet";
    n[11] = "Ship";
    return n;
}();
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match slot 3.
    if (name.empty()) return -1;
    for (int i = 0; i < COUNT; ++i)
        if (NAMES[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= COUNT) return {};
    return std::string(NAMES[layer]);
}

int32_t Layers::MaskOf(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("unknown layer name: " + std::string(name));
            continue;
        }
        // The shift is unsigned so that layer 31 is valid too. "Player" and "Enemy" give bits 8
        // and 9, a mask of 768.
        mask |= 1u << layer;
    }
    return static_cast<int32_t>(mask);
}

}  // namespace engine
