#pragma once
#include "core/IDataService.h"

namespace engine {
class Prefs;
}

namespace _DrovikModules {

/// The plain store: the engine store's own integer, float and text entries under the keys as
/// given. Entries of the secure store (hashed keys) are not visible through it.
class PrefsModule : public IDataService {
public:
    /// `prefs` must outlive the module.
    PrefsModule(engine::Prefs& prefs, std::shared_ptr<IJsonService> jsonService);

    void SetInt(const std::string& key, int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    int32_t GetInt(const std::string& key, int32_t defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void Save() override;
    void Load(std::function<void()> callback) override;
    /// True for any entry under the key, an empty text included.
    bool HasKey(const std::string& key) const override;

private:
    engine::Prefs& m_prefs;
};

}  // namespace _DrovikModules
