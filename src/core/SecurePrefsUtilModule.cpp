/*
 * Answers `HasKey` from the entry's presence alone, without deciphering it.
 */
#include "core/SecurePrefsUtilModule.h"

namespace _DrovikModules {

bool SecurePrefsUtilModule::HasKey(const std::string& key) const { return m_security.HasEntry(key); }

}  // namespace _DrovikModules
