#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// A sound clip named in a table, with its length; the sound player resolves the name.
class SoundClipData {
public:
    std::string name;
    float length = 0;  // seconds

    bool IsSet() const { return !name.empty(); }

    DROVIK_JSON_DECLARE(SoundClipData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
