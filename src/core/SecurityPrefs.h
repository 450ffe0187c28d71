#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SecureStoreSettings.h"

namespace engine {
class Prefs;
}

namespace _DrovikModules {

/// Texts in the engine's store that can be neither read nor changed from outside the game: the
/// entry key is MakeHash(key + _saltForKey), the entry value the Base64 text of the AES-256-CBC
/// cipher text of value + MakeHash(value). A value failing that check reads as the empty text.
/// Without usable settings nothing reads and nothing is written, so a broken install cannot
/// overwrite good saves with ones no later build could read.
class SecurityPrefs {
public:
    static constexpr int32_t keySize = 256;
    static constexpr int32_t blockSize = 128;
    static constexpr int32_t _hashLen = 32;

    /// Over `store` (which must outlive this) with the build's settings; their keys are derived
    /// once per process.
    explicit SecurityPrefs(engine::Prefs& store);
    /// Over `store` with keys derived from `settings`; none leaves the store unusable.
    SecurityPrefs(engine::Prefs& store, const std::optional<SecureStoreSettings>& settings);

    /// Whether the settings were usable.
    bool usable() const { return m_derived != nullptr; }

    // --- the primitives ---
    /// MD5 of the bytes, as 32 lower-case hex digits.
    static std::string MakeHash(const std::string& original);
    /// PBKDF2 with HMAC-SHA1 (RFC 2898): the first `length` bytes of the output stream.
    static std::vector<uint8_t> DeriveBytes(const std::string& passPhrase, const std::vector<uint8_t>& salt,
                                            int32_t iterations, size_t length);
    /// AES-256-CBC with PKCS7 padding under the derived key and vector; empty when unusable.
    std::vector<uint8_t> Encrypt(const std::vector<uint8_t>& bytesToBeEncrypted) const;
    /// Empty for a cipher text that does not decrypt (length, padding) or when unusable.
    std::vector<uint8_t> Decrypt(const std::vector<uint8_t>& bytesToBeDecrypted) const;
    std::string Encrypt(const std::string& input) const;
    /// Empty for text that is not Base64 or does not decrypt.
    std::string Decrypt(const std::string& input) const;

    // --- entries ---
    void SetSecurityValue(const std::string& key, const std::string& value);
    /// The stored value, or the empty text when absent or failing its check.
    std::string GetSecurityValue(const std::string& key) const;

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int32_t value);
    void SetLong(const std::string& key, int64_t value);
    /// Written with a point; read back with a point or a comma as the decimal separator.
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    int32_t GetInt(const std::string& key, int32_t defaultValue) const;
    int64_t GetLong(const std::string& key, int64_t defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    /// The value sealed in a stored entry's raw text (as the engine's store holds it); false
    /// when it fails the check or the settings are unusable. Tools read saves with it.
    bool Unseal(const std::string& stored, std::string& value) const;
    /// Whether a readable, non-empty value is stored.
    bool HasKey(const std::string& key) const;
    /// Whether any entry is stored under the key's hash, readable or not.
    bool HasEntry(const std::string& key) const;
    /// Whether an entry is stored under the key's hash that fails its check (changed outside
    /// the game or damaged); a stored empty text is not damaged.
    bool IsDamaged(const std::string& key) const;
    /// Copies the stored entry of the key, as it is, to the plain engine entry
    /// "<key>.backup" (replacing an older backup), so a value that no longer reads can be
    /// recovered by hand after the record is replaced; answers that entry's key, or empty when
    /// nothing is stored under the key.
    std::string BackUp(const std::string& key);
    /// The suffix of the backup entries.
    static constexpr const char* BACKUP_SUFFIX = ".backup";
    /// How many of the engine store's secure entries read with these settings, and how many
    /// do not.
    struct EntryCount {
        int32_t readable = 0;
        int32_t unreadable = 0;
    };
    EntryCount CountEntries() const;
    void DeleteKey(const std::string& key);
    /// Empties the whole engine store, plain entries included.
    void DeleteAll();
    void Save();

private:
    struct Derived {
        std::string _saltForKey;
        std::array<uint8_t, keySize / 8> _keys{};
        std::array<uint8_t, blockSize / 8> _iv{};
    };
    static std::shared_ptr<const Derived> Derive(const std::optional<SecureStoreSettings>& settings);
    static std::shared_ptr<const Derived> DefaultDerived();
    std::vector<uint8_t> Cipher(const std::vector<uint8_t>& input, bool encrypt) const;
    std::string EntryKey(const std::string& key) const;
    bool RefuseWrite() const;

    engine::Prefs& m_store;
    // Null when the settings were unusable.
    std::shared_ptr<const Derived> m_derived;
    // One log line per store for refused writes, not one per write.
    mutable bool m_reportedRefusal = false;
};

}  // namespace _DrovikModules
