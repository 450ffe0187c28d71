#pragma once
#include "core/SecurePrefsModule.h"

namespace _DrovikModules {

/// The secure store of development builds. It keeps the device format, so saves made in either
/// kind of build read in the other; only `HasKey` differs: any entry under the key counts,
/// readable or not.
class SecurePrefsUtilModule : public SecurePrefsModule {
public:
    using SecurePrefsModule::SecurePrefsModule;
    bool HasKey(const std::string& key) const override;
};

}  // namespace _DrovikModules
