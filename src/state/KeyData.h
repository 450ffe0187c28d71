#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// The keys of one expedition kind: those held (one spent per run) and those still obtainable
/// by advertisement today.
class KeyData {
public:
    static constexpr int32_t DAILY_KEYS = 2;

    int32_t key = DAILY_KEYS;
    int32_t adsKey = DAILY_KEYS;

    DROVIK_JSON_DECLARE(KeyData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
