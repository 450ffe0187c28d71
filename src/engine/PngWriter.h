#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Writes 8-bit RGBA pixels (rows top to bottom) as a PNG file.
class PngWriter {
public:
    /// False (logged) when the file cannot be written or the sizes do not match the pixels.
    static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace engine
