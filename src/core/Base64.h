#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Drovik {

/// Standard Base64 (RFC 4648 alphabet, '=' padding), one line whatever the length.
class Base64 {
public:
    static std::string Encode(const std::vector<uint8_t>& bytes);
    /// The bytes, or none when `text` is not padded Base64 (whitespace and line breaks included).
    static std::optional<std::vector<uint8_t>> Decode(const std::string& text);
};

}  // namespace Drovik
