/*
 * Parses both texts into arrays of four numbers and orders the arrays; each relation then tests
 * the sign of that order. A failed parse gives no order, so a false IsHigher does not imply a true
 * IsLowerOrEqual.
 */
#include "core/CompareVersion.h"

#include <array>
#include <charconv>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Log.h"

namespace Drovik {
namespace {

using Version = std::array<int32_t, 4>;  // -1: component absent

// Cuts off one component per round: "1.10" becomes {1, 10, -1, -1}.
std::optional<Version> Parse(std::string_view text) {
    Version version{-1, -1, -1, -1};
    size_t count = 0;
    while (true) {
        const size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        // The count is tested before version[count] is written, so a fifth component cannot run
        // past the array. The empty test refuses "", "1..2" and a trailing dot.
        if (count == version.size() || part.empty()) return std::nullopt;
        // Digits only: from_chars alone would accept a minus sign, and -1 must keep meaning
        // absent.
        for (char c : part)
            if (c < '0' || c > '9') return std::nullopt;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), version[count]);
        // Catches numbers beyond int32_t, such as 2147483648.
        if (ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
        ++count;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (count < 2) return std::nullopt;
    return version;
}

// The order of `version` against `compareVersion`, or none when either is no version.
std::optional<std::strong_ordering> Compare(const std::string& version, const std::string& compareVersion) {
    const auto a = Parse(version);
    const auto b = Parse(compareVersion);
    if (!a || !b) {
        engine::Log::Error("CompareVersion: not a version: \"" + (a ? compareVersion : version) + "\"");
        return std::nullopt;
    }
    // The first differing element decides: 1.10 ranks above 1.9 because 10 > 9.
    return *a <=> *b;
}

}  // namespace

bool CompareVersion::IsHigher(const std::string& version, const std::string& compareVersion) {
    const auto order = Compare(version, compareVersion);
    return order && *order > 0;
}

bool CompareVersion::IsLower(const std::string& version, const std::string& compareVersion) {
    const auto order = Compare(version, compareVersion);
    return order && *order < 0;
}

bool CompareVersion::IsEqual(const std::string& version, const std::string& compareVersion) {
    const auto order = Compare(version, compareVersion);
    return order && *order == 0;
}

bool CompareVersion::IsHigherOrEqual(const std::string& version, const std::string& compareVersion) {
    const auto order = Compare(version, compareVersion);
    return order && *order >= 0;
}

bool CompareVersion::IsLowerOrEqual(const std::string& version, const std::string& compareVersion) {
    const auto order = Compare(version, compareVersion);
    return order && *order <= 0;
}

}  // namespace Drovik
