/*
 * Converts parsed JSON into floats, colours and vectors. Numbers inside arrays and objects go
 * through ReadFloat, which leaves the range check to NarrowToFloat. Parts are gathered in locals
 * and `out` is assigned only after the last one is read, so a failure halfway leaves it untouched.
 */
#include "engine/JsonValues.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<float> NarrowToFloat(double value) {
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    // Infinities must be handled before the range check, which would otherwise reject them as too
    // large.
    if (std::isinf(value)) return static_cast<float>(value);
    constexpr double LIMIT = std::numeric_limits<float>::max();
    if (value > LIMIT || value < -LIMIT) return std::nullopt;
    return static_cast<float>(value);
}

bool ReadFloat(const nlohmann::json& value, float& out) {
    if (!value.is_number()) return false;
    std::optional<float> narrowed = NarrowToFloat(value.get<double>());
    if (!narrowed) return false;
    out = *narrowed;
    return true;
}

bool ReadColor(const nlohmann::json& value, Color& out) {
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        float channels[4] = {1, 1, 1, 1};
        // `i` is 0, 2, 4 and, with nine characters, 6; the digits sit one further on because of
        // the '#', and i / 2 is the channel. "#FF8000" gives 255, 128 and 0, so about 1, 0.502 and
        // 0, with alpha left at 1.
        for (size_t i = 0; i + 1 < s.size(); i += 2) {
            int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
            if (hi < 0 || lo < 0) return false;
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        float channels[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < value.size(); ++i)
            if (!ReadFloat(value[i], channels[i])) return false;
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    return false;
}

bool ReadVector2(const nlohmann::json& value, Vector2& out) {
    Vector2 v;
    if (value.is_array() && value.size() == 2) {
        if (!ReadFloat(value[0], v.x) || !ReadFloat(value[1], v.y)) return false;
    } else if (value.is_object() && value.contains("x") && value.contains("y")) {
        // The const operator[] needs the key to exist, which the contains checks above ensure.
        if (!ReadFloat(value["x"], v.x) || !ReadFloat(value["y"], v.y)) return false;
    } else {
        return false;
    }
    out = v;
    return true;
}

}  // namespace engine
