#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace _DrovikModules {

/// The secure store's build secrets, read from `secure-store.json` in the game's data folder:
///     { "salt": 16 hex digits (8 bytes),
///       "keyHashPassPhrase": 32 lower-case hex digits (derives the key-hash salt),
///       "cipherPassPhrase": 32 lower-case hex digits (derives the cipher key and vector) }
/// Every stored key and value depends on them: never change them once saves exist. They are
/// never logged; only the file and the field at fault are.
struct SecureStoreSettings {
    std::array<uint8_t, 8> salt{};
    std::string keyHashPassPhrase;
    std::string cipherPassPhrase;

    /// The settings in `path`, or none after an error log naming the file and the field.
    static std::optional<SecureStoreSettings> Load(const std::string& path);
    /// `secure-store.json` in the game's data folder (`engine::Resources::Root`, else the one
    /// the build was given).
    static std::string DefaultPath();
    /// `Load(DefaultPath())`, read once per process.
    static const std::optional<SecureStoreSettings>& Default();
};

}  // namespace _DrovikModules
