#pragma once
#include <string>

#include "core/JsonFields.h"

namespace Drovik {

/// Names one remote switch: the data-store key read.
class RemoteConfigData {
public:
    std::string keyName;
    std::string remoteKeyAndroid;
    std::string remoteKeyIOS;
    std::string testValue;
    DROVIK_JSON_FIELDS(RemoteConfigData, keyName, remoteKeyAndroid, remoteKeyIOS, testValue)
};

}  // namespace Drovik
