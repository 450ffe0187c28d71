#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// The project's node layers (0..31) by name, and layer masks built from them.
class Layers {
public:
    static constexpr int COUNT = 32;
    static constexpr int DEFAULT = 0;
    static constexpr int IGNORE_RAYCAST = 2;
    /// Every layer.
    static constexpr int32_t ALL = ~0;

    /// The layer named `name`, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// The name of `layer`, or "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    /// The mask with the bits of the named layers set; an unknown name is logged and adds nothing.
    template <class... Names>
    static int32_t GetMask(const Names&... names) {
        return MaskOf({std::string_view(names)...});
    }
    static int32_t MaskOf(std::initializer_list<std::string_view> names);
    /// True when `layer` is a valid layer whose bit is set in `mask`.
    static bool InMask(int layer, int32_t mask) {
        return layer >= 0 && layer < COUNT && ((static_cast<uint32_t>(mask) >> layer) & 1u) != 0;
    }
};

}  // namespace engine
