/*
 * Decodes a PNG into a flat pixel array and measures colours in boxes of it. ReadPng gathers the
 * compressed chunks, inflates them and strips the filter bytes; CountNear and ColoursIn then index
 * the result by width, so they need a picture that was read successfully.
 */
#pragma once
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

// Reading back the pictures the game's window leaves, for the window tests.

struct Png {
    uint32_t width = 0, height = 0;
    // Four bytes a pixel, rows from the top without padding: pixel (x, y) starts at (y * width +
    // x) * 4.
    std::vector<uint8_t> rgba;
};

// Big-endian, as PNG stores its numbers: 0, 0, 1, 0 reads as 256. The caller makes sure that four
// bytes exist at `at`.
inline uint32_t ReadU32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// Reads the 8-bit RGBA, unfiltered PNGs the game writes; false for anything else.
inline bool ReadPng(const std::string& path, Png& out) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 33 bytes are the 8-byte signature plus a whole IHDR chunk of 12 + 13.
    if (bytes.size() < 33 || bytes[1] != 'P' || bytes[2] != 'N' || bytes[3] != 'G') return false;
    std::vector<uint8_t> packed;
    // A chunk is length, type, data and checksum, so 12 bytes surround the data; from 8, IHDR
    // leads to 33.
    for (size_t at = 8; at + 12 <= bytes.size();) {
        uint32_t len = ReadU32(bytes, at);
        std::string type(bytes.begin() + static_cast<long>(at) + 4, bytes.begin() + static_cast<long>(at) + 8);
        if (type == "IHDR") {
            out.width = ReadU32(bytes, at + 8);
            out.height = ReadU32(bytes, at + 12);
        } else if (type == "IDAT") {
            // The IDAT chunks are pieces of one zlib stream and must be joined in file order
            // before inflating.
            packed.insert(packed.end(), bytes.begin() + static_cast<long>(at) + 8,
                          bytes.begin() + static_cast<long>(at) + 8 + len);
        }
        at += 12 + len;
    }
    // Each row has a leading filter byte: 2 × 2 pixels need 2 * (8 + 1) = 18 bytes.
    uLongf size = static_cast<uLongf>(out.height) * (out.width * 4 + 1);
    std::vector<uint8_t> raw(size);
    if (uncompress(raw.data(), &size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK) return false;
    for (uint32_t y = 0; y < out.height; ++y) {
        const uint8_t* row = raw.data() + static_cast<size_t>(y) * (out.width * 4 + 1);
        if (row[0] != 0) return false;
        // Appends, so `out` should come in with an empty `rgba`.
        out.rgba.insert(out.rgba.end(), row + 1, row + 1 + out.width * 4);
    }
    return true;
}

inline bool Have(const char* command) {
    std::string probe = std::string("command -v ") + command + " > /dev/null 2>&1";
    return std::system(probe.c_str()) == 0;
}

struct Rgb {
    int r, g, b;
};

// Pixels of a box (window pixels, origin top left) within `tolerance` of a colour.
inline int CountNear(const Png& png, int x0, int y0, int x1, int y1, Rgb colour, int tolerance = 3) {
    int count = 0;
    // The right and bottom edges are exclusive, and the box is clipped to the picture.
    for (int y = std::max(0, y0); y < std::min<int>(y1, static_cast<int>(png.height)); ++y)
        for (int x = std::max(0, x0); x < std::min<int>(x1, static_cast<int>(png.width)); ++x) {
            const uint8_t* p = &png.rgba[(static_cast<size_t>(y) * png.width + static_cast<size_t>(x)) * 4];
            // Each channel is compared separately and alpha is ignored: with tolerance 3, a red of
            // 100 accepts 97 to 103.
            count += std::abs(p[0] - colour.r) <= tolerance && std::abs(p[1] - colour.g) <= tolerance &&
                     std::abs(p[2] - colour.b) <= tolerance;
        }
    return count;
}

// The distinct colours of a box.
inline size_t ColoursIn(const Png& png, int x0, int y0, int x1, int y1) {
    std::set<uint32_t> colours;
    // No clipping here: the box must lie inside the picture.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &png.rgba[(static_cast<size_t>(y) * png.width + static_cast<size_t>(x)) * 4];
            colours.insert(uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]);
        }
    return colours.size();
}

