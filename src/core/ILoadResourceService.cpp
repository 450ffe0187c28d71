/*
 * Offers two ways from a path to a sprite: one asks the current world's sprite catalogue, the
 * other finds the file and builds a new sprite from its PNG header. The second reads 24 bytes and
 * takes the size from them, so pixel data is neither decoded nor checked here.
 */
#include "core/ILoadResourceService.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"

namespace _DrovikModules {

std::shared_ptr<const engine::Sprite> PictureLoadResource::LoadPicture(const std::string& path) const {
    engine::World* world = engine::World::Current();
    if (path.empty() || !world) return nullptr;
    return world->Local<engine::SpriteCatalog>().Get(path);
}

std::shared_ptr<const engine::Sprite> BinaryLoadResource::LoadPicture(const std::string& path) const {
    if (path.empty()) return nullptr;
    const auto file = engine::Resources::PathOf(path);
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    // The signature, then the header chunk's length and name, then its width and height.
    std::array<unsigned char, 24> head{};
    // A file shorter than 24 bytes fails this read and gives no picture.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return nullptr;
    static constexpr std::array<unsigned char, 16> START = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                            0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (!std::equal(START.begin(), START.end(), head.begin())) return nullptr;
    // PNG stores its numbers high byte first: the bytes 0, 0, 1, 0 give 256. Each byte is widened
    // before its shift because a top byte of 0x80 or more would not fit a signed int.
    const auto word = [&head](size_t at) {
        return static_cast<uint32_t>(head[at]) << 24 | static_cast<uint32_t>(head[at + 1]) << 16 |
               static_cast<uint32_t>(head[at + 2]) << 8 | static_cast<uint32_t>(head[at + 3]);
    };
    const uint32_t width = word(16);
    const uint32_t height = word(20);
    if (width == 0 || height == 0) return nullptr;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = path;
    sprite->image = path;
    sprite->pixelSize = {static_cast<float>(width), static_cast<float>(height)};
    return sprite;
}

}  // namespace _DrovikModules
