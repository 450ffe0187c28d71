#include "core/Base64.h"

#include <openssl/evp.h>

namespace Drovik {

namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// OpenSSL's block decoder skips surrounding whitespace and counts padding as data; checking
// the form first makes it strict and lets the padding be taken off exactly.
size_t PaddingOf(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0) return std::string::npos;
    size_t padding = 0;
    while (padding < 2 && text[text.size() - 1 - padding] == '=') ++padding;
    for (size_t i = 0; i < text.size() - padding; ++i)
        if (!IsAlphabet(text[i])) return std::string::npos;
    return padding;
}

}  // namespace

std::string Base64::Encode(const std::vector<uint8_t>& bytes) {
    // EVP_EncodeBlock writes one line with no breaks, plus a terminating NUL.
    std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
    int written = EVP_EncodeBlock(out.data(), bytes.data(), static_cast<int>(bytes.size()));
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(written));
}

std::optional<std::vector<uint8_t>> Base64::Decode(const std::string& text) {
    if (text.empty()) return std::vector<uint8_t>{};
    size_t padding = PaddingOf(text);
    if (padding == std::string::npos) return std::nullopt;
    std::vector<uint8_t> bytes(text.size() / 4 * 3);
    int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (decoded < 0 || static_cast<size_t>(decoded) != bytes.size()) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Drovik
