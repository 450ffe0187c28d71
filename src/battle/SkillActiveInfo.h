#pragma once
#include <memory>
#include <vector>

#include "battle/ICondition.h"
#include "battle/SkillCharInfo.h"
#include "engine/Component.h"
#include "engine/Ref.h"

/// A skill as a character holds it: its live condition components and its character
/// description.
class SkillActiveInfo {
public:
    std::vector<ICondition*> conditions;
    /// The same components, to know which still live.
    std::vector<engine::Ref<engine::Component>> components;
    std::shared_ptr<SkillCharInfo> skillCharInfo;
};
