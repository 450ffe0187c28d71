#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "features/quests/QuestData.h"

namespace Drovik {

/// The chain of guided quests.
class MissionConfig : public BaseConfig {
public:
    std::vector<QuestData> datas;
    std::string docURL;

    /// The first row whose quest number is `id`; nullptr when none (the chain is finished).
    const QuestData* GetQuestData(int32_t id) const;

    DROVIK_JSON_DECLARE(MissionConfig)  // members listed in features/quests/QuestsJson.cpp
};

}  // namespace Drovik
