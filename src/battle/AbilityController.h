#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/AbilityInfo.h"
#include "battle/OwnAbilityInfo.h"
#include "core/CallBackObserver.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"

class SkillController;

/// Gives a character the skills of abilities. The owned abilities are one list for every
/// character (per world); a new one reaches the live characters through the "UpdateAbility"
/// topic.
class AbilityController : public Drovik::_BaseBehaviour {
public:
    static constexpr const char* UPDATE_ABILITY = "UpdateAbility";

    engine::Ref<SkillController> skillController;
    std::vector<std::shared_ptr<OwnAbilityInfo>> own_AbilityInfos;
    bool isStart = true;

    /// The owned abilities shared by every character.
    static std::vector<std::shared_ptr<OwnAbilityInfo>>& abilityInfos();
    /// Owns `info`: an ability already owned by index goes up one level (`info` takes its
    /// place); the topic is told.
    static void AddAbility(std::shared_ptr<OwnAbilityInfo> info);

    /// The cached controller, else the one on this object, else a new one here.
    SkillController* GetSkillController();
    void UpdateAbillity(const Drovik::EventParam::Value& data);
    /// No ability table exists yet to say which skills an owned index gives: logged only.
    void AddOwnAbillity(const std::shared_ptr<OwnAbilityInfo>& info);
    /// Plays the ability's visual (not on the first enabling) and adds its skills at `level`.
    void AddOwnAbillityInfo(const AbilityInfo& abilityInfo, int32_t level);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Drovik::CallBackObserver m_Callback;
};
