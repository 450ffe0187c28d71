#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// Names one remote switch: the data-store key read.
class RemoteConfigData {
public:
    std::string keyName;
    std::string remoteKeyAndroid;
    std::string remoteKeyIOS;
    std::string testValue;
    DROVIK_JSON_DECLARE(RemoteConfigData)  // members listed in services/ServicesJson.cpp
};

}  // namespace Drovik
