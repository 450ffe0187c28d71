/*
 * Serves the data service interface from `SecurityPrefs`: setters, getters and `Save` are handed
 * straight to `m_security`, which does the enciphering and checking. The only logic of its own is
 * the constructor's survey of the entries already stored.
 */
#include "core/SecurePrefsModule.h"

#include "engine/Log.h"

namespace _DrovikModules {

SecurePrefsModule::SecurePrefsModule(engine::Prefs& prefs, std::shared_ptr<IJsonService> jsonService)
    : SecurePrefsModule(SecurityPrefs(prefs), std::move(jsonService)) {}

SecurePrefsModule::SecurePrefsModule(SecurityPrefs security, std::shared_ptr<IJsonService> jsonService)
    : IDataService(std::move(jsonService)), m_security(std::move(security)) {
    // The count deciphers each secure entry once. A single readable entry is enough to keep the
    // log quiet: 0 readable and 3 unreadable reports, 1 and 3 does not. An empty store or unusable
    // settings count as 0 and 0, so neither reports here.
    const SecurityPrefs::EntryCount entries = m_security.CountEntries();
    if (entries.readable == 0 && entries.unreadable > 0)
        engine::Log::Error("Secure store: none of its " + std::to_string(entries.unreadable) +
                           " stored entries reads with the current settings (changed since they were written?); "
                           "they are kept as they are, and the game starts from defaults");
}

void SecurePrefsModule::SetInt(const std::string& key, int32_t value) { m_security.SetInt(key, value); }

void SecurePrefsModule::SetFloat(const std::string& key, float value) { m_security.SetFloat(key, value); }

void SecurePrefsModule::SetString(const std::string& key, const std::string& value) {
    m_security.SetString(key, value);
}

int32_t SecurePrefsModule::GetInt(const std::string& key, int32_t defaultValue) const {
    return m_security.GetInt(key, defaultValue);
}

float SecurePrefsModule::GetFloat(const std::string& key, float defaultValue) const {
    return m_security.GetFloat(key, defaultValue);
}

std::string SecurePrefsModule::GetString(const std::string& key, const std::string& defaultValue) const {
    return m_security.GetString(key, defaultValue);
}

void SecurePrefsModule::Save() { m_security.Save(); }

// Nothing is read ahead, since each getter goes to the store when called. The callback is not
// invoked, so no step may wait for it.
void SecurePrefsModule::Load(std::function<void()>) {}

bool SecurePrefsModule::HasKey(const std::string& key) const { return m_security.HasKey(key); }

}  // namespace _DrovikModules
