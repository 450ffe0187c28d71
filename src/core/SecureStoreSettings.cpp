/*
 * Reads the secure store's settings from a JSON file and checks them strictly before handing them
 * on. `Load` either returns a complete set or logs the problem and returns none, so callers never
 * see a half-filled one. `Default` keeps the result of one `Load` for the whole process, and
 * `SecurityPrefs` derives its keys from it.
 */
#include "core/SecureStoreSettings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace _DrovikModules {

namespace {

constexpr const char* FILE_NAME = "secure-store.json";
constexpr const char* CONSEQUENCE = "; the secure store reads nothing and refuses to write";

void ReportBadFile(const std::string& path, const std::string& problem) {
    engine::Log::Error("Secure store settings " + path + ": " + problem + CONSEQUENCE);
}

// Upper-case digits give -1 as well, which is how `IsLowerHex` turns them down.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool IsLowerHex(const std::string& text, size_t length) {
    if (text.size() != length) return false;
    for (char c : text)
        if (HexDigit(c) < 0) return false;
    return true;
}

// The member as a text of `length` lower-case hex digits, or none after a log line.
std::optional<std::string> HexField(const nlohmann::json& file, const std::string& path, const char* field,
                                    size_t length) {
    // The order of the tests matters: the iterator is dereferenced only once the field is found,
    // and `get<std::string>()` throws on a value that is not a string.
    auto it = file.find(field);
    if (it == file.end() || !it->is_string() || !IsLowerHex(it->get<std::string>(), length)) {
        ReportBadFile(path, std::string("field \"") + field + "\" must be " + std::to_string(length) +
                                " lower-case hexadecimal characters");
        return std::nullopt;
    }
    return it->get<std::string>();
}

}  // namespace

std::optional<SecureStoreSettings> SecureStoreSettings::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ReportBadFile(path, "file is missing or unreadable");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // No parser message in the log: it quotes the text around the fault, which is secret.
    nlohmann::json file = engine::ParseJson(text.str());
    if (file.is_discarded() || !file.is_object()) {
        ReportBadFile(path, "file is not a JSON object");
        return std::nullopt;
    }
    auto salt = HexField(file, path, "salt", 2 * std::tuple_size_v<decltype(SecureStoreSettings::salt)>);
    auto keyHash = HexField(file, path, "keyHashPassPhrase", 32);
    auto cipher = HexField(file, path, "cipherPassPhrase", 32);
    // Tested after all three reads, so a file with several bad fields gets a log line for each of
    // them in one run.
    if (!salt || !keyHash || !cipher) return std::nullopt;

    SecureStoreSettings settings;
    // Two digits make one byte, high digit first: "a3" becomes 10 * 16 + 3 = 163. `HexField` has
    // already checked length and digits, so no -1 can enter the sum.
    for (size_t i = 0; i < settings.salt.size(); ++i)
        settings.salt[i] = static_cast<uint8_t>(HexDigit((*salt)[2 * i]) * 16 + HexDigit((*salt)[2 * i + 1]));
    // The pass phrases stay as their 32 characters of text. Turning them into 16 bytes would
    // change every derived key.
    settings.keyHashPassPhrase = *keyHash;
    settings.cipherPassPhrase = *cipher;
    return settings;
}

std::string SecureStoreSettings::DefaultPath() {
    const std::filesystem::path root = engine::Resources::Root();
    return ((root.empty() ? std::filesystem::path(TIDEWAR_DATA_DIR) : root) / FILE_NAME).string();
}

const std::optional<SecureStoreSettings>& SecureStoreSettings::Default() {
    // A failed load is kept too: the file is not tried again until the process restarts.
    static const std::optional<SecureStoreSettings> s_default = Load(DefaultPath());
    return s_default;
}

}  // namespace _DrovikModules
