/*
 * Passes typed reads and writes, key checks and saves straight to the engine store given at
 * construction, with keys, values and defaults unchanged. It keeps no copy of its own, so a read
 * asks the store again each time.
 */
#include "core/PrefsModule.h"

#include "engine/Prefs.h"

namespace _DrovikModules {

// The store is held by reference and not owned; the JSON service is moved on to the base class.
PrefsModule::PrefsModule(engine::Prefs& prefs, std::shared_ptr<IJsonService> jsonService)
    : IDataService(std::move(jsonService)), m_prefs(prefs) {}

void PrefsModule::SetInt(const std::string& key, int32_t value) { m_prefs.SetInt(key, value); }

void PrefsModule::SetFloat(const std::string& key, float value) { m_prefs.SetFloat(key, value); }

void PrefsModule::SetString(const std::string& key, const std::string& value) { m_prefs.SetString(key, value); }

int32_t PrefsModule::GetInt(const std::string& key, int32_t defaultValue) const {
    return m_prefs.GetInt(key, defaultValue);
}

float PrefsModule::GetFloat(const std::string& key, float defaultValue) const {
    return m_prefs.GetFloat(key, defaultValue);
}

std::string PrefsModule::GetString(const std::string& key, const std::string& defaultValue) const {
    return m_prefs.GetString(key, defaultValue);
}

void PrefsModule::Save() { m_prefs.Save(); }

void PrefsModule::Load(std::function<void()>) {}

bool PrefsModule::HasKey(const std::string& key) const { return m_prefs.HasKey(key); }

}  // namespace _DrovikModules
