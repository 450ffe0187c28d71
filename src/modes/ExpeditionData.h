#pragma once
#include <cstdint>
#include <string>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// One level of an expedition: its reward and the hit points of its enemy, big integers in the
/// suffix form.
class ExpeditionData {
public:
    virtual ~ExpeditionData() = default;

    /// From 1.
    int32_t level = 0;
    std::string reward = "0";
    std::string hp = "0";

    DROVIK_JSON_DECLARE(ExpeditionData)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik
