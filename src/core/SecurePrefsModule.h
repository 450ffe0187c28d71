#pragma once
#include "core/IDataService.h"
#include "core/SecurityPrefs.h"

namespace _DrovikModules {

/// The secure store: every value goes through `SecurityPrefs` as text, so numbers are kept as
/// their decimal text. A value that was changed outside the game reads as the default. Plain
/// entries under the same key are not visible through it (its entry keys are hashed).
class SecurePrefsModule : public IDataService {
public:
    /// Over `prefs` (which must outlive the module) with the build's secure-store settings.
    /// When the store holds secure entries and none reads with the settings (they changed
    /// since), says how many could not be read; those entries stay as they are.
    SecurePrefsModule(engine::Prefs& prefs, std::shared_ptr<IJsonService> jsonService);
    SecurePrefsModule(SecurityPrefs security, std::shared_ptr<IJsonService> jsonService);

    void SetInt(const std::string& key, int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    /// The default for an absent, empty or non-numeric value.
    int32_t GetInt(const std::string& key, int32_t defaultValue) const override;
    /// As `GetInt`; "1.5" and "1,5" both read as 1.5.
    float GetFloat(const std::string& key, float defaultValue) const override;
    /// The default for an absent or empty value.
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void Save() override;
    void Load(std::function<void()> callback) override;
    /// Whether a readable, non-empty value is stored: an empty text counts as absent.
    bool HasKey(const std::string& key) const override;
    /// Whether a value is stored under the key that fails its check (see `SecurityPrefs`).
    bool IsDamaged(const std::string& key) const { return m_security.IsDamaged(key); }
    /// Keeps the stored entry of a value that cannot be read before defaults replace it; the
    /// backup entry's key, or empty (`SecurityPrefs::BackUp`).
    std::string BackUp(const std::string& key) { return m_security.BackUp(key); }
    /// `text` enciphered as the store enciphers its values (for support files).
    std::string Encipher(const std::string& text) const { return m_security.Encrypt(text); }

protected:
    SecurityPrefs m_security;
};

}  // namespace _DrovikModules
