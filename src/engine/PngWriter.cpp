/*
 * Assembles a whole PNG in memory and then writes it to disk in one go. The pixel rows, each led
 * by its filter byte, are deflated by zlib into a single IDAT chunk, which sits between the
 * signature with IHDR and the closing IEND.
 */
#include "engine/PngWriter.h"

#include <zlib.h>

#include <fstream>

#include "engine/Log.h"

namespace engine {
namespace {

// Most significant byte first, as PNG requires: a width of 640 (0x280) is stored as 00 00 02 80.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The length counts only the data, while the CRC covers the type and the data but not the length,
// so `start` is taken after the length is written.
void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    PutU32(out, static_cast<uint32_t>(crc));
}

}  // namespace

bool PngWriter::Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Error("screenshot: pixel data does not match " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    // Each row starts with filter type 0 (none).
    std::vector<uint8_t> raw;
    // One extra byte per row holds the filter type: a 2x2 image takes 2 * (8 + 1) = 18 bytes.
    raw.reserve(static_cast<size_t>(height) * (width * 4 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        auto row = rgba.begin() + static_cast<ptrdiff_t>(y) * width * 4;
        raw.insert(raw.end(), row, row + width * 4);
    }
    // This is the worst-case size. `compress2` replaces it with the real length, to which the
    // buffer is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) {
        Log::Error("screenshot: compression failed");
        return false;
    }
    packed.resize(packedSize);

    std::vector<uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(width));
    PutU32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    Chunk(file, "IHDR", header);
    Chunk(file, "IDAT", packed);
    Chunk(file, "IEND", {});

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // A failed open leaves the stream in a failed state that the write does not clear, so this
    // test catches it too.
    if (!out) {
        Log::Error("screenshot: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace engine
